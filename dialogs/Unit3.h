// The one-event dialog TForm3: the number of dice and up to six criteria of one event.
#pragma once

#include <QDialog>

class FilteredLineEdit;
class Program;
class QPushButton;
class QToolButton;

class TForm3 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm3(Program& program);

  FilteredLineEdit* Edit2;  // dice count
  FilteredLineEdit* Edit1;  // pip pattern
  FilteredLineEdit* Edit3;  // sum
  FilteredLineEdit* Edit4;  // variation
  FilteredLineEdit* Edit5;  // width
  FilteredLineEdit* Edit6;  // max
  FilteredLineEdit* Edit7;  // min
  QToolButton* SpeedButton1;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

 public slots:
  // Escape and the close box cancel like "Fortryd".
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildLayout();
  void FormActivate();
  void Edit2Change();
  void Edit2KeyUp();
  void CriterionKeyPress();
  void BitBtn1Click();
  void BitBtn2Click();
  void SpeedButton1Click();

  bool DiceCountValid() const;
  bool AnyCriterionGiven() const;
  void FocusDiceCount();
  void SetCriteriaEnabled(bool enabled);
  QList<FilteredLineEdit*> CriterionFields() const;

  Program& program;
};

// TOverskrif: the heading dialog, which keeps the user's heading for printouts and copies.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class ReportOutput;

class TOverskrif : public QDialog {
  Q_OBJECT

 public:
  // Registers itself with output, whose print and copy commands read the heading from here.
  explicit TOverskrif(ReportOutput& output, QWidget* parent = nullptr);

  // The heading for the whole run; empty at start and never saved.
  const std::string& Heading() const { return heading; }

  QLabel* Label1;
  QLineEdit* Edit1;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormActivate();
  bool Edit1KeyPress(QKeyEvent* event);
  void BitBtn1Click();
  void BitBtn2Click();

  std::string heading;
  std::string SavedHeadingText;
};

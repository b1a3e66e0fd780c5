// The one-event dialog TForm3: the number of dice and up to six criteria of one event.
#pragma once

#include "dialogs/EventDialog.h"

class QToolButton;

class TForm3 : public EventDialog {
  Q_OBJECT

 public:
  explicit TForm3(Seam& seam);

  FilteredLineEdit* Edit1;  // pip pattern
  FilteredLineEdit* Edit3;  // sum
  FilteredLineEdit* Edit4;  // variation
  FilteredLineEdit* Edit5;  // width
  FilteredLineEdit* Edit6;  // max
  FilteredLineEdit* Edit7;  // min
  QToolButton* SpeedButton1;

 protected:
  void FormActivate() override;
  QList<FilteredLineEdit*> AllCriterionFields() const override { return fields.All(); }

 private:
  void BuildLayout();
  void CriterionKeyPress();
  void BitBtn1Click();
  void SpeedButton1Click();

  EventFields fields;
};

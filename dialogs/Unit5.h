// The two-event dialog TForm5: one number of dice and up to six criteria for each of events A and B.
#pragma once

#include "dialogs/EventDialog.h"

class QGroupBox;
class QToolButton;

class TForm5 : public EventDialog {
  Q_OBJECT

 public:
  explicit TForm5(Seam& seam);

  QGroupBox* GroupBox1;     // "Hændelse A:"
  FilteredLineEdit* Edit1;  // A: pip pattern
  FilteredLineEdit* Edit3;  // A: sum
  FilteredLineEdit* Edit4;  // A: variation
  FilteredLineEdit* Edit5;  // A: width
  FilteredLineEdit* Edit6;  // A: max
  FilteredLineEdit* Edit7;  // A: min
  QToolButton* SpeedButton1;
  QGroupBox* GroupBox2;      // "Hændelse B:"
  FilteredLineEdit* Edit8;   // B: pip pattern
  FilteredLineEdit* Edit10;  // B: sum
  FilteredLineEdit* Edit11;  // B: variation
  FilteredLineEdit* Edit12;  // B: width
  FilteredLineEdit* Edit13;  // B: max
  FilteredLineEdit* Edit14;  // B: min

  QToolButton* SpeedButton2;

  // A key has been typed in a field of the group (or the group held a given text when shown).
  bool AHasInput = false;
  bool BHasInput = false;

 protected:
  void FormActivate() override;
  QList<FilteredLineEdit*> AllCriterionFields() const override { return fieldsA.All() + fieldsB.All(); }

 private:
  QGroupBox* BuildGroup(const char* name, const QString& title, const EventFields& fields,
                        QToolButton* clear);
  void BuildLayout();
  void ConnectGroup(const EventFields& fields, bool& ownInput, const bool& otherInput);
  void BitBtn1Click();

  EventFields fieldsA;
  EventFields fieldsB;
};

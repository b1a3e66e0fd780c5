// What the one-event and two-event dialogs share: the dice-count field, OK and "Fortryd", and the
// six criterion fields of one event with their labels.
#pragma once

#include <QList>
#include <array>

#include "engine/AppState.h"
#include "widgets/ModalWindow.h"

class FilteredLineEdit;
class Seam;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QPushButton;
class QToolButton;

// The six criterion fields of one event.
struct EventFields {
  FilteredLineEdit* pattern = nullptr;
  FilteredLineEdit* sum = nullptr;
  FilteredLineEdit* variation = nullptr;
  FilteredLineEdit* width = nullptr;
  FilteredLineEdit* max = nullptr;
  FilteredLineEdit* min = nullptr;

  // In the order of the dialogs and of EventCriteria: pattern, sum, variation, width, max, min.
  QList<FilteredLineEdit*> All() const;
  CriterionTexts Texts() const;
  int GivenCount() const;
  void StoreInto(EventSpec& event) const;
  void Clear() const;
};

// Object names of the six fields, in the order of EventFields::All.
using EventFieldNames = std::array<const char*, 6>;

// Makes the six filtered fields; the highest and lowest pip take one digit each. A screen reader
// calls them by their label, after event ("Hændelse A") when one is given.
EventFields MakeCriterionFields(QWidget* parent, const EventFieldNames& names, const QString& event = {});

// Adds the labelled rows of the fields to grid from row on; Max and Min share the last row.
void AddCriterionRows(QGridLayout* grid, int row, const EventFields& fields);

// A modal event dialog: its dice-count field Edit2, OK (BitBtn1) and "Fortryd" (BitBtn2).
class EventDialog : public ModalWindow {
  Q_OBJECT

 public:
  FilteredLineEdit* Edit2;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

 public slots:
  // Escape and the close box cancel like "Fortryd"; while the message asking for a criterion is
  // pending (RetryFlag), they show it again and the dialog stays open.
  void reject() override;

 protected:
  // retryMessage: the text that asks for a criterion when OK finds every field blank.
  EventDialog(Seam& seam, const char* name, const QString& title, const char* retryMessage);

  // Every criterion field, enabled only while the dice count is valid.
  virtual QList<FilteredLineEdit*> AllCriterionFields() const = 0;

  bool DiceCountValid() const;
  // Stores the dice count typed; when it is not valid, focuses and selects the field and returns false.
  bool TakeDiceCount();
  void SetCriteriaEnabled(bool enabled);
  // F1 in any of fields (and in Edit2) opens the help.
  void ConnectHelp(const QList<FilteredLineEdit*>& fields);
  // A stretch, then OK and "Fortryd".
  QBoxLayout* ButtonRow();
  // The label of Edit2.
  QLabel* DiceCountLabel();
  void ShowRetryMessage();

  Seam& seam;

 private:
  void Edit2Change();
  void Edit2KeyUp();
  void BitBtn2Click();
  void FocusDiceCount();

  const char* retryMessage;
};

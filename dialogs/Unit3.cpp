// The one-event dialog.
#include "dialogs/Unit3.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/FilteredLineEdit.h"
#include "widgets/KeyboardRoutes.h"
#include "widgets/Seam.h"
#include "widgets/ToolButtons.h"

// Takes the dice count and criteria for one event and hands them over in the shared state.
// FormActivate resets the flags and enables the controls, an accepted key in a criterion field
// enables OK, and BitBtn1Click stores the texts in WorkingEvent before it accepts or asks again.
TForm3::TForm3(Seam& seam)
    : EventDialog(seam, "Form3", QStringLiteral("Én hændelse"), " Du skal udfylde et af felterne ") {
  fields = MakeCriterionFields(this, {"Edit1", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"});
  Edit1 = fields.pattern;
  Edit3 = fields.sum;
  Edit4 = fields.variation;
  Edit5 = fields.width;
  Edit6 = fields.max;
  Edit7 = fields.min;
  SpeedButton1 = MakeClearButton("SpeedButton1", this, [this] { SpeedButton1Click(); });
  ClearsFields(SpeedButton1, fields.All());
  BuildLayout();

  for (FilteredLineEdit* field : fields.All()) {
    connect(field, &FilteredLineEdit::KeyAccepted, this, &TForm3::CriterionKeyPress);
  }
  ConnectHelp(fields.All());
  connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
}

void TForm3::BuildLayout() {
  auto* grid = new QGridLayout;
  auto* layout = new QVBoxLayout(this);
  // Added before the rows, so that AddCriterionRows finds the dialog as the grid's parent widget.
  layout->addLayout(grid);
  grid->addWidget(DiceCountLabel(), 0, 0);
  grid->addWidget(Edit2, 0, 1, Qt::AlignLeft);
  AddCriterionRows(grid, 1, fields);

  QBoxLayout* buttons = ButtonRow();
  buttons->insertWidget(0, SpeedButton1);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Each pair places its second widget after its first, so the calls must follow the chain in
  // order.
  setTabOrder(Edit2, Edit1);
  setTabOrder(Edit1, Edit3);
  setTabOrder(Edit3, Edit4);
  setTabOrder(Edit4, Edit5);
  setTabOrder(Edit5, Edit6);
  setTabOrder(Edit6, Edit7);
  setTabOrder(Edit7, BitBtn1);
  setTabOrder(BitBtn1, BitBtn2);
  setTabOrder(BitBtn2, SpeedButton1);
}

void TForm3::FormActivate() {
  AppState& s = seam.State();
  // Texts left from an earlier showing count too, so OK can be enabled at once.
  BitBtn1->setEnabled(DiceCountValid() && fields.GivenCount() > 0);
  s.CancelFlag = false;
  s.RetryFlag = false;
  if (s.DiceCount == 0) Edit2->clear();
  SetCriteriaEnabled(DiceCountValid());
  Edit2->setFocus();
}

// Looks at the dice count alone; blank fields are caught in BitBtn1Click.
void TForm3::CriterionKeyPress() { BitBtn1->setEnabled(DiceCountValid()); }

void TForm3::BitBtn1Click() {
  if (!isVisible()) return;  // a click that reached the dialog after it closed
  AppState& s = seam.State();
  if (!TakeDiceCount()) return;
  // Stored before the blank test, so a refused OK still overwrites the texts of WorkingEvent.
  fields.StoreInto(s.WorkingEvent);
  s.RetryFlag = fields.GivenCount() == 0;
  if (s.RetryFlag) {
    ShowRetryMessage();
    return;
  }
  accept();
}

// WorkingEvent keeps its texts until the next OK.
void TForm3::SpeedButton1Click() { fields.Clear(); }

// The two-event dialog.
#include "dialogs/Unit5.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/FilteredLineEdit.h"
#include "widgets/KeyboardRoutes.h"
#include "widgets/Seam.h"
#include "widgets/ToolButtons.h"

// Lets the user describe two events, A and B, and hands them to AppState. The constructor creates
// the fields and clear buttons first, because BuildLayout places them and chains their tab order.
// Typing sets AHasInput or BHasInput, and OK becomes available once both events have had input and
// the number of dice is valid. FormActivate derives the same flags from the texts already in the
// fields, and BitBtn1Click stores the texts and accepts the dialog.
TForm5::TForm5(Seam& seam)
    : EventDialog(seam, "Form5", QStringLiteral("Samspil mellem to hændelser"),
                  " Du må udfylde et af felterne ") {
  fieldsA = MakeCriterionFields(this, {"Edit1", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"}, "Hændelse A");
  fieldsB =
      MakeCriterionFields(this, {"Edit8", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14"}, "Hændelse B");
  Edit1 = fieldsA.pattern;
  Edit3 = fieldsA.sum;
  Edit4 = fieldsA.variation;
  Edit5 = fieldsA.width;
  Edit6 = fieldsA.max;
  Edit7 = fieldsA.min;
  Edit8 = fieldsB.pattern;
  Edit10 = fieldsB.sum;
  Edit11 = fieldsB.variation;
  Edit12 = fieldsB.width;
  Edit13 = fieldsB.max;
  Edit14 = fieldsB.min;
  SpeedButton1 = MakeClearButton("SpeedButton1", this, [this] { fieldsA.Clear(); });
  SpeedButton2 = MakeClearButton("SpeedButton2", this, [this] { fieldsB.Clear(); });
  ClearsFields(SpeedButton1, fieldsA.All());
  ClearsFields(SpeedButton2, fieldsB.All());
  BuildLayout();

  // The flags are passed crosswise, own group first. ConnectGroup's handlers keep references to
  // them, so they must be members that live as long as the dialog.
  ConnectGroup(fieldsA, AHasInput, BHasInput);
  ConnectGroup(fieldsB, BHasInput, AHasInput);
  ConnectHelp(AllCriterionFields());
  connect(BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);
}

QGroupBox* TForm5::BuildGroup(const char* name, const QString& title, const EventFields& fields,
                              QToolButton* clear) {
  auto* group = new QGroupBox(title, this);
  group->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(group);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  AddCriterionRows(grid, 0, fields);
  auto* corner = new QHBoxLayout;
  corner->addStretch(1);
  corner->addWidget(clear);
  layout->addLayout(corner);
  return group;
}

void TForm5::BuildLayout() {
  auto* dice = new QHBoxLayout;
  dice->addWidget(DiceCountLabel());
  dice->addWidget(Edit2);
  dice->addStretch(1);

  GroupBox1 = BuildGroup("GroupBox1", QStringLiteral("Hændelse A:"), fieldsA, SpeedButton1);
  GroupBox2 = BuildGroup("GroupBox2", QStringLiteral("Hændelse B:"), fieldsB, SpeedButton2);
  auto* groups = new QHBoxLayout;
  groups->addWidget(GroupBox1);
  groups->addWidget(GroupBox2);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(dice);
  layout->addLayout(groups);
  layout->addSpacing(8);
  layout->addLayout(ButtonRow());
  // Ties the dialog to the size its layout asks for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  QList<QWidget*> order{Edit2};
  for (FilteredLineEdit* field : fieldsA.All()) order.append(field);
  order.append(SpeedButton1);
  for (FilteredLineEdit* field : fieldsB.All()) order.append(field);
  order.append({SpeedButton2, BitBtn1, BitBtn2});
  // Each call links one neighbouring pair, so the pairs must be set from first to last to form one
  // chain.
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Any key typed in a field of the group counts as input to it; an admitted key enables OK when the
// other group has had input too.
void TForm5::ConnectGroup(const EventFields& fields, bool& ownInput, const bool& otherInput) {
  for (FilteredLineEdit* field : fields.All()) {
    connect(field, &FilteredLineEdit::KeyTyped, this, [&ownInput] { ownInput = true; });
    // Only the other flag is tested, since the accepted key is itself input to this group. Typing
    // in A first leaves OK disabled; an accepted key in B then finds AHasInput set and enables it.
    connect(field, &FilteredLineEdit::KeyAccepted, this,
            [this, &otherInput] { BitBtn1->setEnabled(DiceCountValid() && otherInput); });
  }
}

void TForm5::FormActivate() {
  AppState& s = seam.State();
  s.CancelFlag = false;
  s.RetryFlag = false;
  // A count of 0 means not chosen, so the field is shown empty.
  if (s.DiceCount == 0) Edit2->clear();
  // Texts still in the fields count as input without being typed again.
  AHasInput = fieldsA.GivenCount() > 0;
  BHasInput = fieldsB.GivenCount() > 0;
  BitBtn1->setEnabled(DiceCountValid() && AHasInput && BHasInput);
  SetCriteriaEnabled(DiceCountValid());
  Edit2->setFocus();
}

void TForm5::BitBtn1Click() {
  if (!isVisible()) return;  // a click that reached the dialog after it closed
  AppState& s = seam.State();
  // Without a usable number of dice, neither event is stored.
  if (!TakeDiceCount()) return;
  fieldsA.StoreInto(s.EventA);
  fieldsB.StoreInto(s.EventB);
  const int givenA = fieldsA.GivenCount();
  const int givenB = fieldsB.GivenCount();
  // One given criterion in either event is enough. With none in A and two in B, RetryFlag and
  // CombinedA are false and CombinedB is true.
  s.RetryFlag = givenA + givenB == 0;
  s.CombinedA = givenA > 1;
  s.CombinedB = givenB > 1;
  if (s.RetryFlag) {
    ShowRetryMessage();
    return;
  }
  accept();
}

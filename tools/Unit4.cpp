// The one-event throw checker.
#include "tools/Unit4.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/ThrowCheck.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/MemoExampleList.h"
#include "widgets/Seam.h"

// Builds the examples memo and the throw fields, then connects the fields so that each complete
// throw is tested against the state and the focus moves on. Edits must be full before the clear
// button is made and the column connected, because both take the fields from the list as it
// stands. Activation empties the fields, and the report is built from the examples and the field
// texts.
TForm4::TForm4(Seam& seam) : ThrowChecker(seam, "Form4") {
  Label1 = MakeLabel("Label1", QStringLiteral("Eksempler:"));
  Memo1 = MakeExamplesMemo("Memo1", 8, true);
  Memo1->setAccessibleName(QStringLiteral("Eksempler"));
  examples = std::make_unique<MemoExampleList>(Memo1);
  Label2 = MakeLabel("Label2", QStringLiteral("Indtast øjental,"));
  Label3 = MakeLabel("Label3", QStringLiteral("som ønskes afprøvet:"));
  for (int k = 1; k <= 8; ++k) {
    Edits.append(MakeThrowField(k));
    Edits.back()->setAccessibleName(QStringLiteral("Kast %1").arg(k));
  }
  Label1->setBuddy(Memo1);
  Label3->setBuddy(Edits.first());
  SpeedButton5 = MakeClearFieldsButton("SpeedButton5", Edits);
  BuildLayout();

  // The constructor's parameter hides the member, so this->seam picks the member, which lives as
  // long as the window.
  ConnectColumn(Edits, [this](std::string_view text) { return TestThrow(this->seam.State(), text); });
}

// Defined here, where MemoExampleList is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TForm4::~TForm4() = default;

ExampleList& TForm4::Examples() { return *examples; }

void TForm4::BuildLayout() {
  auto* examplesColumn = new QVBoxLayout;
  examplesColumn->addWidget(Label1);
  examplesColumn->addWidget(Memo1);

  auto* fields = new QVBoxLayout;
  fields->addWidget(Label2);
  fields->addWidget(Label3);
  fields->addSpacing(6);
  for (FilteredLineEdit* field : Edits) fields->addWidget(field);
  fields->addSpacing(6);
  fields->addWidget(SpeedButton5, 0, Qt::AlignLeft);
  LayOut(examplesColumn, fields);
  SetTabOrder(Edits);
}

void TForm4::FormActivate() { ClearThrowFields(Edits); }

void TForm4::FillResultLines() { BuildCheckerReport(seam.State(), *examples, Texts(Edits)); }

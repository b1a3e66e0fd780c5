// The one-event throw checker.
#include "tools/Unit4.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/Program.h"
#include "engine/ThrowCheck.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/MemoExampleList.h"
#include "widgets/ToolButtons.h"

TForm4::TForm4(Program& program) : ThrowChecker(program, "Form4") {
  const ReportToolbar toolbar = BuildToolbar([this] { FillResultLines(); });
  Bevel1 = toolbar.bevel;
  SpeedButton1 = toolbar.print;
  SpeedButton2 = toolbar.heading;
  SpeedButton3 = toolbar.copy;
  SpeedButton4 = toolbar.close;

  Label1 = MakeLabel("Label1", QStringLiteral("Eksempler:"));
  Memo1 = MakeExamplesMemo("Memo1", 8, true);
  examples = std::make_unique<MemoExampleList>(Memo1);
  Label2 = MakeLabel("Label2", QStringLiteral("Indtast øjental,"));
  Label3 = MakeLabel("Label3", QStringLiteral("som ønskes afprøvet:"));
  for (int k = 1; k <= 8; ++k) Edits.append(MakeThrowField(k));
  SpeedButton5 = MakeClearButton("SpeedButton5", this);
  SpeedButton5->setFocusPolicy(Qt::NoFocus);
  BuildLayout();

  ConnectColumn(Edits, [this](std::string_view text) { return TestThrow(this->program.state, text); });
  connect(SpeedButton5, &QToolButton::clicked, this, [this] { ClearThrowFields(Edits); });
}

TForm4::~TForm4() = default;

ExampleList& TForm4::Examples() { return *examples; }

void TForm4::BuildLayout() {
  auto* examplesColumn = new QVBoxLayout;
  examplesColumn->addWidget(Label1);
  examplesColumn->addWidget(Memo1);
  examplesColumn->addStretch(1);

  auto* fields = new QVBoxLayout;
  fields->addWidget(Label2);
  fields->addWidget(Label3);
  fields->addSpacing(6);
  for (FilteredLineEdit* field : Edits) fields->addWidget(field);
  fields->addSpacing(6);
  fields->addWidget(SpeedButton5, 0, Qt::AlignLeft);
  fields->addStretch(1);

  auto* body = new QHBoxLayout;
  body->addLayout(examplesColumn);
  body->addSpacing(24);
  body->addLayout(fields);
  body->addStretch(1);

  auto* top = new QHBoxLayout;
  top->addWidget(Bevel1);
  top->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(6);
  layout->addLayout(body, 1);

  for (qsizetype k = 1; k < Edits.size(); ++k) setTabOrder(Edits[k - 1], Edits[k]);
}

void TForm4::FormActivate() { ClearThrowFields(Edits); }

void TForm4::FillResultLines() { BuildCheckerReport(program.state, *examples, Texts(Edits)); }

// The two-event throw checker.
#include "tools/Unit6.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <iterator>

#include "engine/ThrowCheck.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/MemoExampleList.h"
#include "widgets/Seam.h"
#include "widgets/Zoom.h"

namespace {

constexpr int ColumnLength = 8;

}  // namespace

TForm6::TForm6(Seam& seam) : ThrowChecker(seam, "Form6") {
  Label1 = MakeLabel("Label1", QStringLiteral("Eksempler:"));
  Label2 = MakeLabel("Label2", QStringLiteral("A        B       A*B"));
  Memo1 = MakeExamplesMemo("Memo1", 6, false);
  Memo2 = MakeExamplesMemo("Memo2", 6, false);
  Memo3 = MakeExamplesMemo("Memo3", 6, false);
  Memo1->setAccessibleName(QStringLiteral("Eksempler, hændelse A"));
  Memo2->setAccessibleName(QStringLiteral("Eksempler, hændelse B"));
  Memo3->setAccessibleName(QStringLiteral("Eksempler, hændelse A*B"));
  examplesA = std::make_unique<MemoExampleList>(Memo1);
  examplesB = std::make_unique<MemoExampleList>(Memo2);
  examplesAB = std::make_unique<MemoExampleList>(Memo3);
  Label3 = MakeLabel("Label3", QStringLiteral("Indtast de øjental, som ønskes afprøvet:"));
  Label4 = MakeLabel("Label4", QStringLiteral("Hændelse A"));
  Label5 = MakeLabel("Label5", QStringLiteral("Hændelse B"));
  Label6 = MakeLabel("Label6", QStringLiteral("Hændelse A*B"));
  for (int k = 1; k <= ColumnLength; ++k) {
    ColumnA.append(MakeThrowField(k));
    ColumnB.append(MakeThrowField(k + ColumnLength));
    ColumnAB.append(MakeThrowField(k + 2 * ColumnLength));
    ColumnA.back()->setAccessibleName(QStringLiteral("Hændelse A, kast %1").arg(k));
    ColumnB.back()->setAccessibleName(QStringLiteral("Hændelse B, kast %1").arg(k));
    ColumnAB.back()->setAccessibleName(QStringLiteral("Hændelse A*B, kast %1").arg(k));
  }
  Label1->setBuddy(Memo1);
  Label3->setBuddy(ColumnA.first());
  SpeedButton5 = MakeClearFieldsButton("SpeedButton5", ColumnA);
  SpeedButton6 = MakeClearFieldsButton("SpeedButton6", ColumnB);
  SpeedButton7 = MakeClearFieldsButton("SpeedButton7", ColumnAB);
  BuildLayout();
  // Edit1 ... Edit20, then Edit22, Edit23, Edit24 and Edit21 last.
  SetTabOrder(ColumnA + ColumnB + ColumnAB.mid(0, 4) + ColumnAB.mid(5) + ColumnAB.mid(4, 1));

  AppState& s = seam.State();
  ConnectColumn(ColumnA, [&s](std::string_view text) { return TestThrowOfEvent(s, s.EventA, text); });
  ConnectColumn(ColumnB, [&s](std::string_view text) { return TestThrowOfEvent(s, s.EventB, text); });
  ConnectColumn(ColumnAB, [&s](std::string_view text) { return TestThrowOfBoth(s, text); });
}

TForm6::~TForm6() = default;

ExampleList& TForm6::ExamplesA() { return *examplesA; }
ExampleList& TForm6::ExamplesB() { return *examplesB; }
ExampleList& TForm6::ExamplesAB() { return *examplesAB; }

// Label2 heads the memos with the letters A, B and A*B in columns 0, 9 and 17 of the fixed-pitch
// font, so the memos are 9, 8 and 9 characters wide and the label starts where their text does. A
// character's advance is seldom a whole pixel: each memo's edge is rounded where its heading letter
// stands. Where the zoom level makes the memos scroll, each is wider by its scroll bar, and the
// heading's letters stand that much further apart.
void TForm6::FitExamples() {
  ThrowChecker::FitExamples();
  const double advance = QFontMetricsF(Memo1->font()).horizontalAdvance(QChar('0'));
  const bool scrolls = Memo1->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
  const int scrollBar = scrolls ? Memo1->verticalScrollBar()->sizeHint().width() : 0;
  const auto edge = [advance](int column) { return static_cast<int>(std::lround(column * advance)); };
  const int columns[] = {0, 9, 17, 26};
  QPlainTextEdit* const memos[] = {Memo1, Memo2, Memo3};
  for (size_t k = 0; k < std::size(memos); ++k) {
    memos[k]->setFixedWidth(edge(columns[k + 1]) - edge(columns[k]) + scrollBar);
  }
  QFont heading = Memo1->font();
  heading.setLetterSpacing(QFont::AbsoluteSpacing, scrollBar / 9.0);
  Label2->setFont(heading);
}

void TForm6::BuildLayout() {
  FitExamples();
  const int textInset = Memo1->frameWidth() + static_cast<int>(Memo1->document()->documentMargin());
  Label2->setContentsMargins(textInset, 0, 0, 0);

  auto* memos = new QHBoxLayout;
  memos->setSpacing(0);
  for (QPlainTextEdit* memo : {Memo1, Memo2, Memo3}) memos->addWidget(memo);
  auto* examplesColumn = new QVBoxLayout;
  examplesColumn->addWidget(Label1);
  examplesColumn->addWidget(Label2);
  examplesColumn->addLayout(memos);

  auto* grid = new QGridLayout;
  const QList<QLabel*> heads = {Label4, Label5, Label6};
  const QList<QList<FilteredLineEdit*>> columns = {ColumnA, ColumnB, ColumnAB};
  const QList<QToolButton*> clears = {SpeedButton5, SpeedButton6, SpeedButton7};
  for (int c = 0; c < 3; ++c) {
    grid->addWidget(heads[c], 0, c);
    for (int row = 0; row < ColumnLength; ++row) grid->addWidget(columns[c][row], row + 1, c);
    grid->addWidget(clears[c], ColumnLength + 1, c, Qt::AlignLeft);
  }
  auto* fields = new QVBoxLayout;
  fields->addWidget(Label3);
  fields->addSpacing(6);
  fields->addLayout(grid);
  LayOut(examplesColumn, fields);
}

// The focus ends in Edit17, the first field of the last column emptied.
void TForm6::FormActivate() {
  for (const QList<FilteredLineEdit*>& column : {ColumnA, ColumnB, ColumnAB}) ClearThrowFields(column);
}

void TForm6::FillResultLines() {
  BuildTwoEventCheckerReport(seam.State(), *examplesA, *examplesB, Texts(ColumnA), Texts(ColumnB));
}

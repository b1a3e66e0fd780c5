// The two-event waiting-time window.
#include "tools/Unit7.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "reports/ReportTables.h"
#include "widgets/ChartPanel.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/Fonts.h"
#include "widgets/Icons.h"
#include "widgets/ReportAndChart.h"
#include "widgets/Seam.h"
#include "widgets/Zoom.h"

namespace {

// Room in each memo for the widest line of a column, a probability line over 46656 outcomes.
constexpr int ColumnCharacters = 46;
// The rows and ChartHeight only enter the size the constructor asks FitOnScreen for; the memos
// themselves get no fixed height from them.
constexpr int MemoRows = 36;
// The height of the charts under the memos.
constexpr int ChartHeight = 300;

// The button carries an icon and no text, so the constructor must give each one an accessible name
// once its column is known.
QToolButton* MakeOkButton(const char* name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(OkIcon());
  return button;
}

}  // namespace

// The order of the steps matters: the widgets come first, then the column records that copy their
// pointers, then the layout that places them, then the window size measured from that layout, and
// the connections last. A widget created after its record is filled would leave a stale pointer
// there.
TForm7::TForm7(Seam& seam) : WaitingWindow(seam, "Form7", 3) {
  setFont(CourierNew(13));

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Label3 = MakeLabel("Label3", QStringLiteral("Hændelse A:"), Panel1);
  Label4 = MakeLabel("Label4", QStringLiteral("Hændelse B:"), Panel1);
  Label7 = MakeLabel("Label7", QStringLiteral("Hændelse A*B:"), Panel1);
  // The three event headings get a larger, bold font of their own, so they don't take the window's
  // font as the other labels do.
  for (QLabel* heading : {Label3, Label4, Label7}) {
    heading->setFont(CourierNew(16, true));
    FollowZoom(heading);
  }
  Label1 = MakeLabel("Label1", QStringLiteral("Talområde:"), Panel1);
  Label5 = MakeLabel("Label5", QStringLiteral("Talområde:"), Panel1);
  Label8 = MakeLabel("Label8", QStringLiteral("Talområde:"), Panel1);
  Label2 = MakeLabel("Label2", QStringLiteral("Procent:"), Panel1);
  Label6 = MakeLabel("Label6", QStringLiteral("Procent:"), Panel1);
  Label9 = MakeLabel("Label9", QStringLiteral("Procent:"), Panel1);
  Edit1 = MakeWaitingField("Edit1", Panel1);
  Edit2 = MakeWaitingField("Edit2", Panel1);
  Edit3 = MakeWaitingField("Edit3", Panel1);
  Edit4 = MakeWaitingField("Edit4", Panel1);
  Edit5 = MakeWaitingField("Edit5", Panel1);
  Edit6 = MakeWaitingField("Edit6", Panel1);
  BitBtn1 = MakeOkButton("BitBtn1", Panel1);
  BitBtn2 = MakeOkButton("BitBtn2", Panel1);
  BitBtn3 = MakeOkButton("BitBtn3", Panel1);
  BitBtn4 = MakeOkButton("BitBtn4", Panel1);
  BitBtn5 = MakeOkButton("BitBtn5", Panel1);
  BitBtn6 = MakeOkButton("BitBtn6", Panel1);

  // The toolbar and the guess row must be built before BuildLayout, which places Bevel1 and
  // Guess.frame in Panel1.
  BuildToolbar();
  BuildGuessRow(Panel1);

  Memo1 = MakeWaitingMemo("Memo1", this);
  Memo2 = MakeWaitingMemo("Memo2", this);
  Memo3 = MakeWaitingMemo("Memo3", this);
  Memo1->setAccessibleName(QStringLiteral("Ventetid, hændelse A"));
  Memo2->setAccessibleName(QStringLiteral("Ventetid, hændelse B"));
  Memo3->setAccessibleName(QStringLiteral("Ventetid, hændelse A*B"));
  for (QPlainTextEdit* memo : {Memo2, Memo3}) memo->setFocusPolicy(Qt::StrongFocus);  // tab stops
  ChartA = new ChartPanel("ChartA", this);
  ChartB = new ChartPanel("ChartB", this);
  ChartAB = new ChartPanel("ChartAB", this);
  AddChartToggle();
  // The whole record is assigned, so members not named here fall back to their defaults. Anything
  // stored in a column before this point would be lost. All three records share one chart button.
  columns[A] = {.rangeField = Edit1,
                .rangeOk = BitBtn1,
                .percentField = Edit2,
                .percentOk = BitBtn2,
                .memo = Memo1,
                .chart = ChartA,
                .chartButton = ChartButton,
                .name = "A"};
  columns[B] = {.rangeField = Edit3,
                .rangeOk = BitBtn3,
                .percentField = Edit4,
                .percentOk = BitBtn4,
                .memo = Memo2,
                .chart = ChartB,
                .chartButton = ChartButton,
                .name = "B"};
  columns[AB] = {.rangeField = Edit5,
                 .rangeOk = BitBtn5,
                 .percentField = Edit6,
                 .percentOk = BitBtn6,
                 .memo = Memo3,
                 .chart = ChartAB,
                 .chartButton = ChartButton,
                 .name = "A*B"};
  // Each column's labels name its fields; a screen reader hears the event with each field.
  const std::array<std::array<QLabel*, 3>, 3> labels = {
      {{Label3, Label1, Label2}, {Label4, Label5, Label6}, {Label7, Label8, Label9}}};
  // The rows of labels follow the order of Column, so the enumerator is the index. For B, Label4
  // and Label5 both lead to the range field Edit3, and Label6 leads to the percent field Edit4.
  for (Column c : {A, B, AB}) {
    const QString event = QString::fromStdString(columns[c].EventName());
    labels[c][0]->setBuddy(columns[c].rangeField);
    labels[c][1]->setBuddy(columns[c].rangeField);
    labels[c][2]->setBuddy(columns[c].percentField);
    columns[c].rangeField->setAccessibleName(event + ", talområde");
    columns[c].percentField->setAccessibleName(event + ", procent");
    columns[c].rangeOk->setAccessibleName(event + ", OK for talområde");
    columns[c].percentOk->setAccessibleName(event + ", OK for procent");
  }
  BuildLayout();
  // The wanted width is three columns of 46 digits, 138 digit widths in the window's own font. The
  // height is 36 text lines, the charts and Panel1, whose size hint counts its contents only
  // because BuildLayout has already given it a layout.
  const QFontMetrics metrics(font());
  FitOnScreen(this, QSize(3 * metrics.horizontalAdvance(QString(ColumnCharacters, QChar('0'))),
                          metrics.lineSpacing() * MemoRows + ChartHeight + Panel1->sizeHint().height()));

  // The connections come last, when each record holds its fields, buttons, memo and chart.
  for (Column c : {A, B, AB}) ConnectColumn(c, true);
}

void TForm7::BuildLayout() {
  // The inputs of each column stand over its memo: both rows share the margins and the stretch.
  auto* inputs = new QGridLayout;
  inputs->setContentsMargins(0, 0, 0, 0);
  inputs->setHorizontalSpacing(0);
  // Each list is the heading followed by two triples of label, field and OK button; the loop below
  // relies on exactly this order.
  const QList<QList<QWidget*>> columnInputs = {{Label3, Label1, Edit1, BitBtn1, Label2, Edit2, BitBtn2},
                                               {Label4, Label5, Edit3, BitBtn3, Label6, Edit4, BitBtn4},
                                               {Label7, Label8, Edit5, BitBtn5, Label9, Edit6, BitBtn6}};
  for (qsizetype c = 0; c < columnInputs.size(); ++c) {
    const QList<QWidget*>& w = columnInputs[c];
    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 2, 8, 2);
    grid->addWidget(w[0], 0, 0, 1, 3);
    // Row r takes the entries 3r-2, 3r-1 and 3r: row 1 the range's entries 1, 2 and 3, row 2 the
    // percent's 4, 5 and 6. Entry 0 is the heading, which spans the three cells above them.
    for (int row = 1; row <= 2; ++row) {
      grid->addWidget(w[3 * row - 2], row, 0);
      grid->addWidget(w[3 * row - 1], row, 1);
      grid->addWidget(w[3 * row], row, 2);
    }
    // Grid column 3 holds nothing and takes the spare width, so the inputs stay together at the
    // left edge of their column.
    grid->setColumnStretch(3, 1);
    inputs->addLayout(grid, 0, static_cast<int>(c));
    // Equal stretch here matches the stretch of 1 each memo panel gets below; changing one without
    // the other would move the inputs away from their memo.
    inputs->setColumnStretch(static_cast<int>(c), 1);
  }

  auto* toolbarRow = new QHBoxLayout;
  toolbarRow->setContentsMargins(8, 0, 8, 0);
  toolbarRow->addWidget(Bevel1);
  toolbarRow->addStretch(1);
  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(0, 6, 0, 6);
  panelLayout->addLayout(toolbarRow);
  panelLayout->addLayout(inputs);
  panelLayout->addWidget(Guess.frame);

  Panel2 = new QFrame(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel3 = new QFrame(this);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel4 = new QFrame(this);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  auto* memos = new QHBoxLayout;
  memos->setSpacing(0);
  // Each chart stands under its own column's memo, so a column reads from top to bottom.
  const std::array<QFrame*, 3> panels = {Panel2, Panel3, Panel4};
  // The panels are indexed by Column as well. Each one becomes the parent of its column's
  // splitter, and equal stretch shares the window's width among the three.
  for (Column c : {A, B, AB}) {
    auto* holder = new QVBoxLayout(panels[c]);
    holder->setContentsMargins(0, 0, 0, 0);
    // No room beside a column: its chart goes under it.
    holder->addWidget(PlaceReportAndChart(columns[c].memo, columns[c].chart, 0, 0, panels[c]).splitter);
    memos->addWidget(panels[c], 1);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  // Only the memo row stretches, so extra window height goes to the reports and charts while
  // Panel1 keeps its own height.
  layout->addLayout(memos, 1);

  // The fields were created before all the buttons, so the default tab order would visit the six
  // fields first. Chaining neighbouring pairs puts each OK button right after its field, column by
  // column.
  const QList<QWidget*> order = {Edit1, BitBtn1, Edit2, BitBtn2, Edit3, BitBtn3,
                                 Edit4, BitBtn4, Edit5, BitBtn5, Edit6, BitBtn6};
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Takes a plain index, as Answer receives one; everything other than A and B gives the probability
// of A*B.
double TForm7::ColumnProbability(size_t c) const {
  const AppState& s = seam.State();
  switch (c) {
    case A:
      return s.ProbabilityA;
    case B:
      return s.ProbabilityB;
    default:
      break;
  }
  return s.ProbabilityAB;
}

// Fills the three columns from the current state, then rebuilds the table and starts the guessing.
// Messages are gathered on the way and handed over last, so none comes up while a later column is
// still without its report.
void TForm7::ShowWaitingReport() {
  AppState& s = seam.State();
  // Pointers into the state, in the order of Column, so that one index picks both the probability
  // and its fraction text.
  const std::string* fractions[] = {&s.FractionTextA, &s.FractionTextB, &s.FractionTextAB};
  std::vector<std::string> messages;
  for (Column c : {A, B, AB}) {
    const WaitingReport report = TwoEventWaitingColumn(s, ColumnProbability(c), *fractions[c]);
    ShowOrHoldBack(c, report, ColumnProbability(c));
    // A column without a message adds nothing, so the list holds from zero to three messages, in
    // the order A, B, A*B.
    if (!report.message.empty()) messages.push_back(report.message);
  }
  table = TwoEventWaitingTable(seam.State());
  StartGuessing();
  ShowMessagesWhenShown(std::move(messages));
}

// The answer is worked out from the column's own probability and its own heading flag, so a
// request in one column doesn't depend on whether another has its table heading yet.
WaitingAnswer TForm7::Answer(size_t c, WaitingRequestKind kind) {
  return TwoEventWaitingRequest(seam.State(), ColumnProbability(c), kind, columns[c].TableHeaderPending);
}

// Built from the lines kept with each column, not from the memos' text.
LineList TForm7::PrintedLines() const {
  return TwoEventAltResultLines(columns[A].lines, columns[B].lines, columns[AB].lines);
}

// Uses the same stored lines as PrintedLines, with the caller's heading passed along.
LineList TForm7::CopiedLines(std::string_view heading) const {
  return TwoEventClipboardLines(heading, columns[A].lines, columns[B].lines, columns[AB].lines);
}

// The distribution window.
#include "tools/Unit9.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "engine/ChartData.h"
#include "engine/Distribution.h"
#include "engine/OutcomeList.h"
#include "output/ReportToolbar.h"
#include "reports/Answers.h"
#include "reports/DistributionReport.h"
#include "reports/ReportTables.h"
#include "widgets/Announcer.h"
#include "widgets/ChartPanel.h"
#include "widgets/Command.h"
#include "widgets/CommandGate.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/FlowLayout.h"
#include "widgets/Fonts.h"
#include "widgets/Icons.h"
#include "widgets/ReportAndChart.h"
#include "widgets/ReportCharts.h"
#include "widgets/ReportMemo.h"
#include "widgets/Seam.h"
#include "widgets/Zoom.h"

namespace {

// The widest line of a table (54 characters) with a little room, and the lines of the longest
// table (six dice, pip sum).
constexpr int TableColumns = 56;
constexpr int TableLines = 40;
// The chart's width beside the table where the screen has room.
constexpr int TableChartWidth = 480;

}  // namespace

TForm9::TForm9(Seam& seam) : ToolWindow("Form9", QStringLiteral("  Fordelinger"), seam.Owner()), seam(seam) {
  Memo1 = MakeReportMemo(QStringLiteral("Memo1"), CourierNew(16), this);
  Memo1->setAccessibleName(QStringLiteral("Fordeling"));
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);  // only when the window is made narrow
  // The arrow keys move a cursor through the rows, so "Vis udfald" can be asked for any row by keys.
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  ReportCommands commands = MemoCommands(seam.Output(), Memo1);
  commands.table = [this] { return table; };
  const ReportToolbar toolbar = BuildReportToolbar(this, seam.Output(), commands);
  Bevel1 = toolbar.bevel;
  SpeedButton1 = toolbar.print;
  SpeedButton2 = toolbar.heading;
  SpeedButton3 = toolbar.copy;
  TableCopyButton = toolbar.tableCopy;
  TableSaveButton = toolbar.tableSave;
  SpeedButton4 = toolbar.close;
  // "Vis udfald" before the chart's toggle, which stands next to the close button. It can be
  // chosen while the cursor is on a row of the table.
  OutcomeButton = AddCommandButton(toolbar, "OutcomeButton",
                                   {.name = "Vis udfald",
                                    .hint = "Vis udfald: kombinationerne bag den række, markøren står i",
                                    .icon = OutcomesIcon(),
                                    .key = OutcomeShortcut},
                                   [this] { ShowRowOutcomes(Memo1->textCursor().blockNumber()); });
  SetCommandEnabled(OutcomeButton, false);
  connect(Memo1, &QPlainTextEdit::cursorPositionChanged, this, [this] { EnableOutcomeCommand(); });
  Chart = new ChartPanel("Chart", this);
  ChartButton = AddChartButton(toolbar, {Chart});
  // A double click on a row shows its outcomes too.
  Memo1->viewport()->installEventFilter(this);

  Label1 = MakeLabel("Label1", QStringLiteral("Antal terninger (2..6):"), this);

  // One digit 1..6. The rule, not a length limit, keeps it to one character, so a pasted "12" is
  // refused whole instead of being cut to "1".
  Edit1 = new FilteredLineEdit(QStringLiteral("123456"), 0, this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->SetTextRule(
      [](const QString& text) { return text.isEmpty() || ReadDistributionDiceCount(text.toStdString()); });
  SetWidthInCharacters(Edit1, 2, 16);
  Label1->setBuddy(Edit1);

  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setIcon(DistributionIcon());
  BitBtn1->setIconSize(QSize(24, 24));
  BitBtn1->setAccessibleName(QStringLiteral("Beregn"));

  const ReportAndChart both = PlaceReportAndChart(
      Memo1, Chart, MemoWidth(), seam.Owner()->screen()->availableGeometry().width() * 9 / 10, this);
  BuildLayout(both.splitter);
  SizeToTable(both);

  ConnectCommand(Edit1, &FilteredLineEdit::EnterPressed, this, [this] { Edit1KeyPress(); });
  ConnectCommand(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TForm9::BuildLayout(QSplitter* reportAndChart) {
  // The count goes under the toolbar where the row has no room for both.
  auto* top = new FlowLayout(nullptr, 24);
  top->addWidget(Bevel1);
  top->addWidget(KeptTogether(this, {Label1, Edit1, BitBtn1}));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(reportAndChart, 1);

  setTabOrder(Edit1, BitBtn1);
}

// The memo wide enough for every column of a table.
int TForm9::MemoWidth() const {
  const QFontMetrics metrics(Memo1->font());
  const int frame = 2 * Memo1->frameWidth() + 2 * static_cast<int>(Memo1->document()->documentMargin());
  return metrics.horizontalAdvance(QString(TableColumns, QChar('0'))) + frame +
         Memo1->verticalScrollBar()->sizeHint().width();
}

// Wide enough for every column of a table and tall enough for the longest one, with the chart
// beside or under it, as far as the screen allows; the memo scrolls beyond that.
void TForm9::SizeToTable(const ReportAndChart& both) {
  const QFontMetrics metrics(Memo1->font());
  const int frame = 2 * Memo1->frameWidth() + 2 * static_cast<int>(Memo1->document()->documentMargin());
  const QSize table =
      both.Wanted({MemoWidth(), metrics.lineSpacing() * TableLines + frame}, TableChartWidth, MinChartHeight);
  const int width = table.width();
  const int height = table.height();
  const QSize topRow = layout()->itemAt(0)->sizeHint();
  const QMargins margins = layout()->contentsMargins();
  const QSize wanted(std::max(topRow.width(), width) + margins.left() + margins.right(),
                     topRow.height() + layout()->spacing() + height + margins.top() + margins.bottom());
  const QSize room = seam.Owner()->screen()->availableGeometry().size() * 0.9;
  FitOnScreen(this, wanted.boundedTo(room));
  both.ShareWidth(MemoWidth(), TableChartWidth);
}

void TForm9::FormActivate() {
  Memo1->clear();
  rowValues.clear();
  EnableOutcomeCommand();
  table = {};
  Chart->Draw(ClearChart);
  Edit1->setFocus();
}

// Enter in the field computes when the field holds a digit; the field has filtered every other key.
void TForm9::Edit1KeyPress() {
  if (IsGiven(Edit1->text().toStdString())) Compute();
}

void TForm9::BitBtn1Click() {
  if (IsGiven(Edit1->text().toStdString())) Compute();
}

// A text that does not read as a dice count 1..6 leaves everything as it was.
void TForm9::Compute() {
  const std::optional<DistributionDice> dice = ReadDistributionDiceCount(Edit1->text().toStdString());
  if (!dice) return;
  AppState& s = seam.State();
  ComputeDistribution(s, *dice);
  const LineList lines = BuildDistributionTable(s);
  ShowLines(Memo1, lines);
  Announce(this, TitleAnswer(lines));
  tableDice = s.DiceCount;
  tableKind = s.DistributionKind;
  tableTitle = QString::fromStdString(s.DistributionTitle);
  rowValues.clear();
  for (const DistributionRow& row : CountedRows(s).Rows) rowValues.append(row.Value);
  EnableOutcomeCommand();
  table = DistributionDataTable(s);
  Chart->Draw([data = BuildDistributionChart(s)](QChart* chart) { ShowDistributionChart(chart, data); });
}

bool TForm9::IsRowLine(int line) const {
  return line >= DistributionFirstRowLine && line < DistributionFirstRowLine + rowValues.size();
}

void TForm9::EnableOutcomeCommand() {
  SetCommandEnabled(OutcomeButton, IsRowLine(Memo1->textCursor().blockNumber()));
}

void TForm9::ShowRowOutcomes(int line) {
  if (!IsRowLine(line)) return;
  const int row = line - DistributionFirstRowLine;
  OutcomeRequest request;
  request.source = OutcomeSource::DistributionRow;
  request.dice = tableDice;
  request.distributionKind = tableKind;
  request.distributionTitle = tableTitle.toStdString();
  request.value = rowValues[row];
  seam.ShowOutcomes(request);
}

bool TForm9::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonDblClick && !rowValues.isEmpty()) {
    const int line =
        Memo1->cursorForPosition(static_cast<QMouseEvent*>(event)->position().toPoint()).blockNumber();
    if (IsRowLine(line)) {
      RunCommand(this, [this, line] { ShowRowOutcomes(line); });
      return true;
    }
  }
  return ToolWindow::eventFilter(watched, event);
}

// The window of one event for 1 to 6 dice.
#include "tools/DiceCountWindow.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "output/ReportToolbar.h"
#include "reports/Answers.h"
#include "reports/DiceCountReport.h"
#include "reports/ReportTables.h"
#include "widgets/Announcer.h"
#include "widgets/Fonts.h"
#include "widgets/ReportMemo.h"
#include "widgets/Seam.h"

namespace {

// The report's width in characters: a row of six dice with its reduced fraction and the mark of
// the report's row.
constexpr int DiceReportColumns = 76;
constexpr int DiceWindowHeight = 440;

}  // namespace

DiceCountWindow::DiceCountWindow(Seam& seam)
    : ToolWindow("DiceCountWindow", QStringLiteral("  1 til 6 terninger"), seam.Owner()) {
  DiceMemo = MakeReportMemo(QStringLiteral("DiceMemo"), CourierNew(16), this);
  DiceMemo->setAccessibleName(QStringLiteral("1 til 6 terninger"));

  ReportCommands commands = MemoCommands(seam.Output(), DiceMemo);
  // The callback holds the window, not a copy of its data, so request and rows are read when the
  // command runs and a later Load changes what the table gives without a new toolbar.
  commands.table = [this] { return DiceCountDataTable(request, rows); };
  const ReportToolbar toolbar = BuildReportToolbar(this, seam.Output(), commands);
  Bevel1 = toolbar.bevel;
  SpeedButton1 = toolbar.print;
  PreviewButton = toolbar.preview;
  SpeedButton2 = toolbar.heading;
  SpeedButton3 = toolbar.copy;
  TableCopyButton = toolbar.tableCopy;
  TableSaveButton = toolbar.tableSave;
  SpeedButton4 = toolbar.close;

  auto* top = new QHBoxLayout;
  top->addWidget(Bevel1);
  top->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(DiceMemo, 1);

  // Measuring one digit stands for every character because the memo's font has a fixed pitch. With
  // a digit 10 pixels wide and a frame of 1, the width is 760 + 2 + 40 = 802 pixels.
  const int reportWidth =
      DiceMemo->fontMetrics().horizontalAdvance(QString(DiceReportColumns, QLatin1Char('0'))) +
      DiceMemo->frameWidth() * 2 + 40;
  FitOnScreen(this, QSize(reportWidth, DiceWindowHeight));
}

void DiceCountWindow::ShowDiceCounts(const DiceCountRequest& asked) {
  Load(asked);
  exec();
}

// The order matters: the rows are counted from the stored request and the lines are written from
// both, so report, exported table and announcement describe the same event.
void DiceCountWindow::Load(const DiceCountRequest& asked) {
  request = asked;
  rows = CountForEveryDiceCount(request.event);
  lines = DiceCountReportLines(request, rows);
  ShowLines(DiceMemo, lines);
}

void DiceCountWindow::FormActivate() {
  DiceMemo->setFocus();
  // The answer is taken from the report's lines, which ShowDiceCounts has filled before exec.
  Announce(this, DiceCountAnswer(lines));
}

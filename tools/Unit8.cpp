// The simulation window.
#include "tools/Unit8.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <string>

#include "engine/Simulation.h"
#include "output/ReportOutput.h"
#include "output/ReportToolbar.h"
#include "reports/ReportTables.h"
#include "tools/ReportCharts.h"
#include "widgets/ChartPanel.h"
#include "widgets/Command.h"
#include "widgets/CommandGate.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/Fonts.h"
#include "widgets/Icons.h"
#include "widgets/Messages.h"
#include "widgets/Seam.h"
#include "widgets/ToolButtons.h"
#include "widgets/Zoom.h"

namespace {

constexpr int CountLength = 4;
// The report's width, wide enough for an interval line, and the chart's beside it.
constexpr int ReportWidth = 420;
constexpr int ChartWidth = 520;
constexpr int WindowHeight = 520;

}  // namespace

TForm8::TForm8(Seam& seam)
    : ToolWindow("Form8", QStringLiteral("Udfør kast med terningerne"), seam.Owner()), seam(seam) {
  setFont(CourierNew(16, true));

  // The report is the user's to annotate: editable, and long lines wrap.
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setAccessibleName(QStringLiteral("Simulering"));
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FollowZoom(Memo1);

  Chart = new ChartPanel("Chart", this);
  Panel1 = BuildPanel1();
  const QSize room = seam.Owner()->screen()->availableGeometry().size();
  const ReportAndChart both = PlaceReportAndChart(Memo1, Chart, ReportWidth, room.width(), this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  layout->addWidget(both.splitter, 1);
  FitOnScreen(this, both.Wanted({ReportWidth, WindowHeight}, ChartWidth, MinChartHeight));
  both.ShareWidth(ReportWidth, ChartWidth);
}

QFrame* TForm8::BuildPanel1() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);

  ReportToolbarNames names;
  names.bevel = "Bevel2";
  names.close = "SpeedButton5";
  ReportCommands commands = MemoCommands(seam.Output(), Memo1);
  commands.table = [this] { return SimulationDataTable(seam.State(), tableRuns); };
  const ReportToolbar report = BuildReportToolbar(this, seam.Output(), commands, names);
  Bevel2 = report.bevel;
  SpeedButton1 = report.print;
  SpeedButton2 = report.heading;
  SpeedButton3 = report.copy;
  TableCopyButton = report.tableCopy;
  TableSaveButton = report.tableSave;
  SpeedButton5 = report.close;
  ChartButton = AddChartButton(report, {Chart});

  auto* countRow = new QHBoxLayout;
  Bevel1 = MakeBevel("Bevel1", panel, countRow);
  Label1 = MakeLabel("Label1", QStringLiteral("Antal kast (10..2000):"), Bevel1);
  Edit1 = new FilteredLineEdit(QStringLiteral("0123456789"), CountLength, Bevel1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setFixedWidth(QFontMetrics(font()).horizontalAdvance(QString(CountLength + 1, QChar('0'))) + 12);
  Label1->setBuddy(Edit1);
  SpeedButton4 = MakeCommandButton(
      "SpeedButton4",
      MakeCommand(this, "SpeedButton4", {.name = "Kast terningerne", .icon = ThrowDiceIcon()},
                  [this] { SpeedButton4Click(); }),
      Bevel1);
  countRow->addWidget(Label1);
  countRow->addWidget(Edit1);
  countRow->addWidget(SpeedButton4);

  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(12, 6, 6, 6);
  layout->setSpacing(18);
  layout->addWidget(Bevel2);
  layout->addWidget(Bevel1);
  layout->addStretch(1);

  ConnectCommand(Edit1, &FilteredLineEdit::EnterPressed, this, [this] { Edit1KeyPress(); });
  return panel;
}

void TForm8::FormActivate() {
  Memo1->clear();
  tableRuns.clear();
  runs = StartSimulationChart(seam.State());
  Chart->Draw([data = runs](QChart* chart) { ShowSimulationChart(chart, data); });
  Edit1->setFocus();
}

// Enter runs the count when one is typed; the field itself admits only backspace and digits.
void TForm8::Edit1KeyPress() {
  if (IsGiven(Edit1->text().toStdString())) RunTypedCount();
}

void TForm8::SpeedButton4Click() { RunTypedCount(); }

void TForm8::RunTypedCount() {
  AppState& s = seam.State();
  const std::string text = Edit1->text().toStdString();
  const ThrowCountCheck check = ReadThrowCount(s, text);
  if (check != ThrowCountCheck::Accepted) {
    ShowMessage(this, "Ups", ThrowCountMessage(check));
    if (check == ThrowCountCheck::NotANumber) Edit1->setFocus();
    return;
  }
  const SimulationRun run = SimulateThrows(s, text);
  for (const std::string& line : run.Lines) Memo1->appendPlainText(QString::fromStdString(line));
  AddSimulationRun(runs, run);
  tableRuns.push_back(run);
  Chart->Draw([data = runs](QChart* chart) { ShowSimulationChart(chart, data); });
}

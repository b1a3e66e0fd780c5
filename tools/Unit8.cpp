// The simulation window.
#include "tools/Unit8.h"

#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSlider>
#include <QSplitter>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Simulation.h"
#include "output/ReportOutput.h"
#include "output/ReportToolbar.h"
#include "reports/ReportTables.h"
#include "tools/ThrowPicture.h"
#include "widgets/ChartPanel.h"
#include "widgets/Command.h"
#include "widgets/CommandGate.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/FlowLayout.h"
#include "widgets/Fonts.h"
#include "widgets/Icons.h"
#include "widgets/Messages.h"
#include "widgets/ReportAndChart.h"
#include "widgets/ReportCharts.h"
#include "widgets/Seam.h"
#include "widgets/ToolButtons.h"
#include "widgets/Zoom.h"

namespace {

constexpr int CountLength = 4;
constexpr int StartValueLength = 10;  // 4294967295
// The report's width, wide enough for an interval line, and the charts' beside it.
constexpr int ReportWidth = 420;
constexpr int RunsChartWidth = 520;
constexpr int WindowHeight = 560;

// A speed of the slider: a throw every interval milliseconds, or several when one a frame would
// be too slow. "straks" throws the whole run at once.
struct Speed {
  const char* text;
  int interval;
  int throwsPerTick;
};
constexpr Speed Speeds[] = {{"2 kast/s", 500, 1},  {"5 kast/s", 200, 1},  {"20 kast/s", 50, 1},
                            {"100 kast/s", 20, 2}, {"500 kast/s", 16, 8}, {"straks", 0, 0}};
static_assert(std::size(Speeds) == TForm8::AtOnce + 1);

const Speed& SpeedAt(int place) {
  return Speeds[static_cast<size_t>(std::clamp(place, TForm8::SlowestSpeed, TForm8::AtOnce))];
}

// While a run plays, the running chart is drawn at most this often, in milliseconds.
constexpr int ChartInterval = 50;
// The band values of n worked out in one pass of the event loop.
constexpr int32_t BandsAPass = 120;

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

  Charts = new QSplitter(Qt::Vertical, this);
  Charts->setObjectName(QStringLiteral("Charts"));
  Charts->setChildrenCollapsible(false);
  RunningChart = new ChartPanel("RunningChart", Charts);
  Chart = new ChartPanel("Chart", Charts);
  Charts->addWidget(RunningChart);
  Charts->addWidget(Chart);
  // Each chart a fair share of the height, the lower one's intervals readable too.
  Charts->setStretchFactor(0, 1);
  Charts->setStretchFactor(1, 1);
  ShareOnFirstResize(Charts, {50, 50});

  Panel1 = BuildPanel1();
  const QSize room = seam.Owner()->screen()->availableGeometry().size();
  const ReportAndChart both = PlaceReportAndChart(Memo1, Charts, ReportWidth, room.width(), this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  layout->addWidget(both.splitter, 1);
  FitOnScreen(this, both.Wanted({ReportWidth, WindowHeight}, RunsChartWidth, 2 * MinChartHeight));
  both.ShareWidth(ReportWidth, RunsChartWidth);

  PlayTimer.setObjectName(QStringLiteral("PlayTimer"));
  connect(&PlayTimer, &QTimer::timeout, this, &TForm8::PlayTick);
  chartTimer.setSingleShot(true);
  chartTimer.setInterval(0);
  connect(&chartTimer, &QTimer::timeout, this, [this] {
    RunningChart->DrawAtOnce([data = running](QChart* chart) { ShowRunningChart(chart, data); });
  });
  bandTimer.setSingleShot(true);
  bandTimer.setInterval(0);
  connect(&bandTimer, &QTimer::timeout, this, [this] {
    if (ExtendBands(running, BandsAPass)) {
      DrawRunningChart();
    } else {
      bandTimer.start();
    }
  });
}

TForm8::~TForm8() = default;

QFrame* TForm8::BuildPanel1() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);

  ReportToolbarNames names;
  names.bevel = "Bevel2";
  names.close = "SpeedButton5";
  // Print, preview, copy and the table take the report as it stands when the run that plays is
  // finished.
  ReportCommands commands = ResultLinesCommands(seam.Output(), [this] {
    FinishPlaying();
    CopyMemoToResultLines(seam.State(), *Memo1);
  });
  commands.table = [this] {
    FinishPlaying();
    return SimulationDataTable(seam.State(), tableRuns);
  };
  const ReportToolbar report = BuildReportToolbar(this, seam.Output(), commands, names);
  Bevel2 = report.bevel;
  SpeedButton1 = report.print;
  SpeedButton2 = report.heading;
  SpeedButton3 = report.copy;
  TableCopyButton = report.tableCopy;
  TableSaveButton = report.tableSave;
  SpeedButton5 = report.close;
  ChartButton = AddChartButton(report, {Charts});
  // The toolbar first among the panel's children: F6 comes to its first button, print.
  Bevel2->setParent(panel);

  auto* countRow = new QHBoxLayout;
  Bevel1 = MakeBevel("Bevel1", panel, countRow);
  Label1 = MakeLabel("Label1", QStringLiteral("Antal kast (10..2000):"), Bevel1);
  Edit1 = new FilteredLineEdit(QStringLiteral("0123456789"), CountLength, Bevel1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  SetWidthInCharacters(Edit1, CountLength + 1, 12);
  Label1->setBuddy(Edit1);
  SpeedButton4 = MakeCommandButton(
      "SpeedButton4",
      MakeCommand(this, "SpeedButton4", {.name = "Kast terningerne", .icon = ThrowDiceIcon()},
                  [this] { SpeedButton4Click(); }),
      Bevel1);
  countRow->addWidget(Label1);
  countRow->addWidget(Edit1);
  countRow->addWidget(SpeedButton4);

  Bevel3 = BuildBevel3(panel);
  Dice = new ThrowPicture("Dice", panel);
  // In rows that wrap where the window is narrow or the text large.
  auto* layout = new FlowLayout(panel, 18);
  layout->setContentsMargins(12, 6, 6, 6);
  for (QWidget* part : std::initializer_list<QWidget*>{Bevel2, Bevel1, Bevel3, Dice}) layout->addWidget(part);

  ConnectCommand(Edit1, &FilteredLineEdit::EnterPressed, this, [this] { Edit1KeyPress(); });
  ConnectCommand(SeedEdit, &FilteredLineEdit::EnterPressed, this, [this] { Edit1KeyPress(); });
  setTabOrder(Edit1, SeedEdit);
  setTabOrder(SeedEdit, SpeedSlider);
  setTabOrder(SpeedSlider, PauseButton);
  return panel;
}

// The start value, the speed and the pause of a run that plays.
QFrame* TForm8::BuildBevel3(QWidget* parent) {
  auto* row = new FlowLayout(nullptr);
  QFrame* bevel = MakeBevel("Bevel3", parent, row);
  SeedLabel = MakeLabel("SeedLabel", QStringLiteral("Startværdi:"), bevel);
  SeedEdit = new FilteredLineEdit(QStringLiteral("0123456789"), StartValueLength, bevel);
  SeedEdit->setObjectName(QStringLiteral("SeedEdit"));
  SeedEdit->setAccessibleName(QStringLiteral("Startværdi"));
  SeedEdit->setToolTip(QStringLiteral("Tom: kastene fortsætter. Et tal: hver kørsel starter fra dette tal"));
  SeedEdit->setAccessibleDescription(SeedEdit->toolTip());
  SetWidthInCharacters(SeedEdit, StartValueLength, 10);
  SeedLabel->setBuddy(SeedEdit);

  SpeedLabel = MakeLabel("SpeedLabel", QStringLiteral("Fart:"), bevel);
  SpeedSlider = new QSlider(Qt::Horizontal, bevel);
  SpeedSlider->setObjectName(QStringLiteral("SpeedSlider"));
  SpeedSlider->setAccessibleName(QStringLiteral("Fart"));
  SpeedSlider->setRange(SlowestSpeed, AtOnce);
  SpeedSlider->setPageStep(1);
  SpeedSlider->setTickPosition(QSlider::TicksBelow);
  SpeedSlider->setFocusPolicy(Qt::StrongFocus);
  SpeedSlider->setValue(AtOnce);
  SetWidthInCharacters(SpeedSlider, 0, 110);
  SpeedLabel->setBuddy(SpeedSlider);
  SpeedText = MakeLabel("SpeedText", QString(), bevel);
  SetWidthInCharacters(SpeedText, 10, 0, WidthKind::Least);  // "500 kast/s"
  connect(SpeedSlider, &QSlider::valueChanged, this, &TForm8::SpeedChanged);

  QAction* pause = MakeCommand(this, "PauseButton", {.text = "Pause", .hint = "Stop kastene et øjeblik"},
                               [this] { PauseClick(); });
  PauseButton = MakeTextCommandButton("PauseButton", pause, bevel);
  PauseButton->setAccessibleName(QStringLiteral("Pause"));
  PauseButton->setFocusPolicy(Qt::StrongFocus);
  pause->setEnabled(false);

  // The start value and the speed with their labels, and the pause, wrapping where the text is large.
  row->addWidget(KeptTogether(bevel, {SeedLabel, SeedEdit}));
  row->addWidget(KeptTogether(bevel, {SpeedLabel, SpeedSlider, SpeedText}));
  row->addWidget(PauseButton);
  SpeedChanged(SpeedSlider->value());
  return bevel;
}

void TForm8::FormActivate() {
  Memo1->clear();
  tableRuns.clear();
  runs = StartSimulationChart(seam.State());
  running = StartRunningChart(seam.State());
  running.Showing = ++showings;
  Dice->Show({});
  DrawCharts();
  Edit1->setFocus();
}

// Closing the window finishes a run that plays, so the counts and the generator are those of the
// whole run, as when it is thrown at once.
void TForm8::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) {
    FinishPlaying();
    bandTimer.stop();
    chartTimer.stop();
  }
  ToolWindow::hideEvent(event);
}

// Enter runs the count when one is typed; the field itself admits only backspace and digits.
void TForm8::Edit1KeyPress() {
  if (IsGiven(Edit1->text().toStdString())) RunTypedCount();
}

void TForm8::SpeedButton4Click() { RunTypedCount(); }

void TForm8::RunTypedCount() {
  FinishPlaying();
  AppState& s = seam.State();
  const std::string text = Edit1->text().toStdString();
  const ThrowCountCheck check = ReadThrowCount(s, text);
  if (check != ThrowCountCheck::Accepted) {
    ShowMessage(this, "Ups", ThrowCountMessage(check));
    if (check == ThrowCountCheck::NotANumber) Edit1->setFocus();
    return;
  }
  const StartValue start = ReadStartValue(SeedEdit->text().toStdString());
  if (start.Check == StartValueCheck::Refused) {
    ShowMessage(this, "Ups", StartValueRefusedText);
    SeedEdit->setFocus();
    return;
  }
  if (start.Check == StartValueCheck::Accepted) s.RandomState = start.Value;

  auto steps = std::make_unique<SimulationSteps>(s, text);
  if (steps->Refused()) return;
  BeginRunningRun(running, steps->Throws());
  const Speed& speed = SpeedAt(SpeedSlider->value());
  if (speed.throwsPerTick == 0) {
    ShowRun(steps->Finish(), false);
    return;
  }
  // The run plays: its block grows at the end of the report, which waits for the user's notes
  // until the run is over.
  playing = std::move(steps);
  paused = false;
  Memo1->setReadOnly(true);
  Memo1->document()->setUndoRedoEnabled(false);
  Memo1->moveCursor(QTextCursor::End);
  liveFrom = Memo1->document()->characterCount() - 1;
  ShowPlayingLines();
  SetCommandEnabled(PauseButton, true);
  PauseButton->defaultAction()->setText(QStringLiteral("Pause"));
  PauseButton->setAccessibleName(QStringLiteral("Pause"));
  UpdateRunningRun(running, playing->Running());
  DrawRunningChart();
  sinceDrawn.start();
  ExtendBandsLater();
  PlayTimer.start(speed.interval);
}

void TForm8::SpeedChanged(int place) {
  const Speed& speed = SpeedAt(place);
  SpeedText->setText(QString::fromUtf8(speed.text));
  SpeedSlider->setAccessibleDescription(QString::fromUtf8(speed.text));
  if (!playing) return;
  if (speed.throwsPerTick == 0) {
    FinishPlaying();
  } else {
    PlayTimer.setInterval(speed.interval);
  }
}

void TForm8::PauseClick() {
  if (!playing) return;
  paused = !paused;
  const QString text = paused ? QStringLiteral("Fortsæt") : QStringLiteral("Pause");
  PauseButton->defaultAction()->setText(text);
  PauseButton->setAccessibleName(text);
  if (paused) {
    PlayTimer.stop();
  } else {
    PlayTimer.start(SpeedAt(SpeedSlider->value()).interval);
  }
}

void TForm8::PlayTick() {
  if (!playing || paused) {
    PlayTimer.stop();
    return;
  }
  playing->Step(std::max(1, SpeedAt(SpeedSlider->value()).throwsPerTick));
  ShowThrow();
  if (playing->Done()) {
    FinishPlaying();
    return;
  }
  ShowPlayingLines();
  UpdateRunningRun(running, playing->Running());
  if (sinceDrawn.hasExpired(ChartInterval)) {
    DrawRunningChart();
    sinceDrawn.start();
  }
}

void TForm8::FinishPlaying() {
  if (!playing) return;
  PlayTimer.stop();
  const std::unique_ptr<SimulationSteps> steps = std::move(playing);
  paused = false;
  const SimulationRun run = steps->Finish();
  // The growing block gives way to the run's block, as a run thrown at once writes it.
  QTextCursor cursor(Memo1->document());
  cursor.setPosition(std::clamp(liveFrom, 0, Memo1->document()->characterCount() - 1));
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  Memo1->setReadOnly(false);
  Memo1->document()->setUndoRedoEnabled(true);
  SetCommandEnabled(PauseButton, false);
  PauseButton->defaultAction()->setText(QStringLiteral("Pause"));
  PauseButton->setAccessibleName(QStringLiteral("Pause"));
  ShowRun(run, true);
}

void TForm8::ShowRun(const SimulationRun& run, bool played) {
  for (const std::string& line : run.Lines) Memo1->appendPlainText(QString::fromStdString(line));
  AddSimulationRun(runs, run);
  tableRuns.push_back(run);
  UpdateRunningRun(running, run.Running);
  ShowThrow();
  // A run that played ends in the picture the user watched; one thrown at once is drawn after the
  // report shows it.
  if (played) {
    DrawRunningChart();
    Chart->Draw([data = runs](QChart* chart) { ShowSimulationChart(chart, data); });
  } else {
    DrawCharts();
  }
  ExtendBandsLater();
}

void TForm8::ShowPlayingLines() {
  QTextCursor cursor(Memo1->document());
  cursor.setPosition(std::clamp(liveFrom, 0, Memo1->document()->characterCount() - 1));
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  for (const std::string& line : playing->PlayingLines())
    Memo1->appendPlainText(QString::fromStdString(line));
}

void TForm8::ShowThrow() {
  const AppState& s = seam.State();
  std::vector<int> pips;
  for (int d = 1; d <= std::min(s.DiceCount, MaxDice); ++d) pips.push_back(s.Throw[static_cast<size_t>(d)]);
  Dice->Show(pips);
}

void TForm8::DrawCharts() {
  chartTimer.stop();
  RunningChart->Draw([data = running](QChart* chart) { ShowRunningChart(chart, data); });
  Chart->Draw([data = runs](QChart* chart) { ShowSimulationChart(chart, data); });
}

// The running chart is drawn in a pass of the event loop of its own, after the throws and the
// report of the pass that asked for it.
void TForm8::DrawRunningChart() {
  if (!chartTimer.isActive()) chartTimer.start();
}

void TForm8::ExtendBandsLater() {
  if (!bandTimer.isActive()) bandTimer.start();
}

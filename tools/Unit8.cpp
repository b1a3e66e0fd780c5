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
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/CrossTable.h"
#include "engine/Guess.h"
#include "engine/Simulation.h"
#include "output/ReportOutput.h"
#include "output/ReportToolbar.h"
#include "reports/Answers.h"
#include "reports/CrossTableReport.h"
#include "reports/GuessReport.h"
#include "reports/ReportTables.h"
#include "reports/SimulationReport.h"
#include "tools/PlayedRun.h"
#include "tools/RunningChartDrawer.h"
#include "tools/ThrowPicture.h"
#include "widgets/Accessibility.h"
#include "widgets/Announcer.h"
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
#include "widgets/ReportMemo.h"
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

}  // namespace

TForm8::TForm8(Seam& seam)
    : ToolWindow("Form8", QStringLiteral("Udfør kast med terningerne"), seam.Owner()), seam(seam) {
  setFont(CourierNew(16, true));
  SetMessageCaption(this, ToolUps);  // the shared parts' messages too, as this window's own

  // The report is the user's to annotate: editable, and long lines wrap.
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setAccessibleName(QStringLiteral("Simulering"));
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setTabChangesFocus(true);  // Tab goes on to the next control; a note takes no tab character
  FollowZoom(Memo1);
  CrossMemo = MakeReportMemo(QStringLiteral("CrossMemo"), font(), this);
  CrossMemo->setAccessibleName(QStringLiteral("Krydstabel over kastene"));
  // A column of its own, not a splitter: the report stays the first memo of the window.
  ReportColumn = new QWidget(this);
  ReportColumn->setObjectName(QStringLiteral("ReportColumn"));
  auto* column = new QVBoxLayout(ReportColumn);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(Memo1, 3);
  column->addWidget(CrossMemo, 2);
  CrossMemo->hide();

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
  const ReportAndChart both = PlaceReportAndChart(ReportColumn, Charts, ReportWidth, room.width(), this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  layout->addWidget(both.splitter, 1);
  FitOnScreen(this, both.Wanted({ReportWidth, WindowHeight}, RunsChartWidth, 2 * MinChartHeight));
  both.ShareWidth(ReportWidth, RunsChartWidth);

  playedRun = std::make_unique<PlayedRun>(Memo1, PauseButton);
  connect(&playedRun->Timer, &QTimer::timeout, this, &TForm8::PlayTick);
  runningChart = std::make_unique<RunningChartDrawer>(RunningChart, running);
}

TForm8::~TForm8() = default;

bool TForm8::Playing() const { return playedRun && playedRun->Playing(); }

bool TForm8::Paused() const { return playedRun && playedRun->Paused(); }

QTimer& TForm8::PlayTimer() { return playedRun->Timer; }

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
  CrossButton = AddToggleButton(report, "CrossButton",
                                {.text = "Krydstabel",
                                 .hint = "Vis eller skjul krydstabellen over kastene",
                                 .icon = CrossTableIcon(),
                                 .key = CrossTableShortcut},
                                [this](bool) { ShowCross(); });
  CrossButton->defaultAction()->setChecked(false);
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
  BuildGuessRow(panel);
  for (QWidget* part : std::initializer_list<QWidget*>{Bevel2, Bevel1, Bevel3, Dice, Guess.frame})
    layout->addWidget(part);

  ConnectCommand(Edit1, &FilteredLineEdit::EnterPressed, this, [this] { Edit1KeyPress(); });
  ConnectCommand(SeedEdit, &FilteredLineEdit::EnterPressed, this, [this] { Edit1KeyPress(); });
  ConnectCommand(Guess.field, &FilteredLineEdit::EnterPressed, this, [this] { Edit1KeyPress(); });
  // A start value pasted longer than the field holds is refused as a typed one too large is.
  ConnectCommand(SeedEdit, &FilteredLineEdit::TooLong, this, [this] {
    ShowMessage(this, "Ups", StartValueRefusedText);
    SeedEdit->setFocus();
  });
  setTabOrder(Edit1, Guess.field);  // a hidden guess field is passed by
  setTabOrder(Guess.field, SeedEdit);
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
  SeedEdit->setToolTip(
      QStringLiteral("Tomt felt: talrækken fortsætter fra forrige kørsel. Et tal: hver kørsel begynder "
                     "forfra ved dette tal."));
  SeedEdit->setAccessibleDescription(SeedEdit->toolTip());
  SetWidthInCharacters(SeedEdit, StartValueLength, 10);
  SeedLabel->setBuddy(SeedEdit);

  SpeedLabel = MakeLabel("SpeedLabel", QStringLiteral("Hastighed:"), bevel);
  // A screen reader is told each speed in words: "5 kast i sekundet".
  QStringList spoken;
  for (const Speed& speed : Speeds) {
    spoken.append(
        QString::fromUtf8(speed.text).replace(QStringLiteral("kast/s"), QStringLiteral("kast i sekundet")));
  }
  SpeedSlider = new SpokenSlider(spoken, Qt::Horizontal, bevel);
  SpeedSlider->setObjectName(QStringLiteral("SpeedSlider"));
  SpeedSlider->setAccessibleName(QStringLiteral("Hastighed"));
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

  QAction* pause = MakeCommand(this, "PauseButton", {.text = "Pause", .hint = "Sæt kastene på pause"},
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

// The guess under the count and the speed; Enter in it runs the count as Enter in the count does.
void TForm8::BuildGuessRow(QWidget* parent) {
  Guess = MakeGuessRow(
      parent, QStringLiteral("0123456789"), CountLength,
      QStringLiteral("Gæt først: hvor mange gange tror du, hændelsen indtræffer? Tomt felt: intet gæt."));
  Guess.frame->setFrameStyle(QFrame::NoFrame);
  Guess.frame->layout()->setContentsMargins(0, 0, 0, 0);
}

void TForm8::FormActivate() {
  Memo1->clear();
  tableRuns.clear();
  runs = StartSimulationChart(seam.State());
  running = StartRunningChart(seam.State());
  running.Showing = ++showings;
  Dice->Show({});
  DrawCharts();
  runGuess.reset();
  const AppState& s = seam.State();
  if (s.GuessFirst) {
    const bool two = s.EventMode != EventModes::OneEvent;
    Guess.Ask(two ? QStringLiteral("Hvor mange gange indtræffer A*B i kørslen?")
                  : QStringLiteral("Hvor mange gange indtræffer hændelsen i kørslen?"),
              two ? QStringLiteral("antal forekomster af A*B") : QStringLiteral("antal forekomster"));
    Guess.unit->setText(QStringLiteral("gange"));
  }
  Guess.field->clear();
  Guess.frame->setVisible(s.GuessFirst);
  const bool twoEvents = s.EventMode == EventModes::TwoEvents;
  exactCross = twoEvents ? CountCrossTable({s.DiceCount, s.EventA, s.EventB}) : CrossCounts{};
  CrossButton->setVisible(twoEvents);
  CrossButton->defaultAction()->setEnabled(twoEvents);
  ShowCross();
  Edit1->setFocus();
}

void TForm8::ShowCross() {
  const bool shown = seam.State().EventMode == EventModes::TwoEvents && CrossButton->isChecked();
  ShowLines(CrossMemo, SimulatedCrossLines(CrossOfRuns(tableRuns), exactCross));
  CrossMemo->setVisible(shown);
}

// Closing the window finishes a run that plays, so the counts and the generator are those of the
// whole run, as when it is thrown at once.
void TForm8::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) {
    FinishPlaying();
    runningChart->Stop();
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
    ShowMessage(this, ToolUps, ThrowCountMessage(check));
    if (check == ThrowCountCheck::NotANumber) Edit1->setFocus();
    return;
  }
  const StartValue start = ReadStartValue(SeedEdit->text().toStdString());
  if (start.Check == StartValueCheck::Refused) {
    ShowMessage(this, ToolUps, StartValueRefusedText);
    SeedEdit->setFocus();
    return;
  }
  if (!TakeRunGuess(s.SimThrowCount)) return;
  if (start.Check == StartValueCheck::Accepted) s.RandomState = start.Value;

  auto steps = std::make_unique<SimulationSteps>(s);
  if (steps->Refused()) return;
  BeginRunningRun(running, steps->Throws());
  if (runGuess) GuessRunningRun(running, *runGuess);
  const Speed& speed = SpeedAt(SpeedSlider->value());
  if (speed.throwsPerTick == 0) {
    ShowRun(steps->Finish(), text, false);
    return;
  }
  // The run plays: its block grows at the end of the report, which waits for the user's notes
  // until the run is over.
  playedRun->Start(std::move(steps), text, speed.interval, speed.throwsPerTick, s.CombinedEvent);
  UpdateRunningRun(running, playedRun->Steps().Running());
  runningChart->DrawSoon();
  runningChart->ExtendBandsSoon();
}

void TForm8::SpeedChanged(int place) {
  const Speed& speed = SpeedAt(place);
  SpeedText->setText(QString::fromUtf8(speed.text));
  SpeedSlider->setAccessibleDescription(QString::fromUtf8(speed.text));
  if (!Playing()) return;
  if (speed.throwsPerTick == 0) {
    FinishPlaying();
  } else {
    playedRun->SetPace(speed.interval, speed.throwsPerTick);
  }
}

void TForm8::PauseClick() { playedRun->TogglePause(); }

void TForm8::PlayTick() {
  if (!playedRun->Step()) return;
  ShowThrow();
  if (playedRun->Steps().Done()) {
    FinishPlaying();
    return;
  }
  playedRun->ShowBlock(seam.State().CombinedEvent);
  UpdateRunningRun(running, playedRun->Steps().Running());
  if (playedRun->ChartDue()) runningChart->DrawSoon();
}

void TForm8::FinishPlaying() {
  if (!playedRun) return;
  if (const std::optional<PlayedRun::Finished> finished = playedRun->Finish())
    ShowRun(finished->run, finished->countText, true);
}

void TForm8::ShowRun(const SimulationRun& run, const std::string& countText, bool played) {
  const std::vector<std::string> block =
      WithGuessLines(SimulationBlock(run, countText, seam.State().CombinedEvent), RunGuessLines(run));
  for (const std::string& line : block) Memo1->appendPlainText(QString::fromStdString(line));
  AddSimulationRun(runs, run);
  tableRuns.push_back(run);
  ShowCross();
  UpdateRunningRun(running, run.Running);
  ShowThrow();
  // A run that played ends in the picture the user watched; one thrown at once is drawn after the
  // report shows it.
  if (played) {
    runningChart->DrawSoon();
    Chart->Draw([data = runs](QChart* chart) { ShowSimulationChart(chart, data); });
  } else {
    DrawCharts();
  }
  runningChart->ExtendBandsSoon();
  Announce(this, SpokenLines(block));
}

void TForm8::ShowThrow() {
  const AppState& s = seam.State();
  std::vector<int> pips;
  for (int d = 1; d <= std::min(s.DiceCount, MaxDice); ++d) pips.push_back(s.Throw[static_cast<size_t>(d)]);
  Dice->Show(pips);
}

void TForm8::DrawCharts() {
  runningChart->Draw();
  Chart->Draw([data = runs](QChart* chart) { ShowSimulationChart(chart, data); });
}

bool TForm8::TakeRunGuess(int32_t throws) {
  runGuess.reset();
  const std::string text = Guess.field->text().trimmed().toStdString();
  if (!seam.State().GuessFirst || Guess.frame->isHidden() || text.empty()) return true;
  const CountGuessReading read = ReadCountGuess(text, 0, throws);
  if (read.Check != GuessCheck::Accepted) {
    ShowMessage(this, ToolUps, SimulationGuessRefusedText(throws));
    Guess.field->setFocus();
    return false;
  }
  // The guess goes with its run; the field is free for the next one.
  runGuess = read.Value;
  Guess.field->clear();
  return true;
}

LineList TForm8::RunGuessLines(const SimulationRun& run) {
  if (!runGuess || run.Throws <= 0 || run.Counts.empty()) return {};
  const int32_t guess = *runGuess;
  runGuess.reset();
  // The count guessed is the last: the one event's, or A*B's.
  const SimulatedCount& count = run.Counts.back();
  AppState& s = seam.State();
  const SimulationJudgement judged =
      JudgeSimulationGuess(guess, run.Throws, ReportedFraction(s, count.Which), count.Interval);
  if (judged.Outcome) CountGuess(s.Guesses, *judged.Outcome);
  return SimulationGuessLines(judged, count.Which == IntervalCountAB ? "A*B" : "");
}

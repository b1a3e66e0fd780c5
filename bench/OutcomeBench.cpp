// Benchmarks of the outcome window's listing: every combination behind a count with six dice, the
// worst case (all 462 combinations listed, patterns tested on each), with its report lines. The
// window shows it within one frame when it stays well under a millisecond. And the window itself
// showing those 462 combinations as dice pictures: the longest pass of the event loop from the
// click on "Vis som terninger" to the pictures on the screen, which must stay within a frame.
// Beside them the windows of the same family: the cross table of two six-dice events with
// patterns, and one event with a pattern for 1 to 6 dice, each with its report lines.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTextEdit>
#include <algorithm>
#include <memory>

#include "app/Program.h"
#include "bench/ProgramMain.h"
#include "engine/CrossTable.h"
#include "engine/DiceCountTable.h"
#include "engine/Distribution.h"
#include "engine/OutcomeList.h"
#include "engine/ValueLists.h"
#include "reports/CrossTableReport.h"
#include "reports/DiceCountReport.h"
#include "reports/OutcomeReport.h"
#include "tools/OutcomeWindow.h"

namespace {

std::unique_ptr<Program> program;

EventSpec Event(const char* pattern, const char* sum, const char* min) {
  EventSpec e;
  e.PatternText = pattern;
  e.SumText = sum;
  e.MinText = min;
  ParseEventLists(e);
  return e;
}

// Two events with patterns on six dice whose four parts take in all 462 combinations.
OutcomeRequest TwoSixDiceEvents() {
  OutcomeRequest request;
  request.source = OutcomeSource::TwoEvents;
  request.dice = 6;
  request.event = Event("aabb0/ab-66", "", "");
  request.eventB = Event("6-5", "15..25", "");
  return request;
}

void List(benchmark::State& state, const OutcomeRequest& request, bool neither) {
  for (auto _ : state) {
    const OutcomeListing listing = ListOutcomes(request, neither);
    const LineList lines = OutcomeReportLines(request, listing);
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["rows"] = static_cast<double>(ListOutcomes(request, neither).rows.size());
}

// One event that every throw of six dice meets, with a pattern to test and grouped by shape.
void OneEventEveryCombination(benchmark::State& state) {
  OutcomeRequest request;
  request.dice = 6;
  request.event = Event("a", "", "1..6");
  List(state, request, false);
}
BENCHMARK(OneEventEveryCombination)->Unit(benchmark::kMicrosecond);

// Two events with patterns on six dice, the fourth part listed too: all 462 combinations.
void TwoEventsWithNeither(benchmark::State& state) {
  const OutcomeRequest request = TwoSixDiceEvents();
  List(state, request, true);
}
BENCHMARK(TwoEventsWithNeither)->Unit(benchmark::kMicrosecond);

// The largest row of a distribution table: six dice, pip sum 21.
void DistributionRowSum21(benchmark::State& state) {
  OutcomeRequest request;
  request.source = OutcomeSource::DistributionRow;
  request.dice = 6;
  request.distributionKind = SumDistribution;
  request.value = 21;
  request.distributionTitle = "Øjentalsum-fordeling";
  List(state, request, false);
}
BENCHMARK(DistributionRowSum21)->Unit(benchmark::kMicrosecond);

void CrossTableSixDice(benchmark::State& state) {
  const OutcomeRequest pair = TwoSixDiceEvents();
  const CrossTableRequest request{pair.dice, pair.event, pair.eventB};
  for (auto _ : state) {
    const LineList lines = CrossTableReportLines(request, CountCrossTable(request));
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(CrossTableSixDice)->Unit(benchmark::kMicrosecond);

void DiceCountsWithAPattern(benchmark::State& state) {
  const DiceCountRequest request{6, Event("aab/6-1", "10..", "")};
  for (auto _ : state) {
    const LineList lines = DiceCountReportLines(request, CountForEveryDiceCount(request.event));
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(DiceCountsWithAPattern)->Unit(benchmark::kMicrosecond);

// Notes when a widget first paints after the clock starts.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* widget) { widget->installEventFilter(this); }
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

// The outcome window shows the 462 combinations of two events on six dice, the fourth part too, as
// dice pictures: "Vis som terninger" is ticked, and the event loop runs until the pictures are
// painted, the last of their lines among them. Each time the listing is made anew first, untimed, so
// the pictures are made anew too. The time is the whole way to the painted pictures; longest_turn_ms
// is the longest single pass of the event loop on it, the tick's own pass among them.
void DicePicturesSixDice(benchmark::State& state) {
  const OutcomeRequest request = TwoSixDiceEvents();
  OutcomeWindow* window = program->Outcomes();
  window->NeitherBox->setChecked(true);
  window->show();
  double longestTurn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    window->DiceBox->setChecked(false);
    window->Load(request);
    QCoreApplication::processEvents();
    FirstPaint paint(window->DicePictures->viewport());
    state.ResumeTiming();
    QElapsedTimer turn;
    turn.start();
    window->DiceBox->setChecked(true);
    QCoreApplication::processEvents();
    longestTurn = std::max(longestTurn, static_cast<double>(turn.nsecsElapsed()) / 1e6);
    // Until the last slice of the pictures is written and painted.
    bool written = false;
    while (!written || !paint.painted) {
      written = !window->PicturesPending();
      if (written) paint.painted = false;
      turn.start();
      QCoreApplication::processEvents();
      longestTurn = std::max(longestTurn, static_cast<double>(turn.nsecsElapsed()) / 1e6);
    }
  }
  window->hide();
  state.counters["longest_turn_ms"] = longestTurn;
  state.counters["rows"] = static_cast<double>(ListOutcomes(request, true).rows.size());
}
BENCHMARK(DicePicturesSixDice)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) { return RunProgramBenchmarks(argc, argv, program); }

// The simulation's costliest work: a run of 2000 throws of six dice against two events with pip
// patterns, each event loaded and parsed again for every throw, and the three intervals; the
// simulation window's runs one after another in one showing, which must cost the same however
// many came before; and a run of 2000 throws played at the fastest speed, whose longest pass of
// the event loop says how long the window stops answering while it plays.
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "app/Program.h"
#include "app/Unit1.h"
#include "bench/ProgramMain.h"
#include "engine/Erkl.h"
#include "reports/SimulationReport.h"
#include "tests/TestEvents.h"
#include "tools/Unit8.h"
#include "widgets/ChartPanel.h"
#include "widgets/FilteredLineEdit.h"

namespace {

std::unique_ptr<Program> program;

void Fill(EventSpec& e, const char* pattern, const char* sum) {
  e.PatternText = pattern;
  e.SumText = sum;
  ParseEventLists(e);
}

void TwoEventSimulation(benchmark::State& state) {
  AppState s;
  s.EventMode = EventModes::TwoEvents;
  s.DiceCount = 6;
  Fill(s.EventA, "aabb0/ab-66", "");
  Fill(s.EventB, "6-5", "15..25");
  s.SimThrowCount = 2000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunSimulation(s, "2000"));
  }
  state.counters["A"] = s.CountA;
  state.counters["B"] = s.CountB;
  state.counters["AB"] = s.CountAB;
}
BENCHMARK(TwoEventSimulation)->Unit(benchmark::kMillisecond);

// One run of 2000 throws in the simulation window, from the click up to its report and chart
// drawn, after `before` runs in the same showing (two events, so three series a run).
void SimulationWindowRun(TForm8* f) {
  f->SpeedButton4->click();
  while (f->Chart->DrawingPending()) QCoreApplication::processEvents();
  QCoreApplication::processEvents();  // the paint of the chart drawn
}

void RepeatedRunsInOneShowing(benchmark::State& state) {
  AppState& s = program->state;
  SumSevenAndLowerDieThree(s);
  s.OutcomeCount = 36;
  s.ProbabilityA = 6.0 / 36;
  s.ProbabilityB = 7.0 / 36;
  s.ProbabilityAB = 2.0 / 36;
  TForm8* f = program->Form8();
  f->show();
  f->Edit1->setText(QStringLiteral("2000"));
  QCoreApplication::processEvents();
  for (int64_t run = 0; run < state.range(0); ++run) SimulationWindowRun(f);
  QElapsedTimer clock;
  for (auto _ : state) {
    clock.start();
    SimulationWindowRun(f);
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
  }
  f->hide();
  QCoreApplication::processEvents();
}
BENCHMARK(RepeatedRunsInOneShowing)
    ->ArgName("before")
    ->Arg(0)
    ->Arg(500)
    ->Arg(1000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// A run of 2000 throws of six dice against two events with pip patterns, played at the fastest
// speed short of "straks", from the click to its end with both charts drawn; the time is the whole
// run, which the speed sets, and longest_turn_ms the longest single pass of the event loop in it:
// the throws of a pass, the report's growing block, the running chart with its bands, the end of
// the run with its three intervals.
void PlayedRunAtFullSpeed(benchmark::State& state) {
  AppState& s = program->state;
  s.EventMode = EventModes::TwoEvents;
  s.DiceCount = 6;
  Fill(s.EventA, "aabb0/ab-66", "");
  Fill(s.EventB, "6-5", "15..25");
  // Exact probabilities as a report leaves them, so that the chart draws their lines and bands.
  s.OutcomeCount = 46656;
  s.ProbabilityA = 7776.0 / 46656;
  s.ProbabilityB = 15552.0 / 46656;
  s.ProbabilityAB = 2592.0 / 46656;
  s.FractionTextA = "7776/46656";
  s.FractionTextB = "15552/46656";
  s.FractionTextAB = "2592/46656";
  TForm8* f = program->Form8();
  f->show();
  f->Edit1->setText(QStringLiteral("2000"));
  f->SpeedSlider->setValue(TForm8::AtOnce - 1);
  QCoreApplication::processEvents();
  // A pass of the event loop is the time from its waking to its waiting for the next event; the
  // click that starts the run counts as one.
  double longestTurn = 0;
  int64_t turns = 0;
  QElapsedTimer clock;
  clock.start();
  qint64 awake = -1;
  const auto passEnds = [&clock, &awake, &longestTurn, &turns] {
    if (awake < 0) return;
    longestTurn = std::max(longestTurn, static_cast<double>(clock.nsecsElapsed() - awake) / 1e6);
    ++turns;
    awake = -1;
  };
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  const QMetaObject::Connection woke = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake,
                                                        [&clock, &awake] { awake = clock.nsecsElapsed(); });
  const QMetaObject::Connection blocks =
      QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, passEnds);
  for (auto _ : state) {
    const qint64 start = clock.nsecsElapsed();
    awake = start;
    f->SpeedButton4->click();
    passEnds();
    while (f->Playing() || f->RunningChart->DrawingPending() || f->Chart->DrawingPending()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();  // the paint of the charts drawn last
    passEnds();
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed() - start) / 1e9);
  }
  QObject::disconnect(woke);
  QObject::disconnect(blocks);
  state.counters["longest_turn_ms"] = longestTurn;
  state.counters["turns"] =
      benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kAvgIterations);
  f->SpeedSlider->setValue(TForm8::AtOnce);
  f->hide();
  QCoreApplication::processEvents();
}
BENCHMARK(PlayedRunAtFullSpeed)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char* argv[]) { return RunProgramBenchmarks(argc, argv, program); }

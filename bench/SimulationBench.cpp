// The simulation's costliest work: a run of 2000 throws of six dice against two events with pip
// patterns, each event loaded and parsed again for every throw, and the three intervals; and the
// simulation window's runs one after another in one showing, which must cost the same however
// many came before.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>
#include <memory>

#include "app/Program.h"
#include "app/Unit1.h"
#include "bench/ProgramMain.h"
#include "engine/Erkl.h"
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
  s.EventMode = 2;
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

}  // namespace

int main(int argc, char* argv[]) { return RunProgramBenchmarks(argc, argv, program); }

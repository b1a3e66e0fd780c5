// Benchmarks of the charts beside the reports, which must not hold up the text report: the chart
// data of the six-dice pip sum and its drawing, the distribution window computing six dice with
// its chart, and each chart window's activation with the chart shown, up to its first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChart>
#include <QPushButton>
#include <memory>

#include "app/Program.h"
#include "app/Unit1.h"
#include "engine/ChartData.h"
#include "engine/Distribution.h"
#include "tests/ReportedStates.h"
#include "tools/ReportCharts.h"
#include "tools/Statunit.h"
#include "tools/Unit7.h"
#include "tools/Unit8.h"
#include "tools/Unit9.h"
#include "widgets/FilteredLineEdit.h"

namespace {

std::unique_ptr<Program> program;

AppState SixDicePipSum() {
  AppState s;
  s.DistributionKind = SumDistribution;
  s.DistributionTitle = "Øjentalsum-fordeling";
  ComputeDistribution(s, *DistributionDice::Of(MaxDice));
  return s;
}

void SixDicePipSumChartData(benchmark::State& state) {
  const AppState s = SixDicePipSum();
  for (auto _ : state) {
    DistributionChart chart = BuildDistributionChart(s);
    benchmark::DoNotOptimize(chart.Bars.data());
  }
}
BENCHMARK(SixDicePipSumChartData)->Unit(benchmark::kMicrosecond);

// The same data drawn into a chart: its series and axes made anew.
void SixDicePipSumChartDrawn(benchmark::State& state) {
  const DistributionChart data = BuildDistributionChart(SixDicePipSum());
  QChart chart;
  for (auto _ : state) ShowDistributionChart(&chart, data);
}
BENCHMARK(SixDicePipSumChartDrawn)->Unit(benchmark::kMicrosecond);

// The chart of twenty two-event runs, as the simulation window draws it after the twentieth.
void TwentyTwoEventRunsDrawn(benchmark::State& state) {
  AppState s;
  SumSevenAndLowerDieThree(s);
  SimulationChart data = StartSimulationChart(s);
  for (int run = 0; run < 20; ++run) {
    ReadThrowCount(s, "200");
    AddSimulationRun(data, SimulateThrows(s, "200"));
  }
  QChart chart;
  for (auto _ : state) ShowSimulationChart(&chart, data);
}
BENCHMARK(TwentyTwoEventRunsDrawn)->Unit(benchmark::kMicrosecond);

// The distribution window computes six dice: the table, the chart, and the paint that shows both.
void DistributionWindowSixDice(benchmark::State& state) {
  AppState& s = program->state;
  s.DistributionKind = SumDistribution;
  s.DistributionTitle = "Øjentalsum-fordeling";
  TForm9* form9 = program->form9;
  form9->show();
  form9->Edit1->setText("6");
  QCoreApplication::processEvents();
  for (auto _ : state) {
    form9->BitBtn1->click();
    QCoreApplication::processEvents();
  }
  form9->hide();
}
BENCHMARK(DistributionWindowSixDice)->Unit(benchmark::kMillisecond)->UseRealTime();

// Shows window (its activation builds the report and the chart) up to its first paint; the
// hiding between the showings is not timed.
void Activation(benchmark::State& state, QWidget* window) {
  for (auto _ : state) {
    window->show();
    QCoreApplication::processEvents();
    state.PauseTiming();
    window->hide();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

void OneEventWaitingActivation(benchmark::State& state) {
  LowerDieThreeReported(program->state);
  Activation(state, program->statForm);
}
BENCHMARK(OneEventWaitingActivation)->Unit(benchmark::kMillisecond)->UseRealTime();

// Three columns with a table each, among them a rare event drawn from every few throws.
void TwoEventWaitingActivation(benchmark::State& state) {
  AppState& s = program->state;
  s.EventMode = 2;
  s.OutcomeCount = 46656;
  s.ProbabilityA = 7776.0 / 46656;
  s.ProbabilityB = 1.0 / 46656;
  s.ProbabilityAB = 1.0 / 46656;
  s.FractionTextA = "7776/46656";
  s.FractionTextB = "1/46656";
  s.FractionTextAB = "     1/46656";
  Activation(state, program->form7);
}
BENCHMARK(TwoEventWaitingActivation)->Unit(benchmark::kMillisecond)->UseRealTime();

void SimulationActivation(benchmark::State& state) {
  LowerDieThreeReported(program->state);
  Activation(state, program->form8);
}
BENCHMARK(SimulationActivation)->Unit(benchmark::kMillisecond)->UseRealTime();

void DistributionActivation(benchmark::State& state) { Activation(state, program->form9); }
BENCHMARK(DistributionActivation)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  program = std::make_unique<Program>();
  program->Start();
  program->form1->Timer1Timer();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  program.reset();
  return 0;
}

// Benchmarks of the charts beside the reports, which must not hold up the text report: the chart
// data of the six-dice pip sum and its drawing, the distribution window computing six dice with
// its chart, and each chart window's activation with the chart shown, timed up to the first paint
// of the report and up to the charts drawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChart>
#include <QElapsedTimer>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/Program.h"
#include "app/Unit1.h"
#include "bench/ProgramMain.h"
#include "engine/ChartData.h"
#include "engine/Distribution.h"
#include "tests/TestEvents.h"
#include "tools/Statunit.h"
#include "tools/Unit7.h"
#include "tools/Unit8.h"
#include "tools/Unit9.h"
#include "widgets/ChartPanel.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/ReportCharts.h"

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
    AddSimulationRun(data, SimulateThrows(s));
  }
  QChart chart;
  for (auto _ : state) ShowSimulationChart(&chart, data);
}
BENCHMARK(TwentyTwoEventRunsDrawn)->Unit(benchmark::kMicrosecond);

// Times a window's work in two steps: up to the first paint of its report (the time shown, which
// the charts must not delay), and up to its charts drawn and painted (the counter with_charts_ms);
// longest_turn_ms is the longest single pass of the event loop in all of it.
class PaintClock : public QObject {
 public:
  explicit PaintClock(QWidget* report) : report(report) { report->installEventFilter(this); }

  void Run(benchmark::State& state, QWidget* window, const std::function<void()>& act,
           const std::function<void()>& undo = {}) {
    const QList<ChartPanel*> charts = window->findChildren<ChartPanel*>();
    double withCharts = 0;
    double longestTurn = 0;
    for (auto _ : state) {
      painted = -1;
      clock.start();
      act();
      // Each pass of the event loop is timed too: the longest is how long the window stops
      // answering the user while the charts are drawn.
      const auto turn = [this, &longestTurn] {
        const qint64 start = clock.nsecsElapsed();
        QCoreApplication::processEvents();
        longestTurn = std::max(longestTurn, static_cast<double>(clock.nsecsElapsed() - start) / 1e6);
      };
      while (painted < 0 || std::any_of(charts.begin(), charts.end(), [](const ChartPanel* c) {
               return c->isVisible() && c->DrawingPending();
             })) {
        turn();
      }
      turn();  // the paint of the charts drawn last
      withCharts += static_cast<double>(clock.nsecsElapsed()) / 1e6;
      state.SetIterationTime(static_cast<double>(painted) / 1e9);
      if (undo) undo();
    }
    state.counters["with_charts_ms"] = benchmark::Counter(withCharts, benchmark::Counter::kAvgIterations);
    state.counters["longest_turn_ms"] = longestTurn;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == report && event->type() == QEvent::Paint && painted < 0) painted = clock.nsecsElapsed();
    return false;
  }

 private:
  QWidget* report;
  QElapsedTimer clock;
  qint64 painted = -1;
};

// The distribution window computes six dice: the table, then its chart. The pip sum and the
// highest pip take turns, so that every chart is drawn anew, as when a pupil changes the question.
void DistributionWindowSixDice(benchmark::State& state) {
  AppState& s = program->state;
  TForm9* form9 = program->Form9();
  form9->show();
  form9->Edit1->setText("6");
  QCoreApplication::processEvents();
  bool sum = false;
  PaintClock(form9->Memo1->viewport()).Run(state, form9, [form9, &s, &sum] {
    sum = !sum;
    s.DistributionKind = sum ? SumDistribution : MaxDistribution;
    s.DistributionTitle = sum ? "Øjentalsum-fordeling" : "Max-fordeling";
    form9->BitBtn1->click();
  });
  form9->hide();
}
BENCHMARK(DistributionWindowSixDice)->Unit(benchmark::kMillisecond)->UseManualTime();

// Shows window, whose activation builds the report and the charts; it is hidden again untimed.
// Before each showing, untimed, vary changes the report's question (first with true, then false,
// and so on), so that the charts are drawn anew each time, as when the report behind them changes.
void Activation(benchmark::State& state, QWidget* window, QPlainTextEdit* report,
                const std::function<void(bool)>& vary) {
  bool first = false;
  PaintClock(report->viewport())
      .Run(
          state, window, [window] { window->show(); },
          [window, &vary, &first] {
            window->hide();
            QCoreApplication::processEvents();
            first = !first;
            vary(first);
          });
}

// Two dice, the lower die 3 (7 of 36) or the same count of 11.
void OneEventWaitingActivation(benchmark::State& state) {
  AppState& s = program->state;
  LowerDieThreeReported(s);
  Activation(state, program->StatForm(), program->StatForm()->Memo1, [&s](bool first) {
    s.EventCount = first ? 11 : 7;
    s.Probability = s.EventCount / 36.0;
  });
}
BENCHMARK(OneEventWaitingActivation)->Unit(benchmark::kMillisecond)->UseManualTime();

// Three columns with a table each, among them a rare event drawn from every few throws.
void TwoEventWaitingActivation(benchmark::State& state) {
  AppState& s = program->state;
  s.EventMode = EventModes::TwoEvents;
  s.OutcomeCount = 46656;
  s.ProbabilityA = 7776.0 / 46656;
  s.ProbabilityB = 1.0 / 46656;
  s.ProbabilityAB = 1.0 / 46656;
  s.FractionTextA = "7776/46656";
  s.FractionTextB = "1/46656";
  s.FractionTextAB = "     1/46656";
  // A and B change: A every sixth throw or every third, B twice as likely or back again.
  Activation(state, program->Form7(), program->Form7()->Memo3, [&s](bool first) {
    s.ProbabilityA = first ? 15552.0 / 46656 : 7776.0 / 46656;
    s.FractionTextA = first ? "15552/46656" : "7776/46656";
    s.ProbabilityB = first ? 2.0 / 46656 : 1.0 / 46656;
    s.FractionTextB = first ? "2/46656" : "1/46656";
  });
}
BENCHMARK(TwoEventWaitingActivation)->Unit(benchmark::kMillisecond)->UseManualTime();

// The simulation window's activation empties its report and chart.
void SimulationActivation(benchmark::State& state) {
  LowerDieThreeReported(program->state);
  Activation(state, program->Form8(), program->Form8()->Memo1, [](bool) {});
}
BENCHMARK(SimulationActivation)->Unit(benchmark::kMillisecond)->UseManualTime();

// The distribution window's activation shows the last table or none.
void DistributionActivation(benchmark::State& state) {
  Activation(state, program->Form9(), program->Form9()->Memo1, [](bool) {});
}
BENCHMARK(DistributionActivation)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char* argv[]) { return RunProgramBenchmarks(argc, argv, program); }

// Benchmarks of a change of the zoom level with every window of the program open, each with its
// report and charts: from 100 % up to 300 % a level at a time, as Ctrl+plus pressed again and again.
// The time is the whole way, each level's windows laid out and charts drawn again before the next;
// longest_turn_ms is the longest single pass of the event loop on it, the key's own passes among
// them, which must stay within a frame.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <memory>

#include "app/Program.h"
#include "bench/ProgramMain.h"
#include "tests/gui/EveryWindow.h"
#include "widgets/ChartPanel.h"
#include "widgets/PassQueue.h"
#include "widgets/Zoom.h"

namespace {

std::unique_ptr<Program> program;

// Whether a chart of the windows still waits for its drawing; one that its window has scrolled out
// of sight waits until it is scrolled to.
bool ChartsPending(const QList<QWidget*>& windows) {
  for (const QWidget* window : windows) {
    for (const ChartPanel* chart : window->findChildren<ChartPanel*>()) {
      if (chart->isVisible() && !chart->visibleRegion().isEmpty() && chart->DrawingPending()) return true;
    }
  }
  return false;
}

// Passes of the event loop until no window waits for its turn at the level, no work for the event
// loop and no chart for its drawing, the longest kept in longest.
void RunUntilSettled(const QList<QWidget*>& windows, double& longest) {
  QElapsedTimer turn;
  for (int idle = 0; idle < 3;) {
    turn.start();
    QCoreApplication::processEvents();
    longest = std::max(longest, static_cast<double>(turn.nsecsElapsed()) / 1e6);
    const bool waiting = ChartsPending(windows) || Zoom::Shared().TurnsPending() || PassQueue::Pending();
    idle = waiting ? 0 : idle + 1;
  }
}

void ZoomUpEveryWindowOpen(benchmark::State& state) {
  const QList<QWidget*> windows = ShowEveryWindow(*program);
  double ignored = 0;
  RunUntilSettled(windows, ignored);
  double longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Zoom::Shared().Reset();
    RunUntilSettled(windows, ignored);
    state.ResumeTiming();
    while (Zoom::Shared().Percent() < 300) {
      QElapsedTimer key;
      key.start();
      Zoom::Shared().In();
      longest = std::max(longest, static_cast<double>(key.nsecsElapsed()) / 1e6);
      RunUntilSettled(windows, longest);
    }
  }
  Zoom::Shared().Reset();
  state.counters["longest_turn_ms"] = longest;
}
BENCHMARK(ZoomUpEveryWindowOpen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) { return RunProgramBenchmarks(argc, argv, program); }

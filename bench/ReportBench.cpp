// Benchmarks of what a user waits for, each beside the floor it is judged against: the two-event
// report with six dice beside three plain walks over the outcomes, the same report with a pip
// pattern that cannot be read, and start-up to the first paint of the main window beside a bare
// main window. After the runs the ratios are printed (from the medians when repeated).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/Startup.h"
#include "app/Unit1.h"
#include "reports/TwoEventReport.h"

extern char** environ;

namespace {

// One plain walk over the outcomes of `dice` dice in odometer order, the last die fastest,
// adding up the pips of every outcome and doing nothing else.
int64_t SumOfAllPips(int dice) {
  std::array<int, MaxDice> pips{};
  pips.fill(1);
  int sum = dice;
  int64_t total = 0;
  for (;;) {
    total += sum;
    int d = dice - 1;
    while (d >= 0 && pips[d] == FaceCount) {
      pips[d] = 1;
      sum -= FaceCount - 1;
      --d;
    }
    if (d < 0) break;
    ++pips[d];
    ++sum;
  }
  return total;
}

// The floor of the two-event report: as many walks over the outcomes as it was once made of.
void FloorThreeWalksSixDice(benchmark::State& state) {
  int dice = MaxDice;
  for (auto _ : state) {
    benchmark::DoNotOptimize(dice);
    int64_t total = 0;
    for (int walk = 0; walk < 3; ++walk) total += SumOfAllPips(dice);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(FloorThreeWalksSixDice)->Unit(benchmark::kMicrosecond);

// The two-event report's state with six dice, all three examples lists bound.
struct SixDiceReport {
  explicit SixDiceReport(const char* patternA) {
    s.EventMode = EventModes::TwoEvents;
    s.DiceCount = MaxDice;
    s.Examples = {nullptr, &a, &b, &ab};
    s.EventA.PatternText = patternA;
    s.EventA.VariationText = "2..4";
    s.EventB.PatternText = "6-5";
    s.EventB.SumText = "15..25";
    s.CombinedA = true;
    s.CombinedB = true;
  }

  void Run(benchmark::State& state) {
    for (auto _ : state) {
      s.RetryFlag = false;  // the dialog clears it before every report
      TwoEventReport report = TwoEventReportLines(s);
      benchmark::DoNotOptimize(report.lines.data());
    }
  }

  AppState s;
  VectorExampleList a, b, ab;
};

void TwoEventReportSixDice(benchmark::State& state) { SixDiceReport("aabb0/ab-66").Run(state); }
BENCHMARK(TwoEventReportSixDice)->Unit(benchmark::kMicrosecond);

// The same report when A's pip pattern cannot be read.
void TwoEventReportSixDiceUnreadable(benchmark::State& state) { SixDiceReport("abcdefg").Run(state); }
BENCHMARK(TwoEventReportSixDiceUnreadable)->Unit(benchmark::kMicrosecond);

// Notes the first paint of any widget of one window: writes the process's processor time so
// far (in nanoseconds) to a pipe and ends the process at once.
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget* window, int pipe) : window(window), pipe(pipe) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window) {
      timespec cpu{};
      clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
      const int64_t nanos = int64_t{cpu.tv_sec} * 1000000000 + cpu.tv_nsec;
      const bool written = write(pipe, &nanos, sizeof nanos) == sizeof nanos;
      std::_Exit(written ? 0 : 1);
    }
    return false;
  }

 private:
  QWidget* window;
  int pipe;
};

// A started process that shows a window: "program" starts as main() does, "bare" shows a main
// window with one menu bar and nothing else, as large as the program's.
int FirstPaintChild(int argc, char* argv[], const std::string& kind, int pipe) {
  QApplication application(argc, argv);
  std::unique_ptr<Program> program;
  std::unique_ptr<QMainWindow> bare;
  QWidget* window = nullptr;
  if (kind == "program") {
    PrepareApplication(application);
    program = std::make_unique<Program>(ToolWindows::AfterFirstPaint);
    window = program->Form1();
  } else {
    bare = std::make_unique<QMainWindow>();
    bare->menuBar()->addMenu(QStringLiteral("&Filer"))->addAction(QStringLiteral("&Afslut"));
    bare->setCentralWidget(new QWidget);
    bare->setGeometry(bare->screen()->availableGeometry());
    window = bare.get();
  }
  FirstPaint paint(window, pipe);
  if (program) {
    program->Start();
  } else {
    bare->show();
  }
  return QApplication::exec();
}

// Starts this program again as a FirstPaintChild of the given kind; the wall time is from the
// start of the process to its first paint, and the counter cpu_ms the child's processor time.
void RunFirstPaint(benchmark::State& state, const char* kind) {
  double cpuMillis = 0;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) {
      state.SkipWithError("no pipe");
      break;
    }
    const std::string fd = std::to_string(fds[1]);
    char* const args[] = {const_cast<char*>("ReportBench"), const_cast<char*>("--first-paint-of"),
                          const_cast<char*>(kind), const_cast<char*>(fd.c_str()), nullptr};
    // The offscreen platform's warnings about window hints would drown the table.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool started = posix_spawn(&child, "/proc/self/exe", &quiet, nullptr, args, environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    close(fds[1]);
    int64_t nanos = 0;
    const bool painted = started && read(fds[0], &nanos, sizeof nanos) == sizeof nanos;
    state.PauseTiming();
    close(fds[0]);
    int status = 0;
    if (started) waitpid(child, &status, 0);
    state.ResumeTiming();
    if (!painted) {
      state.SkipWithError("the child did not paint");
      break;
    }
    cpuMillis += static_cast<double>(nanos) / 1e6;
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpuMillis, benchmark::Counter::kAvgIterations);
}

void StartupToFirstPaint(benchmark::State& state) { RunFirstPaint(state, "program"); }
BENCHMARK(StartupToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BareWindowToFirstPaint(benchmark::State& state) { RunFirstPaint(state, "bare"); }
BENCHMARK(BareWindowToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console report, which also keeps each benchmark's wall time and processor time (the
// medians when repeated) so that the ratios can be printed at the end. The processor time of a
// start-up is the started process's own, up to its first paint.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.run_name.function_name;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (!median && (run.run_type != Run::RT_Iteration || medians.count(name) != 0)) continue;
      if (median) medians.insert(name);
      const double unit = Seconds(run.time_unit);
      const auto cpu = run.counters.find("cpu_ms");
      times[name] = {run.GetAdjustedRealTime() * unit,
                     cpu != run.counters.end() ? cpu->second.value / 1e3 : run.GetAdjustedCPUTime() * unit};
    }
  }

  void PrintRatios() const {
    std::printf("\nRatios%s, wall time and processor time:\n", medians.empty() ? "" : " of the medians");
    Ratio("TwoEventReportSixDice", "FloorThreeWalksSixDice", 1.0);
    Ratio("TwoEventReportSixDiceUnreadable", "TwoEventReportSixDice", 2.0);
    Ratio("StartupToFirstPaint", "BareWindowToFirstPaint", 1.2);
  }

 private:
  struct Times {
    double wall;
    double cpu;
  };

  static double Seconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond:
        return 1e-9;
      case benchmark::kMicrosecond:
        return 1e-6;
      case benchmark::kMillisecond:
        return 1e-3;
      default:
        return 1.0;
    }
  }

  void Ratio(const std::string& measured, const std::string& base, double goal) const {
    const auto m = times.find(measured);
    const auto b = times.find(base);
    if (m == times.end() || b == times.end() || b->second.wall <= 0 || b->second.cpu <= 0) return;
    const double wall = m->second.wall / b->second.wall;
    const double cpu = m->second.cpu / b->second.cpu;
    std::printf("  %-31s / %-22s = %6.2f  %6.2f  (goal at most %.1f)\n", measured.c_str(), base.c_str(), wall,
                cpu, goal);
  }

  std::map<std::string, Times> times;
  std::set<std::string> medians;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 4 && std::string(argv[1]) == "--first-paint-of") {
    return FirstPaintChild(1, argv, argv[2], std::atoi(argv[3]));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}

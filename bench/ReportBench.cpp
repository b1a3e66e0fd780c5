// Benchmarks of the reports as the result window builds them: parsing, enumerating and the lines.
#include <benchmark/benchmark.h>

#include "report/TwoEventReport.h"

namespace {

// The two-event report with six dice and pip patterns in both events, examples lists bound.
void TwoEventReportSixDice(benchmark::State& state) {
  AppState s;
  VectorExampleList a, b, ab;
  s.EventMode = 2;
  s.DiceCount = 6;
  s.Examples = {nullptr, &a, &b, &ab};
  s.EventA.PatternText = "aabb0/ab-66";
  s.EventA.VariationText = "2..4";
  s.EventB.PatternText = "6-5";
  s.EventB.SumText = "15..25";
  s.CombinedA = true;
  s.CombinedB = true;
  for (auto _ : state) {
    TwoEventReport report = TwoEventReportLines(s);
    benchmark::DoNotOptimize(report.lines.data());
  }
}
BENCHMARK(TwoEventReportSixDice)->Unit(benchmark::kMillisecond);

// The same when A's pattern cannot be read: the two-event pass then loads both events per outcome.
void TwoEventReportSixDicePatternError(benchmark::State& state) {
  AppState s;
  s.EventMode = 2;
  s.DiceCount = 6;
  s.EventA.PatternText = "aabb0/-ab/66";
  s.EventB.PatternText = "6-5";
  s.EventB.SumText = "15..25";
  s.CombinedB = true;
  for (auto _ : state) {
    s.RetryFlag = false;
    TwoEventReport report = TwoEventReportLines(s);
    benchmark::DoNotOptimize(report.lines.data());
  }
}
BENCHMARK(TwoEventReportSixDicePatternError)->Unit(benchmark::kMillisecond);

}  // namespace

// The cost of one confidence interval, the costliest statistics of the simulation window.
#include <benchmark/benchmark.h>

#include "engine/Binomial.h"

namespace {

void BM_ConfidenceInterval(benchmark::State& state) {
  AppState s;
  s.SimThrowCount = static_cast<int32_t>(state.range(0));
  s.EventCount = static_cast<int32_t>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(ComputeConfidenceInterval(s, IntervalEventCount));
}
BENCHMARK(BM_ConfidenceInterval)
    ->Args({2000, 1000})
    ->Args({2000, 333})
    ->Args({10, 5})
    ->Unit(benchmark::kMillisecond);

// The three intervals of a two-event simulation of 2000 throws, with A and B near one half each.
void BM_TwoEventIntervals(benchmark::State& state) {
  AppState s;
  s.SimThrowCount = 2000;
  s.CountA = 1000;
  s.CountB = 1000;
  s.CountAB = 500;
  for (auto _ : state) {
    for (int32_t which : {IntervalCountA, IntervalCountB, IntervalCountAB}) {
      benchmark::DoNotOptimize(ComputeConfidenceInterval(s, which));
    }
  }
}
BENCHMARK(BM_TwoEventIntervals)->Unit(benchmark::kMillisecond);

}  // namespace

// Benchmark of the distribution tables: the counts over every outcome of six dice and the lines.
#include <benchmark/benchmark.h>

#include "engine/Distribution.h"
#include "reports/DistributionReport.h"

namespace {

// One table as the window computes it, for each kind (argument: DistributionKind).
void SixDiceDistributionTable(benchmark::State& state) {
  AppState s;
  s.DistributionKind = static_cast<int32_t>(state.range(0));
  s.DistributionTitle = "Øjentalsum-fordeling";
  for (auto _ : state) {
    const auto dice = ReadDistributionDiceCount("6");
    ComputeDistribution(s, *dice);
    LineList lines = BuildDistributionTable(s);
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(SixDiceDistributionTable)
    ->DenseRange(SumDistribution, MinDistribution)
    ->Unit(benchmark::kMillisecond);

}  // namespace

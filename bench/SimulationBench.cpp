// The simulation window's costliest run: 2000 throws of six dice against two events with pip
// patterns, each event loaded and parsed again for every throw, and the three intervals.
#include <benchmark/benchmark.h>

#include "engine/Erkl.h"

namespace {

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

}  // namespace

// Benchmarks of the event engine: the enumerations behind the one-event and two-event reports.
#include <benchmark/benchmark.h>

#include "engine/Erkl.h"

namespace {

void Fill(EventSpec& e, const char* pattern, const char* sum) {
  e.PatternText = pattern;
  e.SumText = sum;
  ParseEventLists(e);
}

// The three passes of the two-event report with six dice and patterns in both events.
void TwoEventReportPasses(benchmark::State& state) {
  AppState s;
  VectorExampleList a, b, ab;
  s.EventMode = EventModes::TwoEvents;
  s.DiceCount = 6;
  s.Examples = {nullptr, &a, &b, &ab};
  Fill(s.EventA, "aabb0/ab-66", "");
  Fill(s.EventB, "6-5", "15..25");
  for (auto _ : state) {
    a.Clear();
    b.Clear();
    ab.Clear();
    LoadEvent(s, s.EventA);
    EnumerateOneEvent(s);
    LoadEvent(s, s.EventB);
    EnumerateOneEvent(s);
    EnumerateTwoEvents(s);
    benchmark::DoNotOptimize(s.CountAB);
  }
}
BENCHMARK(TwoEventReportPasses)->Unit(benchmark::kMillisecond);

void OneEventEnumeration(benchmark::State& state) {
  AppState s;
  VectorExampleList examples;
  s.EventMode = EventModes::OneEvent;
  s.DiceCount = 6;
  s.Examples.OneEvent = &examples;
  Fill(s.WorkingEvent, "aabb0/ab-66", "15..25");
  ParsePattern(s);
  for (auto _ : state) {
    EnumerateOneEvent(s);
    benchmark::DoNotOptimize(s.EventCount);
  }
}
BENCHMARK(OneEventEnumeration)->Unit(benchmark::kMillisecond);

}  // namespace

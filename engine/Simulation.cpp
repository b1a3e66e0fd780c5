// The throw simulation: each simulated throw goes through the same criterion tests as the enumeration.
#include "engine/Simulation.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/Binomial.h"
#include "engine/Enumeration.h"
#include "engine/NumberFormat.h"
#include "engine/RandomPips.h"

namespace {

// Whether event occurs in the current throw, tested as the two-event enumeration tests it.
bool TestLoadedEvent(AppState& s, const EventSpec& event) {
  s.CriterionHits.fill(false);
  LoadEvent(s, event);
  RunCriterionTests(s);
  s.EventOccurs = AllGivenCriteriaHit(s);
  return s.EventOccurs;
}

// Appends the count's interval line; within a run the count lies in 0 .. SimThrowCount, so the
// interval is always found.
void AppendInterval(const SimulatedCount& count, LineList& block) {
  if (!count.Interval) return;
  block.push_back(" 90%-konfidensinterval: " + Fixed(count.Interval->Lower, 5, 3) + " .. " +
                  Fixed(count.Interval->Upper, 5, 3));
}

SimulatedCount CountWithInterval(AppState& s, IntervalCount which, int32_t count) {
  return {which, count, ComputeConfidenceInterval(s, which)};
}

}  // namespace

ThrowCountCheck ReadThrowCount(AppState& s, std::string_view text) {
  // A number beyond 32 bits is kept at the nearest 32-bit value, which lies out of range.
  const std::optional<int64_t> number = ReadInteger(text);
  s.SimThrowCount = number ? static_cast<int32_t>(std::clamp<int64_t>(*number, INT32_MIN, INT32_MAX)) : 0;
  if (!number) return ThrowCountCheck::NotANumber;
  if (s.SimThrowCount < MinSimThrows || s.SimThrowCount > MaxSimThrows) return ThrowCountCheck::OutOfRange;
  return ThrowCountCheck::Accepted;
}

std::string_view ThrowCountMessage(ThrowCountCheck check) {
  switch (check) {
    case ThrowCountCheck::NotANumber:
      return ThrowCountNotANumberText;
    case ThrowCountCheck::OutOfRange:
      return ThrowCountOutOfRangeText;
    case ThrowCountCheck::Accepted:
      break;
  }
  return {};
}

void DrawThrow(AppState& s) {
  for (int d = 1; d <= s.DiceCount && d <= MaxDice; ++d) s.Throw[d] = DrawPip(s);
  CountFaces(s);
}

SimulationRun SimulateThrows(AppState& s, std::string_view countText) {
  SimulationRun run;
  if (s.SimThrowCount < MinSimThrows || s.SimThrowCount > MaxSimThrows) return run;
  if (s.DiceCount < 1 || s.DiceCount > MaxDice) return run;

  const ParseFlagsKept kept(s);
  const int32_t keptEventCount = s.EventCount;
  s.EventCount = 0;
  s.CountA = 0;
  s.CountB = 0;
  s.CountAB = 0;
  const bool oneEvent = s.EventMode == 1;
  for (int32_t i = 0; i < s.SimThrowCount; ++i) {
    DrawThrow(s);
    if (oneEvent) {
      // The enumeration's own step: counts the event and lists the throw while the examples are few.
      RunCriterionTests(s);
      CombineAndCount(s);
    } else {
      const bool a = TestLoadedEvent(s, s.EventA);
      if (a) ++s.CountA;
      const bool b = TestLoadedEvent(s, s.EventB);
      if (b) ++s.CountB;
      if (a && b) ++s.CountAB;
    }
  }

  run.Throws = s.SimThrowCount;
  LineList& block = run.Lines;
  block.insert(block.end(), {" ", " Antal kast: " + std::string(countText), " "});
  if (oneEvent) {
    const char* label =
        s.CombinedEvent ? " Antal forekomster af kombineret hændelse: " : " Antal forekomster af hændelsen: ";
    block.push_back(label + Plain(s.EventCount));
    block.push_back(" ");
    run.Counts.push_back(CountWithInterval(s, IntervalEventCount, s.EventCount));
    AppendInterval(run.Counts.back(), block);
  } else {
    const struct {
      const char* name;
      int32_t count;
      IntervalCount which;
    } events[] = {{"A", s.CountA, IntervalCountA},
                  {"B", s.CountB, IntervalCountB},
                  {"A*B", s.CountAB, IntervalCountAB}};
    for (const auto& event : events) {
      block.push_back(" Antal forekomster af " + std::string(event.name) + ": " + Plain(event.count));
      run.Counts.push_back(CountWithInterval(s, event.which, event.count));
      AppendInterval(run.Counts.back(), block);
      block.push_back(" ");
    }
  }
  s.EventCount = keptEventCount;
  return run;
}

LineList RunSimulation(AppState& s, std::string_view countText) { return SimulateThrows(s, countText).Lines; }

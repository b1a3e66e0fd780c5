// The throw simulation: each simulated throw goes through the same criterion tests as the enumeration.
#include "engine/Simulation.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Binomial.h"
#include "engine/Enumeration.h"
#include "engine/NumberFormat.h"
#include "engine/RandomPips.h"

namespace {

// Whether event occurs in the current throw, tested as the two-event enumeration tests it.
bool TestLoadedEvent(AppState& s, const EventSpec& event) {
  // The order matters: hits left by the event tested before must not count for this one, and the
  // tests read the event that LoadEvent has put into WorkingEvent.
  s.CriterionHits.fill(false);
  LoadEvent(s, event);
  RunCriterionTests(s);
  s.EventOccurs = AllGivenCriteriaHit(s);
  return s.EventOccurs;
}

// The interval is computed from the state, not from count, which is only stored. The caller must
// already have the same count in the field that which selects, and the run's throws in
// SimThrowCount.
SimulatedCount CountWithInterval(AppState& s, IntervalCount which, int32_t count) {
  return {which, count, ComputeConfidenceInterval(s, which)};
}

}  // namespace

ThrowCountCheck ReadThrowCount(AppState& s, std::string_view text) {
  // A number beyond 32 bits is kept at the nearest 32-bit value, which lies out of range.
  const std::optional<int64_t> number = ReadInteger(text);
  // Clamping comes before the narrowing because a plain cast would wrap: 4294967396 would become
  // 100 and be accepted, whereas it is kept as 2147483647 and refused below.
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

SimulationSteps::SimulationSteps(AppState& s) : s(s) {
  if (s.SimThrowCount < MinSimThrows || s.SimThrowCount > MaxSimThrows) return;
  if (s.DiceCount < 1 || s.DiceCount > MaxDice) return;
  throws = s.SimThrowCount;
  oneEvent = s.EventMode == EventModes::OneEvent;
  running.resize(oneEvent ? 1 : 3);
  for (std::vector<int32_t>& counts : running) counts.reserve(static_cast<size_t>(throws));
  s.CountA = 0;
  s.CountB = 0;
  s.CountAB = 0;
}

int32_t SimulationSteps::Step(int32_t most) {
  const int32_t count = std::clamp(most, 0, throws - Thrown());
  if (count == 0) return 0;
  const ParseFlagsKept kept(s);
  // The run's own count of the event goes through EventCount, as the enumeration counts it, and
  // the report's count is back in place between steps.
  const int32_t reportedEventCount = s.EventCount;
  if (oneEvent) s.EventCount = running[0].empty() ? 0 : running[0].back();
  for (int32_t i = 0; i < count; ++i) {
    DrawThrow(s);
    if (oneEvent) {
      // The enumeration's own step: counts the event and lists the throw while the examples are few.
      RunCriterionTests(s);
      CombineAndCount(s);
      running[0].push_back(s.EventCount);
    } else {
      const bool a = TestLoadedEvent(s, s.EventA);
      if (a) ++s.CountA;
      const bool b = TestLoadedEvent(s, s.EventB);
      if (b) ++s.CountB;
      if (a && b) ++s.CountAB;
      if (!a && !b) ++neither;
      running[0].push_back(s.CountA);
      running[1].push_back(s.CountB);
      running[2].push_back(s.CountAB);
    }
  }
  s.EventCount = reportedEventCount;
  return count;
}

SimulationRun SimulationSteps::Finish() {
  SimulationRun run;
  if (Refused() || finished) return run;
  finished = true;
  Step(throws - Thrown());

  const int32_t keptEventCount = s.EventCount;
  const int32_t keptThrowCount = s.SimThrowCount;
  s.SimThrowCount = throws;  // the intervals are for this run's throws
  run.Throws = throws;
  run.Running = running;
  if (oneEvent) {
    s.EventCount = running[0].back();
    run.Counts.push_back(CountWithInterval(s, IntervalEventCount, s.EventCount));
  } else {
    run.Counts.push_back(CountWithInterval(s, IntervalCountA, s.CountA));
    run.Counts.push_back(CountWithInterval(s, IntervalCountB, s.CountB));
    run.Counts.push_back(CountWithInterval(s, IntervalCountAB, s.CountAB));
    run.Neither = neither;
  }
  s.EventCount = keptEventCount;
  s.SimThrowCount = keptThrowCount;
  return run;
}

SimulationRun SimulateThrows(AppState& s) {
  SimulationSteps run(s);
  return run.Finish();
}

StartValue ReadStartValue(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  const std::string_view digits = text.substr(first, last - first + 1);
  uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return {StartValueCheck::Refused, 0};
    value = value * 10 + static_cast<uint64_t>(c - '0');
    // The limit is tested after each digit, so value never exceeds 42949672959 and cannot wrap in
    // 64 bits. 4294967295 passes, and 4294967296 is refused at its last digit.
    if (value > UINT32_MAX) return {StartValueCheck::Refused, 0};
  }
  return {StartValueCheck::Accepted, static_cast<uint32_t>(value)};
}

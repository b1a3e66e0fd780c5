// The throw simulation: reading the number of throws, and the throws with their counts and intervals.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/AppState.h"
#include "engine/Binomial.h"

inline constexpr int32_t MinSimThrows = 10;
inline constexpr int32_t MaxSimThrows = 2000;

inline constexpr std::string_view ThrowCountNotANumberText = "Skriv et antal kast";
inline constexpr std::string_view ThrowCountOutOfRangeText = "Antal kast i [10..2000]";

enum class ThrowCountCheck { Accepted, NotANumber, OutOfRange };

// Reads text as a whole number (leading blanks, an optional sign, at least one digit and nothing
// after them) into SimThrowCount, also when the number is then refused. A text that is not such a
// number reads as 0; a number beyond 32 bits reads as the nearest 32-bit value and is out of range.
ThrowCountCheck ReadThrowCount(AppState& s, std::string_view text);

// The message for a refused count; empty for an accepted one.
std::string_view ThrowCountMessage(ThrowCountCheck check);

// Draws one throw of DiceCount dice from the generator into Throw, then FaceCounts and SortedCounts.
void DrawThrow(AppState& s);

// One event's count in a run and its 90% confidence interval, as the report block shows them.
struct SimulatedCount {
  IntervalCount Which = IntervalEventCount;
  int32_t Count = 0;
  std::optional<ConfidenceInterval> Interval;
};

// A run: its report block, the number of throws, and the counts behind the block (the event in
// one-event mode; A, B and A*B otherwise). A refused run has no lines and no counts.
struct SimulationRun {
  LineList Lines;
  int32_t Throws = 0;
  std::vector<SimulatedCount> Counts;
};

// Throws the dice SimThrowCount times and returns the run with its report block: the count as typed
// (countText), the count of the event (one-event mode) or of A, B and A*B (any other mode), each
// with its 90% confidence interval. EventCount is left as it was; CountA, CountB and CountAB keep
// the simulated counts. Refused with no block and nothing changed when SimThrowCount is outside
// MinSimThrows .. MaxSimThrows or DiceCount outside 1 .. MaxDice.
SimulationRun SimulateThrows(AppState& s, std::string_view countText);

// The report block of SimulateThrows.
LineList RunSimulation(AppState& s, std::string_view countText);

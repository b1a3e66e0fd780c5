// The throw simulation: reading the number of throws, and the throws with their counts and intervals.
// The report block of a run is reports/SimulationReport.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

// Per event (the event in one-event mode; A, B and A*B otherwise) the count after each throw of a
// run: entry i holds the count after throw i + 1.
using RunningCounts = std::vector<std::vector<int32_t>>;

// A run: the number of throws, and the counts (the event in one-event mode; A, B and A*B otherwise)
// with their intervals and the counts after each throw. A refused run has no throws and no counts.
struct SimulationRun {
  int32_t Throws = 0;
  std::vector<SimulatedCount> Counts;
  RunningCounts Running;
  // Two events: the throws in which neither A nor B occurred.
  int32_t Neither = 0;
};

// A run thrown a few throws at a time, so that a window can show it as it goes; SimulateThrows
// throws one all at once. Each throw is drawn and judged as SimulateThrows does it, so a run gives
// the same throws and counts however it is split. Between steps the state holds what the
// run has done so far: EventCount as the report left it, CountA, CountB and CountAB the counts of
// the throws made. The state must outlive the run.
class SimulationSteps {
 public:
  // A run of SimThrowCount throws; counts start at zero. Refused (nothing to throw, nothing
  // changed) when SimThrowCount is outside MinSimThrows .. MaxSimThrows or DiceCount outside
  // 1 .. MaxDice.
  explicit SimulationSteps(AppState& s);
  SimulationSteps(const SimulationSteps&) = delete;
  SimulationSteps& operator=(const SimulationSteps&) = delete;

  bool Refused() const { return throws == 0; }
  int32_t Throws() const { return throws; }
  int32_t Thrown() const { return running.empty() ? 0 : static_cast<int32_t>(running.front().size()); }
  bool Done() const { return Thrown() >= throws; }
  // The one event is counted, not A, B and A*B.
  bool OneEvent() const { return oneEvent; }
  const RunningCounts& Running() const { return running; }
  // Two events: the throws so far in which neither A nor B occurred.
  int32_t Neither() const { return neither; }

  // Makes up to most more throws; returns how many were made.
  int32_t Step(int32_t most);

  // Makes the throws left and returns the whole run with its intervals, as SimulateThrows gives it.
  // A refused or finished run gives no throws.
  SimulationRun Finish();

 private:
  AppState& s;
  int32_t throws = 0;
  bool oneEvent = true;
  bool finished = false;
  RunningCounts running;
  int32_t neither = 0;
};

// How a typed start value for the generator reads: none given (empty or blanks), a value for
// RandomState, or refused.
enum class StartValueCheck { NotGiven, Accepted, Refused };
struct StartValue {
  StartValueCheck Check = StartValueCheck::NotGiven;
  uint32_t Value = 0;
};

inline constexpr std::string_view StartValueRefusedText =
    "Startværdien skal være et helt tal fra 0 til 4294967295";

// Reads text as a start value: blanks around decimal digits that make a number of 0 ..
// 4294967295. Any other text is refused.
StartValue ReadStartValue(std::string_view text);

// Throws the dice SimThrowCount times and returns the run: the count of the event (one-event mode)
// or of A, B and A*B and the throws of neither (any other mode), each count with its 90% confidence
// interval. EventCount is left as
// it was; CountA, CountB and CountAB keep the simulated counts. Refused with no throws and nothing
// changed when SimThrowCount is outside MinSimThrows .. MaxSimThrows or DiceCount outside 1 .. MaxDice.
SimulationRun SimulateThrows(AppState& s);

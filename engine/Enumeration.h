// Outcome enumeration and matching: the criterion tests of one throw and the counts over all outcomes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/AppState.h"
#include "engine/FaceCombos.h"
#include "engine/PatternTable.h"

// Reads a throw of DiceCount pip digits into Throw. A text that is not exactly DiceCount
// characters "1".."6" is refused: it returns false and Throw is left unchanged.
bool ReadThrow(AppState& s, std::string_view text);

// The pips of dice 1..DiceCount as digits without separator.
std::string ThrowText(const AppState& s);

// FaceCounts from Throw, then SortedCounts (FaceCounts sorted descending).
void CountFaces(AppState& s);

void TestSum(AppState& s);
void TestVariation(AppState& s);
void TestWidth(AppState& s);
void TestMax(AppState& s);
void TestMin(AppState& s);

// Runs the test of every criterion of WorkingEvent that is given, in the order of CriterionHits.
void RunCriterionTests(AppState& s);

// True when every criterion of WorkingEvent is either not given or hit.
bool AllGivenCriteriaHit(const AppState& s);

// The combine step of one-event work: counts hits and the event, lists an example throw.
void CombineAndCount(AppState& s);

// Copies event into WorkingEvent (texts and parsed lists), then parses its pattern.
void LoadEvent(AppState& s, const EventSpec& event);

// Keeps RetryFlag and ErrorText as they were around work that loads events for itself outside the
// event flows (the two-event throw checker and simulation). A pattern that cannot be read there, as
// when a distribution has changed the dice count since the report, shows no message; its flag must
// not reach the next parse of another window, which would then end after its first step.
class ParseFlagsKept {
 public:
  explicit ParseFlagsKept(AppState& s) : s(s), retry(s.RetryFlag), error(s.ErrorText) {}
  ~ParseFlagsKept() {
    s.RetryFlag = retry;
    s.ErrorText = std::move(error);
  }
  ParseFlagsKept(const ParseFlagsKept&) = delete;
  ParseFlagsKept& operator=(const ParseFlagsKept&) = delete;

 private:
  AppState& s;
  bool retry;
  std::string error;
};

// Every outcome against WorkingEvent: fills HitCounters, EventCount and the one-event examples.
void EnumerateOneEvent(AppState& s);

// Every outcome against EventA and EventB: fills CountAB and the examples lists A, B and A*B.
void EnumerateTwoEvents(AppState& s);

// What one event's own pass in the two-event report leaves for the report to read: the counters
// of EnumerateOneEvent, and the flag and message of the pattern parse of LoadEvent.
struct EventPass {
  std::array<int32_t, CriterionCount> HitCounters{};
  int32_t EventCount = 0;
  bool RetryFlag = false;
  std::string ErrorText;
};

struct TwoEventPasses {
  EventPass A;
  EventPass B;
};

// The enumerations of the two-event report in one walk: LoadEvent of EventA and EnumerateOneEvent,
// the same for EventB, then EnumerateTwoEvents. Leaves the state exactly as those five calls do
// and returns what each event's own pass left.
TwoEventPasses EnumerateTwoEventReport(AppState& s);

// One flag per face-count combination of a number of dice, by its rank in FaceCombos().combos.
using ComboFlags = std::array<bool, MaxCombos>;

// Whether event (its value lists read) occurs on each combination of dice dice, its pattern tested
// against the given table; a table without groups matches nothing. The criteria the enumerations
// count by, on the combinations instead of the outcomes, and without touching any state.
ComboFlags EventOnCombos(int dice, const EventSpec& event, const PatternGroupArray& groups,
                         const SlashArray& slashAfter, int32_t groupCount);

// The same for event as a report reads it: its value lists read from its texts and its pattern
// parsed for dice dice, both apart from AppState. The parse is left in pattern when one is given,
// so that a caller can tell whether the pattern can be read for that many dice.
ComboFlags ReadEventOnCombos(int dice, EventSpec event, OwnPatternTable* pattern = nullptr);

// The ordered outcomes of dice dice that the combinations flagged stand for.
int32_t OutcomesOf(int dice, const ComboFlags& flags);

// Outcome enumeration and matching: the criterion tests of one throw and the counts over all outcomes.
#include "engine/Enumeration.h"

#include <cstdint>
#include <vector>

#include "engine/Fractions.h"
#include "engine/Outcomes.h"
#include "engine/PatternTable.h"
#include "engine/Patterns.h"

namespace {

using GivenFlags = std::array<bool, CriterionCount>;

// Which criteria of an event take part, in the order of CriterionHits.
GivenFlags GivenCriteria(const EventSpec& e) {
  GivenFlags given{};
  given[CritSum] = IsGiven(e.SumText);
  given[CritVariation] = IsGiven(e.VariationText);
  given[CritPattern] = IsGiven(e.PatternText);
  given[CritWidth] = IsGiven(e.WidthText);
  given[CritMax] = IsGiven(e.MaxText);
  given[CritMin] = IsGiven(e.MinText);
  return given;
}

bool DiceCountUsable(const AppState& s) { return s.DiceCount >= 1 && s.DiceCount <= MaxDice; }

bool Lookup(const ValueList& list, int32_t value) {
  if (!list.Valid) return false;
  for (int k = 1; k <= list.Count; ++k) {
    if (list.Values[k] == value) return true;
  }
  return false;
}

// The criterion tests of event e on the current throw, with e's pattern parsed into the given table.
void RunTests(AppState& s, const EventSpec& e, const GivenFlags& given, const PatternGroupArray& groups,
              const SlashArray& slashAfter, int32_t groupCount) {
  auto& hits = s.CriterionHits;
  if (given[CritSum]) hits[CritSum] = Lookup(e.SumList, SumOf(s));
  if (given[CritVariation]) hits[CritVariation] = Lookup(e.VariationList, VariationOf(s));
  if (given[CritPattern]) TestPatternTable(s, groups, slashAfter, groupCount);
  if (given[CritWidth]) hits[CritWidth] = Lookup(e.WidthList, HighestOf(s) - LowestOf(s));
  if (given[CritMax]) hits[CritMax] = Lookup(e.MaxList, HighestOf(s));
  if (given[CritMin]) hits[CritMin] = Lookup(e.MinList, LowestOf(s));
}

bool AllHit(const AppState& s, const GivenFlags& given) {
  for (int c = 0; c < CriterionCount; ++c) {
    if (given[c] && !s.CriterionHits[c]) return false;
  }
  return true;
}

void AppendExample(const AppState& s, ExampleList* list) {
  if (list != nullptr && list->Count() < ExampleLimit) list->Add(ThrowText(s));
}

void Combine(AppState& s, const GivenFlags& given) {
  if (!s.QuietMode) {
    for (int c = 0; c < CriterionCount; ++c) s.HitCounters[c] += s.CriterionHits[c] ? 1 : 0;
  }
  s.EventOccurs = AllHit(s, given);
  if (s.EventOccurs && !s.QuietMode) {
    ++s.EventCount;
    if (s.EventMode == 1) AppendExample(s, s.Examples.OneEvent);
  }
}

void SortCounts(AppState& s) {
  s.SortBuffer = s.FaceCounts;
  SortDescending(s, 1, FaceCount);
  s.SortedCounts = s.SortBuffer;
}

// Every criterion depends only on how many dice show each face, so the outcomes with equal face
// counts share one evaluation: the first of them is evaluated, the others reuse its result. The
// last outcome (every die on 6) is the only one with its face counts, so the state an enumeration
// leaves is that of evaluating the last outcome, as if every outcome had been evaluated.
class FaceCountMemo {
 public:
  static constexpr uint8_t Unknown = 0xff;

  FaceCountMemo() : results_(KeyCount, Unknown) {}

  // The stored result of outcomes with the current face counts, or Unknown.
  uint8_t& operator[](const AppState& s) {
    int key = 0;
    for (int f = 1; f <= FaceCount; ++f) key = key * (MaxDice + 1) + s.FaceCounts[f];
    return results_[static_cast<size_t>(key)];
  }

 private:
  static constexpr int KeyCount = 117649;  // (MaxDice + 1) to the power FaceCount
  std::vector<uint8_t> results_;
};

// The criterion hits (bits 0..5) and whether the event occurs (bit 6), packed for the memo.
uint8_t PackHits(const AppState& s, bool occurs) {
  uint8_t bits = occurs ? 1u << CriterionCount : 0;
  for (int c = 0; c < CriterionCount; ++c) bits |= s.CriterionHits[c] ? 1u << c : 0;
  return bits;
}

// The combine step on a packed result.
void CombinePacked(AppState& s, uint8_t bits) {
  if (s.QuietMode) return;
  for (int c = 0; c < CriterionCount; ++c) s.HitCounters[c] += (bits >> c) & 1;
  if ((bits >> CriterionCount) & 1) {
    ++s.EventCount;
    if (s.EventMode == 1) AppendExample(s, s.Examples.OneEvent);
  }
}

// One outcome of the two-event pass as it is stated: both events loaded and parsed again.
void TwoEventsByLoading(AppState& s) {
  ForEachOutcome(s, [&s] {
    SortCounts(s);
    s.CriterionHits.fill(false);
    LoadEvent(s, s.EventA);
    RunCriterionTests(s);
    const bool a = AllGivenCriteriaHit(s);
    s.EventOccurs = a;
    if (a) AppendExample(s, s.Examples.A);

    s.CriterionHits.fill(false);
    LoadEvent(s, s.EventB);
    RunCriterionTests(s);
    s.EventOccurs = AllGivenCriteriaHit(s);
    if (s.EventOccurs) AppendExample(s, s.Examples.B);

    if (a && s.EventOccurs) {
      ++s.CountAB;
      AppendExample(s, s.Examples.AB);
    }
  });
}

}  // namespace

bool ReadThrow(AppState& s, std::string_view text) {
  if (!DiceCountUsable(s) || text.size() != static_cast<size_t>(s.DiceCount)) return false;
  for (char c : text) {
    if (c < '1' || c > '6') return false;
  }
  for (int d = 1; d <= s.DiceCount; ++d) s.Throw[d] = text[d - 1] - '0';
  return true;
}

std::string ThrowText(const AppState& s) {
  std::string text;
  for (int d = 1; d <= s.DiceCount && d <= MaxDice; ++d) text += std::to_string(s.Throw[d]);
  return text;
}

void CountFaces(AppState& s) {
  s.FaceCounts.fill(0);
  for (int d = 1; d <= s.DiceCount && d <= MaxDice; ++d) {
    const int32_t face = s.Throw[d];
    if (face >= 1 && face <= FaceCount) ++s.FaceCounts[face];
  }
  SortCounts(s);
}

void TestSum(AppState& s) { s.CriterionHits[CritSum] = Lookup(s.WorkingEvent.SumList, SumOf(s)); }

void TestVariation(AppState& s) {
  s.CriterionHits[CritVariation] = Lookup(s.WorkingEvent.VariationList, VariationOf(s));
}

void TestWidth(AppState& s) {
  s.CriterionHits[CritWidth] = Lookup(s.WorkingEvent.WidthList, HighestOf(s) - LowestOf(s));
}

void TestMax(AppState& s) { s.CriterionHits[CritMax] = Lookup(s.WorkingEvent.MaxList, HighestOf(s)); }

void TestMin(AppState& s) { s.CriterionHits[CritMin] = Lookup(s.WorkingEvent.MinList, LowestOf(s)); }

void RunCriterionTests(AppState& s) {
  RunTests(s, s.WorkingEvent, GivenCriteria(s.WorkingEvent), s.PatternGroups, s.SlashAfter, s.GroupCount);
}

bool AllGivenCriteriaHit(const AppState& s) { return AllHit(s, GivenCriteria(s.WorkingEvent)); }

void CombineAndCount(AppState& s) { Combine(s, GivenCriteria(s.WorkingEvent)); }

void LoadEvent(AppState& s, const EventSpec& event) {
  EventSpec& w = s.WorkingEvent;
  w.SumText = event.SumText;
  w.SumList = event.SumList;
  w.VariationText = event.VariationText;
  w.VariationList = event.VariationList;
  w.WidthText = event.WidthText;
  w.WidthList = event.WidthList;
  w.MaxText = event.MaxText;
  w.MaxList = event.MaxList;
  w.MinText = event.MinText;
  w.MinList = event.MinList;
  w.PatternText = event.PatternText;
  ParsePattern(s);
}

void EnumerateOneEvent(AppState& s) {
  if (!s.QuietMode && s.Examples.OneEvent != nullptr) s.Examples.OneEvent->Clear();
  s.FaceCounts.fill(0);
  s.HitCounters.fill(0);
  s.EventCount = 0;
  if (!DiceCountUsable(s)) return;

  const GivenFlags given = GivenCriteria(s.WorkingEvent);
  FaceCountMemo memo;
  ForEachOutcome(s, [&] {
    uint8_t& result = memo[s];
    if (result == FaceCountMemo::Unknown) {
      SortCounts(s);
      RunTests(s, s.WorkingEvent, given, s.PatternGroups, s.SlashAfter, s.GroupCount);
      s.EventOccurs = AllHit(s, given);
      result = PackHits(s, s.EventOccurs);
    }
    CombinePacked(s, result);
  });
  if (!s.QuietMode && s.Examples.OneEvent != nullptr) s.Examples.OneEvent->ShowFirstLine();
}

void EnumerateTwoEvents(AppState& s) {
  s.FaceCounts.fill(0);
  s.CountAB = 0;
  if (!DiceCountUsable(s)) return;

  // Loading an event gives the same pattern table every time as long as no parse fails, so both
  // patterns are parsed once and kept. When a parse fails (or has failed before), later parses
  // end early and the tables change from outcome to outcome: then every outcome loads both
  // events again, exactly as stated.
  const bool retryBefore = s.RetryFlag;
  const bool cancelBefore = s.CancelFlag;
  const std::string errorBefore = s.ErrorText;
  bool parsedOnce = !retryBefore;
  PatternGroupArray groupsA{};
  SlashArray slashA{};
  int32_t groupCountA = 0;
  if (parsedOnce) {
    LoadEvent(s, s.EventA);
    groupsA = s.PatternGroups;
    slashA = s.SlashAfter;
    groupCountA = s.GroupCount;
    if (!s.RetryFlag) LoadEvent(s, s.EventB);
    parsedOnce = !s.RetryFlag;
  }
  if (!parsedOnce) {
    s.RetryFlag = retryBefore;
    s.CancelFlag = cancelBefore;
    s.ErrorText = errorBefore;
    TwoEventsByLoading(s);
    return;
  }

  const GivenFlags givenA = GivenCriteria(s.EventA);
  const GivenFlags givenB = GivenCriteria(s.EventB);
  FaceCountMemo memo;  // bit 0: A occurs, bit 1: B occurs
  ForEachOutcome(s, [&] {
    uint8_t& result = memo[s];
    if (result == FaceCountMemo::Unknown) {
      SortCounts(s);
      s.CriterionHits.fill(false);
      RunTests(s, s.EventA, givenA, groupsA, slashA, groupCountA);
      const bool a = AllHit(s, givenA);
      s.CriterionHits.fill(false);
      RunTests(s, s.EventB, givenB, s.PatternGroups, s.SlashAfter, s.GroupCount);
      s.EventOccurs = AllHit(s, givenB);
      result = static_cast<uint8_t>((a ? 1 : 0) | (s.EventOccurs ? 2 : 0));
    }
    const bool a = result & 1;
    const bool b = result & 2;
    if (a) AppendExample(s, s.Examples.A);
    if (b) AppendExample(s, s.Examples.B);
    if (a && b) {
      ++s.CountAB;
      AppendExample(s, s.Examples.AB);
    }
  });
}

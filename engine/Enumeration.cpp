// Outcome enumeration and matching: the criterion tests of one throw and the counts over all outcomes.
#include "engine/Enumeration.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/FaceCombos.h"
#include "engine/Fractions.h"
#include "engine/Outcomes.h"
#include "engine/PatternTable.h"
#include "engine/Patterns.h"
#include "engine/ValueLists.h"

namespace {

using GivenFlags = std::array<bool, CriterionCount>;
using HitFlags = std::array<bool, CriterionCount>;
// One byte per face-count combination, indexed by its rank.
using ComboBytes = std::array<uint8_t, MaxCombos>;

constexpr uint8_t Bit(int criterion) { return static_cast<uint8_t>(1u << criterion); }

// Which criteria of an event take part, in the order of CriterionHits.
GivenFlags GivenCriteria(const EventSpec& e) {
  GivenFlags given{};
  for (const EventCriterion& c : EventCriteria) given[c.criterion] = IsGiven(e.*c.text);
  return given;
}

uint8_t BitsOf(const std::array<bool, CriterionCount>& flags) {
  uint8_t bits = 0;
  for (int c = 0; c < CriterionCount; ++c) bits |= flags[c] ? Bit(c) : 0;
  return bits;
}

bool DiceCountUsable(const AppState& s) { return s.DiceCount >= 1 && s.DiceCount <= MaxDice; }

bool Lookup(const ValueList& list, int32_t value) {
  if (!list.Valid) return false;
  for (int k = 1; k <= MinOf(list.Count, MaxListValues); ++k) {
    if (list.Values[k] == value) return true;
  }
  return false;
}

// The values 0..63 that a list accepts, as bits; the tests look up no other values.
uint64_t AcceptedValues(const ValueList& list) {
  if (!list.Valid) return 0;
  uint64_t accepted = 0;
  for (int k = 1; k <= std::min<int32_t>(list.Count, MaxListValues); ++k) {
    const int32_t value = list.Values[k];
    if (value >= 0 && value < 64) accepted |= uint64_t{1} << value;
  }
  return accepted;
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

void SortCounts(AppState& s) {
  s.SortBuffer = s.FaceCounts;
  SortDescending(s, 1, FaceCount);
  s.SortedCounts = s.SortBuffer;
}

// The enumerations do not evaluate the outcomes one by one. Every criterion depends only on how
// many dice show each face, so each face-count combination is evaluated once, on values held
// locally, and counts for all its outcomes. The shared state is written as the last outcome (every
// die on 6) leaves it, and a walk in enumeration order lists the example throws, ending as soon as
// no list can take another line.

// Puts the last outcome into Throw, FaceCounts and SortedCounts.
void EnterLastOutcome(AppState& s) {
  s.Throw.fill(0);
  for (int d = 1; d <= s.DiceCount; ++d) s.Throw[d] = FaceCount;
  s.FaceCounts.fill(0);
  s.FaceCounts[FaceCount] = s.DiceCount;
  SortCounts(s);
}

// As nested loops leave the throw: every die on 6, and FaceCounts all 0.
void LeaveLastOutcome(AppState& s) { s.FaceCounts.fill(0); }

// The hits of the given criteria of event e on every combination of the current dice, with the
// pattern tested against the table in s; bit c stands for criterion c.
void EvaluateCombos(int dice, const EventSpec& e, const GivenFlags& given, const PatternGroupArray& groups,
                    const SlashArray& slashAfter, int32_t groupCount, ComboBytes& hits) {
  const std::vector<FaceCombo>& combos = FaceCombos().combos[static_cast<size_t>(dice)];
  const uint64_t sums = given[CritSum] ? AcceptedValues(e.SumList) : 0;
  const uint64_t variations = given[CritVariation] ? AcceptedValues(e.VariationList) : 0;
  const uint64_t widths = given[CritWidth] ? AcceptedValues(e.WidthList) : 0;
  const uint64_t highs = given[CritMax] ? AcceptedValues(e.MaxList) : 0;
  const uint64_t lows = given[CritMin] ? AcceptedValues(e.MinList) : 0;
  const bool pattern = given[CritPattern] && groupCount > 0;
  for (size_t r = 0; r < combos.size(); ++r) {
    const FaceCombo& c = combos[r];
    uint8_t bits = 0;
    bits |= ((sums >> c.sum) & 1) << CritSum;
    bits |= ((variations >> c.variation) & 1) << CritVariation;
    bits |= ((widths >> (c.highest - c.lowest)) & 1) << CritWidth;
    bits |= ((highs >> c.highest) & 1) << CritMax;
    bits |= ((lows >> c.lowest) & 1) << CritMin;
    if (pattern && PatternMatches(groups, slashAfter, groupCount, c.counts, c.sorted)) {
      bits |= Bit(CritPattern);
    }
    hits[r] = bits;
  }
}

// The same against the pattern table in s, for the dice of s.
void EvaluateCombos(const AppState& s, const EventSpec& e, const GivenFlags& given, ComboBytes& hits) {
  EvaluateCombos(s.DiceCount, e, given, s.PatternGroups, s.SlashAfter, s.GroupCount, hits);
}

// Whether the event occurs on hits, when its pattern is tested against a table with groups
// (patternUsable) or against an empty one, which matches nothing.
bool Occurs(uint8_t hits, uint8_t given, bool patternUsable) {
  if (!patternUsable) hits &= static_cast<uint8_t>(~Bit(CritPattern));
  return (hits & given) == given;
}

struct OneEventCounts {
  std::array<int32_t, CriterionCount> hitCounters{};
  int32_t eventCount = 0;
};

// The counters of one enumeration of an event whose hits on each combination are known. A
// criterion that is not given keeps its slot of CriterionHits (stale) on every outcome.
OneEventCounts CountOneEvent(int dice, const ComboBytes& hits, uint8_t given, const HitFlags& stale) {
  const std::vector<FaceCombo>& combos = FaceCombos().combos[static_cast<size_t>(dice)];
  OneEventCounts counts;
  int32_t outcomes = 0;
  for (size_t r = 0; r < combos.size(); ++r) {
    const int32_t n = combos[r].outcomes;
    const uint8_t h = hits[r];
    for (int c = 0; c < CriterionCount; ++c) counts.hitCounters[c] += ((h >> c) & 1) * n;
    if ((h & given) == given) counts.eventCount += n;
    outcomes += n;
  }
  for (int c = 0; c < CriterionCount; ++c) {
    if (!(given & Bit(c))) counts.hitCounters[c] = stale[c] ? outcomes : 0;
  }
  return counts;
}

// Up to three examples lists filled in one walk; bit k of an outcome's entry sends its throw to lists[k].
struct ExampleWalk {
  std::array<ExampleList*, 3> lists{};
  ComboBytes bits{};                   // by combination rank, for every outcome but the first
  uint8_t firstBits = 0;               // for the first outcome (every die on 1)
  std::array<int32_t, 3> remaining{};  // outcomes that would still go to each list
};

// Lists the example throws in enumeration order, each while its list holds fewer than
// ExampleLimit lines, and ends as soon as no list can take another.
void ListExamples(int dice, ExampleWalk& walk) {
  uint8_t need = 0;
  for (int k = 0; k < 3; ++k) {
    ExampleList* list = walk.lists[k];
    if (list != nullptr && list->Count() < ExampleLimit && walk.remaining[k] > 0) {
      need |= static_cast<uint8_t>(1u << k);
    }
  }
  if (need == 0) return;

  const FaceComboTables& t = FaceCombos();
  const int n = dice;
  const auto& lastDie = t.addDie[static_cast<size_t>(n - 1)];
  std::array<int, MaxDice + 1> pips{};
  std::array<int, MaxDice + 1> rank{};  // rank[d]: of the combination of dice 1..d
  std::array<char, MaxDice> text{};
  for (int d = 1; d < n; ++d) {
    pips[d] = 1;
    rank[d] = t.addDie[static_cast<size_t>(d - 1)][static_cast<size_t>(rank[d - 1])][1];
    text[static_cast<size_t>(d - 1)] = '1';
  }
  // For each combination of the first n - 1 dice: the lists its six outcomes go to.
  std::array<uint8_t, MaxCombos> anyOf{};
  for (size_t r = 0; r < t.combos[static_cast<size_t>(n - 1)].size(); ++r) {
    for (int f = 1; f <= FaceCount; ++f) anyOf[r] |= walk.bits[lastDie[r][f]];
  }

  // Adds the throw with the last die on face to the lists of bits; false once no list needs more.
  const auto visit = [&](uint8_t bits, int face) {
    bits &= need;
    text[static_cast<size_t>(n - 1)] = static_cast<char>('0' + face);
    const std::string_view line(text.data(), static_cast<size_t>(n));
    for (int k = 0; k < 3; ++k) {
      if (!((bits >> k) & 1)) continue;
      ExampleList* list = walk.lists[k];
      --walk.remaining[k];
      if (list->Count() < ExampleLimit) list->Add(line);
      if (list->Count() >= ExampleLimit || walk.remaining[k] == 0) need &= static_cast<uint8_t>(~(1u << k));
    }
    return need != 0;
  };

  if ((walk.firstBits & need) && !visit(walk.firstBits, 1)) return;
  int firstFace = 2;
  for (;;) {
    const size_t r = static_cast<size_t>(rank[n - 1]);
    if (anyOf[r] & need) {
      for (int f = firstFace; f <= FaceCount; ++f) {
        const uint8_t bits = walk.bits[lastDie[r][f]];
        if ((bits & need) && !visit(bits, f)) return;
      }
    }
    firstFace = 1;
    int d = n - 1;
    while (d >= 1 && pips[d] == FaceCount) {
      pips[d] = 1;
      text[static_cast<size_t>(d - 1)] = '1';
      --d;
    }
    if (d < 1) return;
    ++pips[d];
    text[static_cast<size_t>(d - 1)] = static_cast<char>('0' + pips[d]);
    for (int e = d; e < n; ++e) {
      rank[e] = t.addDie[static_cast<size_t>(e - 1)][static_cast<size_t>(rank[e - 1])]
                        [static_cast<size_t>(pips[e])];
    }
  }
}

// The examples of one event after its counts: the outcomes in which hits show that it occurs.
void ListOneEvent(int dice, const ComboBytes& hits, uint8_t given, int32_t eventCount, ExampleList* list) {
  ExampleWalk walk;
  walk.lists[0] = list;
  walk.remaining[0] = eventCount;
  const size_t combos = FaceCombos().combos[static_cast<size_t>(dice)].size();
  for (size_t r = 0; r < combos; ++r) walk.bits[r] = (hits[r] & given) == given ? 1 : 0;
  walk.firstBits = walk.bits[static_cast<size_t>(FaceCombos().allOnes[static_cast<size_t>(dice)])];
  ListExamples(dice, walk);
}

// Both events of the two-event pass, evaluated on every combination against a table each, and
// whether the tables of the first outcome and of the later ones still have those groups. A table
// with groups is always the one the first successful parse gave; a failed parse leaves none.
struct TwoEventHits {
  ComboBytes a{}, b{};
  uint8_t givenA = 0, givenB = 0;
  bool firstA = true, firstB = true, laterA = false, laterB = false;
};

// CountAB and the examples lists A, B and A*B of the two-event pass.
void CountAndListTwoEvents(AppState& s, const TwoEventHits& h) {
  const int n = s.DiceCount;
  const std::vector<FaceCombo>& combos = FaceCombos().combos[static_cast<size_t>(n)];
  const auto bitsOf = [&h](size_t r, bool usableA, bool usableB) {
    const bool a = Occurs(h.a[r], h.givenA, usableA);
    const bool b = Occurs(h.b[r], h.givenB, usableB);
    return static_cast<uint8_t>((a ? 1 : 0) | (b ? 2 : 0) | (a && b ? 4 : 0));
  };
  ExampleWalk walk;
  walk.lists = {s.Examples.A, s.Examples.B, s.Examples.AB};
  for (size_t r = 0; r < combos.size(); ++r) {
    walk.bits[r] = bitsOf(r, h.laterA, h.laterB);
    for (int k = 0; k < 3; ++k) walk.remaining[k] += ((walk.bits[r] >> k) & 1) * combos[r].outcomes;
  }
  // The first outcome is the only one with its combination.
  const size_t first = static_cast<size_t>(FaceCombos().allOnes[static_cast<size_t>(n)]);
  walk.firstBits = bitsOf(first, h.firstA, h.firstB);
  for (int k = 0; k < 3; ++k)
    walk.remaining[k] += ((walk.firstBits >> k) & 1) - ((walk.bits[first] >> k) & 1);
  s.CountAB = walk.remaining[2];
  ListExamples(n, walk);
}

// The tests of the last outcome for the event loaded into WorkingEvent, as the two-event pass runs them.
void TestLastOutcome(AppState& s) {
  s.CriterionHits.fill(false);
  RunCriterionTests(s);
  s.EventOccurs = AllGivenCriteriaHit(s);
}

// The loads of the two-event pass on every outcome after the first, with the tests of the last
// outcome between them; afterwards the state is as the pass leaves it. From the second outcome on
// the parses meet the same flags every time and give the same tables, messages and flags.
void LoadLaterOutcomes(AppState& s, TwoEventHits& h) {
  LoadEvent(s, s.EventA);
  h.laterA = s.GroupCount > 0;
  EnterLastOutcome(s);
  TestLastOutcome(s);
  LoadEvent(s, s.EventB);
  h.laterB = s.GroupCount > 0;
  TestLastOutcome(s);
  LeaveLastOutcome(s);
}

// Loads an event and evaluates it on every combination; returns its given criteria as bits.
uint8_t LoadAndEvaluate(AppState& s, const EventSpec& event, ComboBytes& hits) {
  LoadEvent(s, event);
  const GivenFlags given = GivenCriteria(s.WorkingEvent);
  EvaluateCombos(s, s.WorkingEvent, given, hits);
  return BitsOf(given);
}

// LoadEvent and EnumerateOneEvent of one event in two-event mode, on the evaluated combinations:
// what the pass leaves, with the hits of the criteria that are not given taken from stale, which
// afterwards holds the hits that the pass's last outcome leaves.
EventPass SharedOwnPass(AppState& s, const EventSpec& event, ComboBytes& hits, uint8_t& given,
                        HitFlags& stale) {
  EventPass pass;
  given = LoadAndEvaluate(s, event, hits);
  pass.RetryFlag = s.RetryFlag;
  pass.ErrorText = s.ErrorText;
  if (!s.QuietMode) {
    if (s.Examples.OneEvent != nullptr) {
      s.Examples.OneEvent->Clear();
      s.Examples.OneEvent->ShowFirstLine();
    }
    const OneEventCounts counts = CountOneEvent(s.DiceCount, hits, given, stale);
    pass.HitCounters = counts.hitCounters;
    pass.EventCount = counts.eventCount;
  }
  const uint8_t last = hits[static_cast<size_t>(FaceCombos().allSixes[static_cast<size_t>(s.DiceCount)])];
  for (int c = 0; c < CriterionCount; ++c) {
    if (given & Bit(c)) stale[c] = (last >> c) & 1;
  }
  return pass;
}

// LoadEvent and EnumerateOneEvent of one event, and what they leave.
EventPass OwnPass(AppState& s, const EventSpec& event) {
  EventPass pass;
  LoadEvent(s, event);
  pass.RetryFlag = s.RetryFlag;
  pass.ErrorText = s.ErrorText;
  EnumerateOneEvent(s);
  pass.HitCounters = s.HitCounters;
  pass.EventCount = s.EventCount;
  return pass;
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
  const GivenFlags given = GivenCriteria(s.WorkingEvent);
  if (given[CritSum]) TestSum(s);
  if (given[CritVariation]) TestVariation(s);
  if (given[CritPattern]) TestPattern(s);
  if (given[CritWidth]) TestWidth(s);
  if (given[CritMax]) TestMax(s);
  if (given[CritMin]) TestMin(s);
}

bool AllGivenCriteriaHit(const AppState& s) { return AllHit(s, GivenCriteria(s.WorkingEvent)); }

void CombineAndCount(AppState& s) {
  if (!s.QuietMode) {
    for (int c = 0; c < CriterionCount; ++c) s.HitCounters[c] += s.CriterionHits[c] ? 1 : 0;
  }
  s.EventOccurs = AllGivenCriteriaHit(s);
  if (s.EventOccurs && !s.QuietMode) {
    ++s.EventCount;
    if (s.EventMode == EventModes::OneEvent) AppendExample(s, s.Examples.OneEvent);
  }
}

void LoadEvent(AppState& s, const EventSpec& event) {
  s.WorkingEvent = event;
  ParsePattern(s);
}

void EnumerateOneEvent(AppState& s) {
  ExampleList* list = s.QuietMode ? nullptr : s.Examples.OneEvent;
  if (list != nullptr) list->Clear();
  s.FaceCounts.fill(0);
  s.HitCounters.fill(0);
  s.EventCount = 0;
  if (!DiceCountUsable(s)) return;

  const GivenFlags given = GivenCriteria(s.WorkingEvent);
  const uint8_t givenBits = BitsOf(given);
  ComboBytes hits;
  EvaluateCombos(s, s.WorkingEvent, given, hits);
  if (!s.QuietMode) {
    const OneEventCounts counts = CountOneEvent(s.DiceCount, hits, givenBits, s.CriterionHits);
    s.HitCounters = counts.hitCounters;
    s.EventCount = counts.eventCount;
  }
  EnterLastOutcome(s);
  RunCriterionTests(s);
  s.EventOccurs = AllGivenCriteriaHit(s);
  LeaveLastOutcome(s);
  if (list != nullptr && s.EventMode == EventModes::OneEvent)
    ListOneEvent(s.DiceCount, hits, givenBits, s.EventCount, list);
  if (list != nullptr) list->ShowFirstLine();
}

void EnumerateTwoEvents(AppState& s) {
  s.FaceCounts.fill(0);
  s.CountAB = 0;
  if (!DiceCountUsable(s)) return;

  // The first outcome loads A and then B; each is evaluated against the table its parse gives.
  // Later outcomes parse both again, and when a parse has failed they get tables without groups.
  TwoEventHits h;
  h.givenA = LoadAndEvaluate(s, s.EventA, h.a);
  h.givenB = LoadAndEvaluate(s, s.EventB, h.b);
  LoadLaterOutcomes(s, h);
  CountAndListTwoEvents(s, h);
}

TwoEventPasses EnumerateTwoEventReport(AppState& s) {
  TwoEventPasses passes;
  ExampleList* oneEventList = s.QuietMode ? nullptr : s.Examples.OneEvent;
  if (!DiceCountUsable(s) || (oneEventList != nullptr && s.EventMode == EventModes::OneEvent)) {
    // Nothing to share: the passes one after the other (in one-event mode each lists its throws).
    passes.A = OwnPass(s, s.EventA);
    passes.B = OwnPass(s, s.EventB);
    EnumerateTwoEvents(s);
    return passes;
  }

  // Each event's own pass evaluates the combinations against the table of its load, which is
  // the table of every later load of that event that has groups.
  TwoEventHits h;
  HitFlags stale = s.CriterionHits;
  passes.A = SharedOwnPass(s, s.EventA, h.a, h.givenA, stale);
  passes.B = SharedOwnPass(s, s.EventB, h.b, h.givenB, stale);
  s.HitCounters = passes.B.HitCounters;
  s.EventCount = passes.B.EventCount;

  // The two-event pass. The flags its parses meet are those that B's load left, on the first
  // outcome as on every later one.
  LoadLaterOutcomes(s, h);
  h.firstA = h.laterA;
  h.firstB = h.laterB;
  CountAndListTwoEvents(s, h);
  return passes;
}

ComboFlags EventOnCombos(int dice, const EventSpec& event, const PatternGroupArray& groups,
                         const SlashArray& slashAfter, int32_t groupCount) {
  ComboFlags occurs{};
  if (dice < 1 || dice > MaxDice) return occurs;
  const GivenFlags given = GivenCriteria(event);
  const uint8_t givenBits = BitsOf(given);
  ComboBytes hits{};
  EvaluateCombos(dice, event, given, groups, slashAfter, groupCount, hits);
  const size_t combos = FaceCombos().combos[static_cast<size_t>(dice)].size();
  for (size_t r = 0; r < combos; ++r) occurs[r] = (hits[r] & givenBits) == givenBits;
  return occurs;
}

ComboFlags ReadEventOnCombos(int dice, EventSpec event, OwnPatternTable* pattern) {
  OwnPatternTable own;
  OwnPatternTable& parsed = pattern ? *pattern : own;
  parsed = OwnPatternTable{};
  if (dice < 1 || dice > MaxDice) return {};
  ParseEventLists(event);
  ParsePatternText(event.PatternText, dice, parsed.Parse());
  return EventOnCombos(dice, event, parsed.groups, parsed.slashAfter, parsed.groupCount);
}

int32_t OutcomesOf(int dice, const ComboFlags& flags) {
  if (dice < 1 || dice > MaxDice) return 0;
  const std::vector<FaceCombo>& combos = FaceCombos().combos[static_cast<size_t>(dice)];
  int32_t outcomes = 0;
  for (size_t r = 0; r < combos.size(); ++r) outcomes += flags[r] ? combos[r].outcomes : 0;
  return outcomes;
}

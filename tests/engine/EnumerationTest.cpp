// Testing throws against events and enumerating every outcome for one and two events.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Enumeration.h"
#include "engine/Patterns.h"
#include "engine/ValueLists.h"
#include "tests/TestEvents.h"

namespace {

// A state with one event loaded, as the one-event report leaves it before enumerating.
struct OneEvent {
  // The state points at this object's own examples list, so a copy of the struct would still write
  // to the original's list. The event is loaded here because EnumerateOneEvent works on the event
  // already loaded.
  OneEvent(int dice, const EventTexts& e) {
    s.EventMode = EventModes::OneEvent;
    s.DiceCount = dice;
    s.Examples.OneEvent = &examples;
    LoadEvent(s, MakeEvent(e));
  }
  AppState s;
  VectorExampleList examples;
};

// Holds a state with both events read but neither loaded, since the two-event enumeration loads A
// and B itself. The four lists belong to this object and the state only points at them, so they
// must live as long as the state is used.
struct TwoEvents {
  TwoEvents(int dice, const EventTexts& a, const EventTexts& b) {
    s.EventMode = EventModes::TwoEvents;
    s.DiceCount = dice;
    s.EventA = MakeEvent(a);
    s.EventB = MakeEvent(b);
    s.Examples = {&one, &listA, &listB, &listAB};
  }
  AppState s;
  VectorExampleList one, listA, listB, listAB;
};

// Tests one typed throw the way the throw checker does.
bool Occurs(AppState& s, const std::string& throwText) {
  EXPECT_TRUE(ReadThrow(s, throwText));
  CountFaces(s);
  // Quiet mode keeps the counters and example lists untouched while CombineAndCount still sets
  // EventOccurs. It is switched off afterwards, not put back to its earlier value, so callers are
  // expected to start with it off.
  s.QuietMode = true;
  RunCriterionTests(s);
  CombineAndCount(s);
  s.QuietMode = false;
  return s.EventOccurs;
}

}  // namespace

TEST(Enumeration, CountsEachCriterionAndTheEvent) {
  struct Case {
    int dice;
    EventTexts event;
    Criterion criterion;
    int count;
  };
  // The counts can be worked out by hand. Two dice show two different faces in 36 - 6 = 30
  // outcomes, and three dice reach a highest pip of 6 in 216 - 125 = 91. The range 5..3 is empty
  // and matches nothing. For aabbcc, 20 choices of three faces times 90 arrangements give 1800.
  const Case cases[] = {
      {2, {.sum = "7"}, CritSum, 6},
      {2, {.variation = "1"}, CritVariation, 6},
      {2, {.variation = "2"}, CritVariation, 30},
      {3, {.width = "0"}, CritWidth, 6},
      {3, {.max = "6"}, CritMax, 91},
      {3, {.min = "1"}, CritMin, 91},
      {2, {.sum = "5..3"}, CritSum, 0},
      {6, {.sum = "21"}, CritSum, 4332},
      {6, {.pattern = "aabbcc"}, CritPattern, 1800},
  };
  for (const Case& c : cases) {
    OneEvent t(c.dice, c.event);
    EnumerateOneEvent(t.s);
    EXPECT_EQ(t.s.HitCounters[c.criterion], c.count) << c.criterion;
    // With a single criterion given, the event and that criterion must hit on exactly the same
    // outcomes.
    EXPECT_EQ(t.s.EventCount, c.count) << c.criterion;
  }
}

TEST(Enumeration, ListsTheFirstMatchingThrowsInLexicographicOrder) {
  OneEvent sum7(2, {.sum = "7"});
  EnumerateOneEvent(sum7.s);
  EXPECT_EQ(sum7.examples.lines, (std::vector<std::string>{"16", "25", "34", "43", "52", "61"}));

  OneEvent many(4, {.sum = "10..17"});
  EnumerateOneEvent(many.s);
  // Makes sure there are plenty of matches, so that the list's length below is set by the limit
  // and not by a lack of throws.
  EXPECT_GT(many.s.EventCount, 25);
  ASSERT_EQ(many.examples.Count(), ExampleLimit);
  // 1116 sums to only 9, so 1126 with sum 10 is the first match. 1135 follows, because 1131 to
  // 1134 stay below 10.
  EXPECT_EQ(many.examples.lines.front(), "1126");
  EXPECT_EQ(many.examples.lines[1], "1135");

  many.examples.lines = {"stale"};  // a new enumeration starts its list afresh
  EnumerateOneEvent(many.s);
  EXPECT_EQ(many.examples.lines.front(), "1126");
}

TEST(Enumeration, CombinesTheGivenCriteriaOnly) {
  OneEvent t(2, {.sum = "7", .max = "6"});
  EnumerateOneEvent(t.s);
  // Each criterion is counted on its own: 6 outcomes have sum 7 and 11 have a six. The event needs
  // both at once, which leaves 16 and 61.
  EXPECT_EQ(t.s.HitCounters[CritSum], 6);
  EXPECT_EQ(t.s.HitCounters[CritMax], 11);
  EXPECT_EQ(t.s.EventCount, 2);

  OneEvent none(3, {});
  EnumerateOneEvent(none.s);
  EXPECT_EQ(none.s.EventCount, 216);  // no criterion: every outcome

  OneEvent blank(2, {.sum = " ", .max = "6"});  // a single blank is not given
  EnumerateOneEvent(blank.s);
  EXPECT_EQ(blank.s.EventCount, 11);
}

TEST(Enumeration, TestingATypedThrowCountsAndListsNothing) {
  OneEvent t(3, {.pattern = "aa", .sum = "..10"});
  EnumerateOneEvent(t.s);
  // Snapshots taken after a real enumeration, so a counter or line changed by the typed throws
  // below would differ from them.
  const auto counters = t.s.HitCounters;
  const int events = t.s.EventCount;
  const auto examples = t.examples.lines;

  // 112 has a pair and sum 4. 123 has no pair, and 666 has sum 18, above the limit of 10.
  EXPECT_TRUE(Occurs(t.s, "112"));
  EXPECT_FALSE(Occurs(t.s, "123"));
  EXPECT_FALSE(Occurs(t.s, "666"));
  EXPECT_EQ(t.s.HitCounters, counters);
  EXPECT_EQ(t.s.EventCount, events);
  EXPECT_EQ(t.examples.lines, examples);
}

TEST(Enumeration, ReadThrowRefusesAnythingButPipDigits) {
  AppState s;
  s.DiceCount = 3;
  ASSERT_TRUE(ReadThrow(s, "163"));
  EXPECT_EQ(ThrowText(s), "163");
  for (const char* text : {"16", "1634", "103", "173", "1a3", "", "16 "}) {
    EXPECT_FALSE(ReadThrow(s, text)) << text;
    // A refused text must leave the earlier throw whole, also when its first digits are good, as
    // in 1634 and 173.
    EXPECT_EQ(ThrowText(s), "163") << text;
  }
  // FaceCounts is indexed by the pip and SortedCounts by rank from 1. The throw 163 has three
  // different faces, so ranks 1 to 3 hold 1 and rank 4 holds 0.
  CountFaces(s);
  EXPECT_EQ(s.FaceCounts[1], 1);
  EXPECT_EQ(s.FaceCounts[6], 1);
  EXPECT_EQ(s.SortedCounts[1], 1);
  EXPECT_EQ(s.SortedCounts[4], 0);
}

TEST(Enumeration, TwoEventsCountTheCommonOutcomes) {
  TwoEvents t(2, {.sum = "7"}, {.max = "6"});
  EnumerateTwoEvents(t.s);
  // Sum 7 occurs 6 times and a highest pip of 6 occurs 11 times; both hold only for 16 and 61.
  EXPECT_EQ(t.s.CountAB, 2);
  EXPECT_EQ(t.listAB.lines, (std::vector<std::string>{"16", "61"}));
  EXPECT_EQ(t.listA.Count(), 6);
  EXPECT_EQ(t.listB.Count(), 11);
  EXPECT_EQ(t.one.Count(), 0);               // the one-event list is not written in two-event work
  EXPECT_EQ(t.s.WorkingEvent.MaxText, "6");  // B is left loaded
}

TEST(Enumeration, TwoEventsWithPatternsAgreeWithTestingEachThrow) {
  TwoEvents t(4, {.pattern = "aabb0/ab-66", .sum = "..18"}, {.pattern = "6-5", .width = "2.."});
  EnumerateTwoEvents(t.s);

  // Independent count: each event loaded on its own, every throw tested as the checker does.
  AppState a = t.s, b = t.s;
  // The copied states still point at the lists of t. Without this, work on the copies could write
  // to the lists that are compared below.
  a.Examples = b.Examples = {};
  LoadEvent(a, a.EventA);
  LoadEvent(b, b.EventB);
  int both = 0, onlyA = 0;
  // 1296 is 6^4, one round for every throw of four dice.
  for (int k = 0; k < 1296; ++k) {
    std::string text;
    // Digits are inserted at the front, so die 1 is the most significant: k = 7 is 0011 in base 6
    // and becomes 1122.
    for (int d = 0, v = k; d < 4; ++d, v /= 6) text.insert(text.begin(), char('1' + v % 6));
    const bool inA = Occurs(a, text);
    const bool inB = Occurs(b, text);
    both += inA && inB;
    // Counts every throw in A, whether or not it is in B too.
    onlyA += inA;
  }
  EXPECT_EQ(t.s.CountAB, both);
  EXPECT_EQ(t.listAB.Count(), std::min(both, ExampleLimit));
  EXPECT_GT(both, 0);
  // Together with the line above, this shows that the events overlap without A lying inside B, so
  // the common count is a real test of combining them.
  EXPECT_GT(onlyA, both);
  EXPECT_FALSE(t.s.RetryFlag);
  EXPECT_EQ(t.s.WorkingEvent.PatternText, "6-5");
  // The groups are those of B's pattern 6-5, matching the event left loaded.
  EXPECT_EQ(t.s.GroupCount, 2);
}

TEST(Enumeration, TwoEventsAfterAPatternErrorMatchNoPattern) {
  // A's pattern failed when the report loaded it: every later parse ends early, so a given
  // pattern matches nothing, while B without a pattern still counts.
  TwoEvents t(2, {.pattern = "abc"}, {.sum = "7"});
  // Stands in for the report's earlier load of A, which leaves RetryFlag set before the
  // enumeration begins.
  LoadEvent(t.s, t.s.EventA);
  ASSERT_TRUE(t.s.RetryFlag);
  EnumerateTwoEvents(t.s);
  EXPECT_EQ(t.s.CountAB, 0);
  EXPECT_EQ(t.listA.Count(), 0);
  EXPECT_EQ(t.listB.Count(), 6);
  // The enumeration does not clear the flag, so the error is still there for its caller.
  EXPECT_TRUE(t.s.RetryFlag);

  // On outcome 11, A is loaded and tested before B's pattern is parsed, so A can still hold.
  // Loading B then sets RetryFlag, and the flag stays set when A is loaded again for the next
  // outcome.
  TwoEvents late(2, {.pattern = "1"}, {.pattern = "-1/2"});  // fails only inside the enumeration
  EnumerateTwoEvents(late.s);
  EXPECT_TRUE(late.s.RetryFlag);
  EXPECT_EQ(late.s.ErrorText, "Ikke minus i skr\xc3\xa5stregudtryk");
  EXPECT_EQ(late.listA.lines, (std::vector<std::string>{"11"}));  // A holds on the first outcome only
  EXPECT_EQ(late.s.CountAB, 0);
}

// The enumerations against a plain one: every outcome evaluated on its own through the per-throw
// functions, exactly in the stated order, for random events and random states left by earlier work.
namespace {

// An examples list that also notes every call that changes it or its view.
class RecordingList final : public ExampleList {
 public:
  int Count() const override { return static_cast<int>(lines.size()); }
  void Add(std::string_view line) override {
    lines.emplace_back(line);
    // Calls are logged apart from the lines because equal lines can hide different work: clearing
    // an empty list changes no line, yet it adds a call here.
    calls.push_back("add " + std::string(line));
  }
  void Clear() override {
    lines.clear();
    calls.emplace_back("clear");
  }
  std::string Line(int index) const override { return lines.at(static_cast<size_t>(index)); }
  void ShowFirstLine() override { calls.emplace_back("first line"); }

  std::vector<std::string> lines;
  std::vector<std::string> calls;
};

// Nested loops over the outcomes, die 1 outermost, each die running 1..6, FaceCounts following.
void Loop(AppState& s, int die, const std::function<void()>& visit) {
  // All dice are set at this point, so Throw and FaceCounts describe one complete outcome when
  // visit runs.
  if (die > s.DiceCount) {
    visit();
    return;
  }
  for (int pip = 1; pip <= FaceCount; ++pip) {
    s.Throw[die] = pip;
    // Raised before the inner dice run and lowered again after them. FaceCounts therefore matches
    // the dice set so far and returns to its starting values when the loop ends. Throw is not
    // reset and keeps the last outcome, all sixes.
    ++s.FaceCounts[pip];
    Loop(s, die + 1, visit);
    --s.FaceCounts[pip];
  }
}

// FaceCounts must be all zero on entry. The loop only adds and takes away, so earlier contents
// would shift the counts of every outcome.
void EveryOutcome(AppState& s, const std::function<void()>& visit) {
  s.Throw.fill(0);  // dice above DiceCount take no part
  Loop(s, 1, visit);
}

void SortFaceCounts(AppState& s) {
  // Sorting happens in SortBuffer so that FaceCounts keeps its order by pip, which the loop relies
  // on when it lowers a count. For the throw 133 the counts 1, 0, 2, 0, 0, 0 become 2, 1, 0, 0, 0,
  // 0. SortBuffer keeps the sorted copy, and that is compared as well.
  s.SortBuffer = s.FaceCounts;
  SortDescending(s, 1, FaceCount);
  s.SortedCounts = s.SortBuffer;
}

// A missing list is skipped. Lines already in the list count towards the limit, so a list that
// starts with earlier lines takes fewer new ones.
void Append(const AppState& s, ExampleList* list) {
  if (list != nullptr && list->Count() < ExampleLimit) list->Add(ThrowText(s));
}

void PlainEnumerateOneEvent(AppState& s) {
  // In quiet mode the list is neither cleared nor shown, though the counters below are still
  // reset.
  ExampleList* list = s.QuietMode ? nullptr : s.Examples.OneEvent;
  if (list != nullptr) list->Clear();
  s.FaceCounts.fill(0);
  s.HitCounters.fill(0);
  s.EventCount = 0;
  EveryOutcome(s, [&s] {
    SortFaceCounts(s);
    RunCriterionTests(s);
    CombineAndCount(s);
  });
  if (list != nullptr) list->ShowFirstLine();
}

// Resets only FaceCounts and CountAB. The lists are not cleared and EventCount and HitCounters are
// not zeroed, so what earlier work left in them is part of the expected result.
void PlainEnumerateTwoEvents(AppState& s) {
  s.FaceCounts.fill(0);
  s.CountAB = 0;
  EveryOutcome(s, [&s] {
    SortFaceCounts(s);
    // Cleared before each of the two events, so that no hit from the other event is still standing
    // when the criteria are combined.
    s.CriterionHits.fill(false);
    // Both events are loaded anew for every outcome. This is slow, but it makes a pattern error in
    // B reach A from the next outcome on, which the enumeration under test must reproduce.
    LoadEvent(s, s.EventA);
    RunCriterionTests(s);
    // Kept in a local because testing B overwrites both CriterionHits and EventOccurs.
    const bool a = AllGivenCriteriaHit(s);
    s.EventOccurs = a;
    if (a) Append(s, s.Examples.A);
    s.CriterionHits.fill(false);
    LoadEvent(s, s.EventB);
    RunCriterionTests(s);
    s.EventOccurs = AllGivenCriteriaHit(s);
    if (s.EventOccurs) Append(s, s.Examples.B);
    if (a && s.EventOccurs) {
      ++s.CountAB;
      Append(s, s.Examples.AB);
    }
  });
}

EventPass PlainPass(AppState& s, const EventSpec& event) {
  EventPass pass;
  LoadEvent(s, event);
  // Flag and message are taken right after loading, so they describe what the load left. The
  // counts are taken after the enumeration, before the next pass overwrites them.
  pass.RetryFlag = s.RetryFlag;
  pass.ErrorText = s.ErrorText;
  PlainEnumerateOneEvent(s);
  pass.HitCounters = s.HitCounters;
  pass.EventCount = s.EventCount;
  return pass;
}

TwoEventPasses PlainTwoEventReport(AppState& s) {
  // A, then B, then both together, all on the same state. The order matters because RetryFlag and
  // ErrorText carry over from one step to the next.
  TwoEventPasses passes;
  passes.A = PlainPass(s, s.EventA);
  passes.B = PlainPass(s, s.EventB);
  PlainEnumerateTwoEvents(s);
  return passes;
}

// A state with random events and with what earlier work may have left, and its four lists.
struct RandomCase {
  RandomCase(int dice, std::mt19937& random) {
    // The cases depend on the order of the random draws below: adding, removing or moving one
    // changes the cases that a seed gives.
    RandomEvents events(random);
    const auto chance = [&events](int in) { return events.Chance(in); };
    const auto number = [&events](int lo, int hi) { return events.Number(lo, hi); };
    const auto pattern = [&events] { return events.Pattern(); };
    const auto event = [&events] { return events.Event(); };

    s.BinomialTable = {};  // no enumeration reads it, and the cases are copied often
    s.DiceCount = dice;
    s.EventMode = chance(4) ? EventModes::OneEvent : EventModes::TwoEvents;
    s.QuietMode = chance(8);
    s.RetryFlag = chance(6);
    s.CancelFlag = chance(2);
    s.ErrorText = "earlier message";
    s.EventA = event();
    s.EventB = event();
    s.WorkingEvent = event();
    s.WorkingEvent.PatternText = pattern();
    // Fills the pattern groups from the working event, so the case starts with groups an earlier
    // parse could have left.
    ParsePattern(s);
    // The flag is combined rather than replaced, so an error from the parse above is not lost.
    s.RetryFlag = s.RetryFlag || chance(8);
    for (auto* slots : {&s.Throw, &s.FaceCounts, &s.SortedCounts, &s.WorkCounts, &s.SortBuffer}) {
      // The range includes -1, which no count or pip can be, so slots that are never written stay
      // recognisable.
      for (int32_t& slot : *slots) slot = number(-1, 6);
    }
    for (bool& hit : s.CriterionHits) hit = chance(2);
    for (bool& result : s.GroupResults) result = chance(2);
    for (bool& result : s.ChainResults) result = chance(2);
    s.EventOccurs = chance(2);
    // A negative start value cannot be mistaken for a count, so it shows whether an enumeration
    // resets the field or leaves it alone.
    s.HitCounters.fill(-7);
    s.EventCount = -7;
    s.CountAB = -7;
    s.Examples = {&one, &a, &b, &ab};
    for (RecordingList* list : {&one, &a, &b, &ab}) {
      // Some lists start with lines already in them, which tests both the clearing and the limit.
      for (int k = chance(3) ? number(0, 30) : 0; k > 0; --k) list->lines.push_back("earlier");
    }
    // The list of common outcomes may be missing, and the enumerations must then still count.
    if (chance(4)) s.Examples.AB = nullptr;
  }

  // Copying the case keeps the lists apart: the copy's state writes to the copy's lists.
  RandomCase(const RandomCase& other) : s(other.s), one(other.one), a(other.a), b(other.b), ab(other.ab) {
    // Copying the state also copied its pointers to the other case's lists. They are turned to
    // this case's lists here, and a missing AB list is then kept missing.
    s.Examples = {&one, &a, &b, &ab};
    if (other.s.Examples.AB == nullptr) s.Examples.AB = nullptr;
  }
  // Plain assignment would leave the state pointing at the other case's lists, so it is ruled out.
  RandomCase& operator=(const RandomCase&) = delete;

  std::string Describe() const {
    std::ostringstream text;
    const auto event = [](const EventSpec& e) {
      return "[" + e.PatternText + "|" + e.SumText + "|" + e.VariationText + "|" + e.WidthText + "|" +
             e.MaxText + "|" + e.MinText + "]";
    };
    text << s.DiceCount << " dice, mode " << static_cast<int>(s.EventMode) << (s.QuietMode ? ", quiet" : "")
         << (s.RetryFlag ? ", retry" : "") << ", A " << event(s.EventA) << ", B " << event(s.EventB)
         << ", working " << event(s.WorkingEvent);
    return text.str();
  }

  AppState s;
  RecordingList one, a, b, ab;
};

void ExpectSameGroups(const AppState& fast, const AppState& plain) {
  // All groups are compared, also those beyond GroupCount, so leftovers from an earlier and longer
  // pattern must agree too.
  for (int j = 1; j <= MaxPatternGroups; ++j) {
    const PatternGroup& f = fast.PatternGroups[j];
    const PatternGroup& p = plain.PatternGroups[j];
    EXPECT_EQ(f.Letters, p.Letters) << "group " << j;
    EXPECT_EQ(f.HasDigits, p.HasDigits) << "group " << j;
    EXPECT_EQ(f.HasLetters, p.HasLetters) << "group " << j;
    EXPECT_EQ(f.Positive, p.Positive) << "group " << j;
    EXPECT_EQ(f.DigitEntryCount, p.DigitEntryCount) << "group " << j;
    EXPECT_EQ(f.LetterEntryCount, p.LetterEntryCount) << "group " << j;
    EXPECT_EQ(f.ZeroCount, p.ZeroCount) << "group " << j;
    EXPECT_EQ(f.DigitMult, p.DigitMult) << "group " << j;
    EXPECT_EQ(f.DigitValue, p.DigitValue) << "group " << j;
    EXPECT_EQ(f.LetterMult, p.LetterMult) << "group " << j;
  }
}

void ExpectSameList(const ValueList& fast, const ValueList& plain) {
  EXPECT_EQ(fast.Count, plain.Count);
  EXPECT_EQ(fast.Valid, plain.Valid);
  EXPECT_EQ(fast.Values, plain.Values);
}

// Everything an enumeration reads or writes, and the lists with every call made on them.
void ExpectSameOutcome(const RandomCase& fast, const RandomCase& plain) {
  const AppState& f = fast.s;
  const AppState& p = plain.s;
  EXPECT_EQ(f.HitCounters, p.HitCounters);
  EXPECT_EQ(f.EventCount, p.EventCount);
  EXPECT_EQ(f.CountAB, p.CountAB);
  EXPECT_EQ(f.Throw, p.Throw);
  EXPECT_EQ(f.FaceCounts, p.FaceCounts);
  EXPECT_EQ(f.SortedCounts, p.SortedCounts);
  EXPECT_EQ(f.WorkCounts, p.WorkCounts);
  EXPECT_EQ(f.SortBuffer, p.SortBuffer);
  EXPECT_EQ(f.CriterionHits, p.CriterionHits);
  EXPECT_EQ(f.EventOccurs, p.EventOccurs);
  EXPECT_EQ(f.GroupResults, p.GroupResults);
  EXPECT_EQ(f.ChainResults, p.ChainResults);
  EXPECT_EQ(f.GroupCount, p.GroupCount);
  EXPECT_EQ(f.SlashAfter, p.SlashAfter);
  ExpectSameGroups(f, p);
  EXPECT_EQ(f.RetryFlag, p.RetryFlag);
  EXPECT_EQ(f.CancelFlag, p.CancelFlag);
  EXPECT_EQ(f.ErrorText, p.ErrorText);
  for (auto text : {&EventSpec::PatternText, &EventSpec::SumText, &EventSpec::VariationText,
                    &EventSpec::WidthText, &EventSpec::MaxText, &EventSpec::MinText}) {
    EXPECT_EQ(f.WorkingEvent.*text, p.WorkingEvent.*text);
  }
  for (auto list : {&EventSpec::SumList, &EventSpec::VariationList, &EventSpec::WidthList,
                    &EventSpec::MaxList, &EventSpec::MinList}) {
    ExpectSameList(f.WorkingEvent.*list, p.WorkingEvent.*list);
  }
  EXPECT_EQ(fast.one.lines, plain.one.lines);
  EXPECT_EQ(fast.one.calls, plain.one.calls);
  EXPECT_EQ(fast.a.lines, plain.a.lines);
  EXPECT_EQ(fast.a.calls, plain.a.calls);
  EXPECT_EQ(fast.b.lines, plain.b.lines);
  EXPECT_EQ(fast.b.calls, plain.b.calls);
  EXPECT_EQ(fast.ab.lines, plain.ab.lines);
  EXPECT_EQ(fast.ab.calls, plain.ab.calls);
}

void ExpectSamePass(const EventPass& fast, const EventPass& plain) {
  EXPECT_EQ(fast.HitCounters, plain.HitCounters);
  EXPECT_EQ(fast.EventCount, plain.EventCount);
  EXPECT_EQ(fast.RetryFlag, plain.RetryFlag);
  EXPECT_EQ(fast.ErrorText, plain.ErrorText);
}

struct AgreementRow {
  const char* name;
  int dice;
  int cases;
  uint32_t seed;
};

// GoogleTest finds this function by its name and prints the row's name instead of the raw bytes of
// the struct.
void PrintTo(const AgreementRow& row, std::ostream* out) { *out << row.name; }

class EnumerationAgreement : public testing::TestWithParam<AgreementRow> {
 protected:
  // Runs check on `cases` random cases of the row's number of dice.
  template <typename Check>
  void ForRandomCases(Check check) {
    const AgreementRow& row = GetParam();
    // The generator is seeded per row and std::mt19937 gives the same numbers everywhere, so a row
    // draws the same engine sequence on each run.
    std::mt19937 random(row.seed);
    for (int k = 0; k < row.cases; ++k) {
      const RandomCase start(row.dice, random);
      SCOPED_TRACE(start.Describe());
      // Both copies come from the same unchanged start, so a difference afterwards can only come
      // from the two enumerations.
      RandomCase fast(start);
      RandomCase plain(start);
      check(fast, plain);
      // Stops at the first case that differs, so its trace is not buried under failures from later
      // ones.
      if (HasFailure()) return;
    }
  }
};

TEST_P(EnumerationAgreement, OneEvent) {
  ForRandomCases([](RandomCase& fast, RandomCase& plain) {
    EnumerateOneEvent(fast.s);
    PlainEnumerateOneEvent(plain.s);
    ExpectSameOutcome(fast, plain);
  });
}

TEST_P(EnumerationAgreement, TwoEvents) {
  ForRandomCases([](RandomCase& fast, RandomCase& plain) {
    EnumerateTwoEvents(fast.s);
    PlainEnumerateTwoEvents(plain.s);
    ExpectSameOutcome(fast, plain);
  });
}

TEST_P(EnumerationAgreement, TwoEventReport) {
  ForRandomCases([](RandomCase& fast, RandomCase& plain) {
    const TwoEventPasses fastPasses = EnumerateTwoEventReport(fast.s);
    const TwoEventPasses plainPasses = PlainTwoEventReport(plain.s);
    ExpectSamePass(fastPasses.A, plainPasses.A);
    ExpectSamePass(fastPasses.B, plainPasses.B);
    // The passes only hold snapshots. This compares the state after the whole report, including
    // what the final two-event enumeration left behind.
    ExpectSameOutcome(fast, plain);
  });
}

// Fields are name, dice, cases and seed. The cases fall as the dice rise because the work per case
// grows sixfold with each die: one enumeration visits 36 outcomes with two dice but 46656 with
// six.
INSTANTIATE_TEST_SUITE_P(
    RandomEvents, EnumerationAgreement,
    testing::Values(AgreementRow{"OneDie", 1, 300, 1}, AgreementRow{"TwoDice", 2, 300, 2},
                    AgreementRow{"ThreeDice", 3, 150, 3}, AgreementRow{"FourDice", 4, 60, 4},
                    AgreementRow{"FiveDice", 5, 20, 5}, AgreementRow{"SixDice", 6, 6, 6}),
    [](const testing::TestParamInfo<AgreementRow>& info) { return info.param.name; });

}  // namespace

// Testing throws against events and enumerating every outcome for one and two events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Enumeration.h"
#include "engine/Patterns.h"
#include "engine/ValueLists.h"

namespace {

struct Event {
  std::string pattern{}, sum{}, variation{}, width{}, max{}, min{};
};

EventSpec MakeEvent(const Event& e) {
  EventSpec event;
  event.PatternText = e.pattern;
  event.SumText = e.sum;
  event.VariationText = e.variation;
  event.WidthText = e.width;
  event.MaxText = e.max;
  event.MinText = e.min;
  ParseEventLists(event);
  return event;
}

// A state with one event loaded, as the one-event report leaves it before enumerating.
struct OneEvent {
  OneEvent(int dice, const Event& e) {
    s.EventMode = 1;
    s.DiceCount = dice;
    s.Examples.OneEvent = &examples;
    LoadEvent(s, MakeEvent(e));
  }
  AppState s;
  VectorExampleList examples;
};

struct TwoEvents {
  TwoEvents(int dice, const Event& a, const Event& b) {
    s.EventMode = 2;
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
    Event event;
    Criterion criterion;
    int count;
  };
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
    EXPECT_EQ(t.s.EventCount, c.count) << c.criterion;
  }
}

TEST(Enumeration, ListsTheFirstMatchingThrowsInLexicographicOrder) {
  OneEvent sum7(2, {.sum = "7"});
  EnumerateOneEvent(sum7.s);
  EXPECT_EQ(sum7.examples.lines, (std::vector<std::string>{"16", "25", "34", "43", "52", "61"}));

  OneEvent many(4, {.sum = "10..17"});
  EnumerateOneEvent(many.s);
  EXPECT_GT(many.s.EventCount, 25);
  ASSERT_EQ(many.examples.Count(), ExampleLimit);
  EXPECT_EQ(many.examples.lines.front(), "1126");
  EXPECT_EQ(many.examples.lines[1], "1135");

  many.examples.lines = {"stale"};  // a new enumeration starts its list afresh
  EnumerateOneEvent(many.s);
  EXPECT_EQ(many.examples.lines.front(), "1126");
}

TEST(Enumeration, CombinesTheGivenCriteriaOnly) {
  OneEvent t(2, {.sum = "7", .max = "6"});
  EnumerateOneEvent(t.s);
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
  const auto counters = t.s.HitCounters;
  const int events = t.s.EventCount;
  const auto examples = t.examples.lines;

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
    EXPECT_EQ(ThrowText(s), "163") << text;
  }
  CountFaces(s);
  EXPECT_EQ(s.FaceCounts[1], 1);
  EXPECT_EQ(s.FaceCounts[6], 1);
  EXPECT_EQ(s.SortedCounts[1], 1);
  EXPECT_EQ(s.SortedCounts[4], 0);
}

TEST(Enumeration, TwoEventsCountTheCommonOutcomes) {
  TwoEvents t(2, {.sum = "7"}, {.max = "6"});
  EnumerateTwoEvents(t.s);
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
  a.Examples = b.Examples = {};
  LoadEvent(a, a.EventA);
  LoadEvent(b, b.EventB);
  int both = 0, onlyA = 0;
  for (int k = 0; k < 1296; ++k) {
    std::string text;
    for (int d = 0, v = k; d < 4; ++d, v /= 6) text.insert(text.begin(), char('1' + v % 6));
    const bool inA = Occurs(a, text);
    const bool inB = Occurs(b, text);
    both += inA && inB;
    onlyA += inA;
  }
  EXPECT_EQ(t.s.CountAB, both);
  EXPECT_EQ(t.listAB.Count(), std::min(both, ExampleLimit));
  EXPECT_GT(both, 0);
  EXPECT_GT(onlyA, both);
  EXPECT_FALSE(t.s.RetryFlag);
  EXPECT_EQ(t.s.WorkingEvent.PatternText, "6-5");
  EXPECT_EQ(t.s.GroupCount, 2);
}

TEST(Enumeration, TwoEventsAfterAPatternErrorMatchNoPattern) {
  // A's pattern failed when the report loaded it: every later parse ends early, so a given
  // pattern matches nothing, while B without a pattern still counts.
  TwoEvents t(2, {.pattern = "abc"}, {.sum = "7"});
  LoadEvent(t.s, t.s.EventA);
  ASSERT_TRUE(t.s.RetryFlag);
  EnumerateTwoEvents(t.s);
  EXPECT_EQ(t.s.CountAB, 0);
  EXPECT_EQ(t.listA.Count(), 0);
  EXPECT_EQ(t.listB.Count(), 6);
  EXPECT_TRUE(t.s.RetryFlag);

  TwoEvents late(2, {.pattern = "1"}, {.pattern = "-1/2"});  // fails only inside the enumeration
  EnumerateTwoEvents(late.s);
  EXPECT_TRUE(late.s.RetryFlag);
  EXPECT_EQ(late.s.ErrorText, "Ikke minus i skr\xc3\xa5stregudtryk");
  EXPECT_EQ(late.listA.lines, (std::vector<std::string>{"11"}));  // A holds on the first outcome only
  EXPECT_EQ(late.s.CountAB, 0);
}

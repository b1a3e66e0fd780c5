// The throw checkers' test of a typed throw: the answers, what a text that is no throw gets, and
// what testing leaves alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Enumeration.h"
#include "engine/ThrowCheck.h"
#include "engine/ValueLists.h"
#include "tests/TestEvents.h"

namespace {

// The state a one-event report leaves: the event enumerated and its examples listed.
struct OneEventReported {
  OneEventReported(int dice, const EventTexts& e) {
    s.EventMode = EventModes::OneEvent;
    s.DiceCount = dice;
    s.Examples.OneEvent = &examples;
    LoadEvent(s, MakeEvent(e));
    EnumerateOneEvent(s);
  }
  AppState s;
  VectorExampleList examples;
};

// Two dice, A: sum 7, B: highest pip 6, as a two-event report leaves them.
struct TwoEventsReported {
  TwoEventsReported() {
    s.EventMode = EventModes::TwoEvents;
    s.DiceCount = 2;
    s.EventA = MakeEvent({.pattern = "", .sum = "7"});
    s.EventB = MakeEvent({.pattern = "6", .max = "6"});
    s.Examples = {&one, &a, &b, &ab};
    EnumerateTwoEvents(s);
  }
  AppState s;
  VectorExampleList one, a, b, ab;
};

}  // namespace

TEST(TestThrow, AppendsTheAnswer) {
  struct Case {
    int dice;
    EventTexts event;
    std::string text, answered;
  };
  const Case cases[] = {
      {2, {.sum = "7"}, "16", "16 Ja"},
      {2, {.sum = "7"}, "11", "11 Nej"},
      {3, {.pattern = "aa", .sum = "..10"}, "121", "121 Ja"},
      {3, {.pattern = "aa", .sum = "..10"}, "123", "123 Nej"},
      {3, {.pattern = "aa", .sum = "..10"}, "665", "665 Nej"},
      {6, {.pattern = "aabbcc"}, "314134", "314134 Ja"},
      {2, {}, "66", "66 Ja"},  // no criterion given: every throw
  };
  for (const Case& c : cases) {
    OneEventReported r(c.dice, c.event);
    EXPECT_EQ(TestThrow(r.s, c.text), c.answered) << c.text;
    EXPECT_FALSE(r.s.QuietMode);
  }
}

TEST(TestThrow, ANoThrowTextIsReturnedUnchangedAndTestsNothing) {
  OneEventReported r(3, {.sum = "6"});
  ASSERT_EQ(TestThrow(r.s, "123"), "123 Ja");
  const auto throwBefore = r.s.Throw;
  const auto facesBefore = r.s.FaceCounts;
  for (const char* text : {"", "12", "1234", "103", "173", "12a", " Ja", "1 J", "123 Ja"}) {
    EXPECT_EQ(TestThrow(r.s, text), text);
    EXPECT_EQ(r.s.Throw, throwBefore) << text;
    EXPECT_EQ(r.s.FaceCounts, facesBefore) << text;
    EXPECT_TRUE(r.s.EventOccurs) << text;
  }
  r.s.DiceCount = 0;  // no dice chosen: even the empty text is no throw
  EXPECT_EQ(TestThrow(r.s, ""), "");
}

TEST(TestThrow, LeavesTheCountersAndTheExamplesAsTheReportLeftThem) {
  OneEventReported r(3, {.sum = "4"});
  ASSERT_EQ(r.examples.lines, (std::vector<std::string>{"112", "121", "211"}));
  const auto counters = r.s.HitCounters;
  for (const char* text : {"112", "121", "211", "666", "411", "1"}) TestThrow(r.s, text);
  EXPECT_EQ(r.s.HitCounters, counters);
  EXPECT_EQ(r.s.EventCount, 3);
  EXPECT_EQ(r.examples.lines, (std::vector<std::string>{"112", "121", "211"}));
}

TEST(TestThrowOfEvent, LoadsTheEventAndAnswersForIt) {
  TwoEventsReported r;
  EXPECT_EQ(TestThrowOfEvent(r.s, r.s.EventA, "34"), "34 Ja");
  EXPECT_EQ(r.s.WorkingEvent.SumText, "7");
  EXPECT_EQ(TestThrowOfEvent(r.s, r.s.EventB, "34"), "34 Nej");
  EXPECT_EQ(r.s.WorkingEvent.PatternText, "6");
  EXPECT_EQ(r.s.GroupCount, 1);

  // A text that is no throw loads nothing.
  EXPECT_EQ(TestThrowOfEvent(r.s, r.s.EventA, "3"), "3");
  EXPECT_EQ(r.s.WorkingEvent.PatternText, "6");
}

TEST(TestThrowOfBoth, AnswersNoWithoutTestingBWhenANeverOccurs) {
  struct Case {
    std::string text, answered, eventLoadedLast;
  };
  const Case cases[] = {
      {"16", "16 Ja", "6"},   // A and B
      {"25", "25 Nej", "6"},  // A only: B's answer
      {"66", "66 Nej", ""},   // B only: A fails, B is not tested
      {"12", "12 Nej", ""},   // neither
  };
  for (const Case& c : cases) {
    TwoEventsReported r;
    EXPECT_EQ(TestThrowOfBoth(r.s, c.text), c.answered) << c.text;
    EXPECT_EQ(r.s.WorkingEvent.PatternText, c.eventLoadedLast) << c.text;
    EXPECT_EQ(r.s.CountAB, 2);
    EXPECT_EQ(r.ab.lines, (std::vector<std::string>{"16", "61"}));
    EXPECT_EQ(r.a.Count(), 6);
  }
}

TEST(TestThrowOfBoth, UsesTheDiceCountCurrentWhenItIsUsed) {
  TwoEventsReported r;
  r.s.DiceCount = 3;  // a distribution computed in between changes it
  EXPECT_EQ(TestThrowOfBoth(r.s, "16"), "16");
  EXPECT_EQ(TestThrowOfEvent(r.s, r.s.EventA, "124"), "124 Ja");
  EXPECT_EQ(TestThrowOfEvent(r.s, r.s.EventB, "126"), "126 Ja");
  EXPECT_EQ(TestThrowOfBoth(r.s, "124"), "124 Nej");
  EXPECT_EQ(r.s.WorkingEvent.PatternText, "6");  // A occurred, so B answered
}

// A pattern that cannot be read with the dice count of the moment shows no message in the checker;
// its flag must not make the next test's parse end early, in this column or another.
TEST(TestThrowOfEvent, APatternThatCannotBeReadNowLeavesNoFlagBehind) {
  TwoEventsReported r;
  r.s.EventA = MakeEvent({.pattern = "abc"});  // three different values: needs three dice
  r.s.ErrorText = "earlier";
  EXPECT_EQ(TestThrowOfEvent(r.s, r.s.EventA, "12"), "12 Nej");
  EXPECT_FALSE(r.s.RetryFlag);
  EXPECT_EQ(r.s.ErrorText, "earlier");
  EXPECT_EQ(TestThrowOfEvent(r.s, r.s.EventB, "36"), "36 Ja");  // B's pattern "6" is still read
  r.s.DiceCount = 3;
  EXPECT_EQ(TestThrowOfEvent(r.s, r.s.EventA, "123"), "123 Ja");
}

// A fresh AppState and the IsGiven rule.
#include <gtest/gtest.h>

#include "engine/AppState.h"

TEST(AppState, FreshStateHoldsTheDefaults) {
  AppState s;
  EXPECT_EQ(s.DiceCount, 0);
  EXPECT_EQ(s.EventMode, EventModes::None);
  EXPECT_FALSE(IsGiven(s.WorkingEvent.PatternText));
  EXPECT_FALSE(s.EventA.SumList.Valid);
  EXPECT_EQ(s.EventB.MinList.Count, 0);
  EXPECT_TRUE(s.ResultLines.empty());
  EXPECT_TRUE(s.AltResultLines.empty());
  EXPECT_TRUE(s.PrintLines.empty());
  EXPECT_FALSE(s.PatternGroups[1].Positive);
  EXPECT_EQ(s.BinomialTable.size(), static_cast<size_t>(MaxBinomialN + 2));
  EXPECT_EQ(s.RandomState, 0u);
}

TEST(AppState, IsGivenSortsAfterASingleBlank) {
  struct Case {
    const char* text;
    bool given;
  };
  const Case cases[] = {
      {"", false},
      {" ", false},
      {"  7", true},
      {"7", true},
      {"a", true},
      {"\x1f", false},
      {" \x1f", true},
      {"  ", true},
      {"\xc3\x98", true},  // "Ø" starts with a byte above
                           // 0x7f
      {"!", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsGiven(c.text), c.given) << '"' << c.text << '"';
}

// The criteria table puts each text in its own field, in the order of the dialogs, and counts as
// given what IsGiven takes: a blank or control-only text is no criterion.
TEST(AppState, EventCriteriaPlaceTheTextsAndCountTheGivenOnes) {
  const EventSpec event = EventWithTexts({"aa", "7", " ", "", "\t", "3"});
  EXPECT_EQ(event.PatternText, "aa");
  EXPECT_EQ(event.SumText, "7");
  EXPECT_EQ(event.VariationText, " ");
  EXPECT_EQ(event.MaxText, "\t");
  EXPECT_EQ(event.MinText, "3");
  EXPECT_EQ(GivenCount(event), 3);
  EXPECT_EQ(GivenCount(EventSpec{}), 0);

  // Every criterion but the pattern has its value list; the table names each criterion once.
  std::array<int, CriterionCount> seen{};
  for (const EventCriterion& c : EventCriteria) {
    ++seen[c.criterion];
    EXPECT_EQ(c.list == nullptr, c.criterion == CritPattern);
  }
  EXPECT_EQ(seen, (std::array<int, CriterionCount>{1, 1, 1, 1, 1, 1}));

  EventSpec other = event;
  EXPECT_EQ(other, event);
  other.MinList.Values[3] = 3;
  EXPECT_NE(other, event);
}

// A fresh AppState and the IsGiven rule.
#include <gtest/gtest.h>

#include "engine/AppState.h"

TEST(AppState, FreshStateHoldsTheDefaults) {
  AppState s;
  EXPECT_EQ(s.DiceCount, 0);
  EXPECT_EQ(s.EventMode, 0);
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
      {"", false},     {" ", false},    {"  7", true}, {"7", true},        {"a", true},
      {"\x1f", false}, {" \x1f", true}, {"  ", true},  {"\xc3\x98", true},  // "Ø" starts with a byte above
                                                                            // 0x7f
      {"!", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsGiven(c.text), c.given) << '"' << c.text << '"';
}

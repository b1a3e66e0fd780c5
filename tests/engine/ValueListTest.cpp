// Reading criterion value lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ValueLists.h"

namespace {

std::vector<int> ValuesOf(const ValueList& list) {
  return std::vector<int>(list.Values.begin() + 1, list.Values.begin() + 1 + list.Count);
}

std::vector<int> Range(int lo, int hi) {
  std::vector<int> values;
  for (int v = lo; v <= hi; ++v) values.push_back(v);
  return values;
}

struct Case {
  std::string text;
  std::vector<int> values;
  bool valid;
};

}  // namespace

TEST(ParseValueList, ReadsItemsRangesAndErrorsInOrder) {
  const Case cases[] = {
      {"7", {7}, true},
      {"3,5..7,10", {3, 5, 6, 7, 10}, true},
      {"..4", {1, 2, 3, 4}, true},
      {"30..", Range(30, 36), true},
      {"5..3", {}, false},
      {"3,", {3}, true},
      {"3,,", {3}, false},
      {",3", {3}, true},
      {"2.5,4", {4}, true},
      {"4,2.5", {4}, false},
      {"", {}, false},
      {"1..36", Range(1, 36), true},
      {"40..", {}, false},       // the open end is 36 also above it
      {"3,40..", {3}, true},     // an empty range is no error
      {"2.5..4", {}, false},     // unreadable lower end
      {"3,2.5..4", {3}, false},  // ... as the last item makes the list invalid
      {"..", {}, false},         // empty number
      {"3,..,4", {3, 4}, true},  // an unreadable item that is not the last adds nothing
      {"1...3", {}, false},      // three dots
      {"1...", {}, false},
      {"3,3", {3, 3}, true},    // duplicates stay
      {"0,40", {0, 40}, true},  // values no throw produces
      {"007", {7}, true},
      {"99999999999", {}, false},  // beyond the 32-bit range
      {"2147483647", {2147483647}, true},
      {"1..99999999999", {}, false},
  };
  for (const Case& c : cases) {
    ValueList list;
    ParseValueList(c.text, list);
    EXPECT_EQ(ValuesOf(list), c.values) << '"' << c.text << '"';
    EXPECT_EQ(list.Count, static_cast<int>(c.values.size())) << '"' << c.text << '"';
    EXPECT_EQ(list.Valid, c.valid) << '"' << c.text << '"';
  }
}

TEST(ParseValueList, OverwritesEverySlotOfAnEarlierList) {
  ValueList list;
  ParseValueList("1..36", list);
  ParseValueList("5", list);
  EXPECT_EQ(list.Count, 1);
  EXPECT_EQ(list.Values[1], 5);
  for (int k = 2; k <= MaxListValues; ++k) EXPECT_EQ(list.Values[k], 0) << k;
}

TEST(ParseValueList, RefusesATextThatWouldGrowPastTheSlots) {
  for (const char* text : {"0..36", "1..20,10..30", "1..36,1", "1..2000000000"}) {
    ValueList list;
    ParseValueList(text, list);
    EXPECT_FALSE(list.Valid) << text;
    EXPECT_EQ(list.Count, MaxListValues) << text;
  }
}

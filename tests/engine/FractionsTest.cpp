// Gcd, probability texts and the small helpers.
#include <gtest/gtest.h>

#include <string>

#include "engine/Fractions.h"

// Pins the helpers behind the printed fractions with worked values: the common divisor that
// shortens a count over its outcomes, the number of decimals of a probability, and the small
// integer and text helpers.
TEST(Gcd, EuclidOnCountsAndOutcomes) {
  EXPECT_EQ(Gcd(6, 36), 6);
  EXPECT_EQ(Gcd(5, 36), 1);
  EXPECT_EQ(Gcd(0, 36), 36);
  EXPECT_EQ(Gcd(36, 36), 36);
  EXPECT_EQ(Gcd(1800, 46656), 72);
  EXPECT_EQ(Gcd(7, 0), 7);  // a zero divisor does not fail
}

TEST(ProbabilityText, DecimalsGrowTowardsZeroAndOne) {
  struct Case {
    double x;
    const char* text;
  };
  // The decimals change at limits near both ends: 0.9 keeps three, 0.95 gets four and 0.9995
  // seven, so values close to 1 do not round up to it.
  const Case cases[] = {
      {1.0 / 46656, "0.0000214"},
      {1.0 / 1296, "0.000772"},
      {1.0 / 216, "0.00463"},
      {1.0 / 36, "0.0278"},
      {1.0 / 6, "0.167"},
      {35.0 / 36, "0.9722"},
      {215.0 / 216, "0.99537"},
      {1295.0 / 1296, "0.9992284"},
      {0.5, "0.500"},
      {0.95, "0.9500"},
      {243.0 / 7776, "0.0312"},  // tie to even
      {0.9995, "0.9995000"},
      {0.1, "0.100"},
      {0.9, "0.900"},
      {0.00005, "0.0000500"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProbabilityText(c.x), c.text) << c.x;
}

TEST(SmallHelpers, MaxMinAndStripBlanks) {
  EXPECT_EQ(MaxOf(3, -4), 3);
  EXPECT_EQ(MinOf(3, -4), -4);
  // Blanks inside the text go too, not only those at the ends.
  std::string text = " a b  c ";
  StripBlanks(text);
  EXPECT_EQ(text, "abc");
  std::string untouched = "1326";
  StripBlanks(untouched);
  EXPECT_EQ(untouched, "1326");
  std::string blanks = "   ";
  StripBlanks(blanks);
  EXPECT_EQ(blanks, "");
}

// The shared number formats Fixed, Int and Plain.
#include <gtest/gtest.h>

#include "engine/NumberFormat.h"

TEST(NumberFormat, FixedRoundsTheExactBinaryValueTiesToEven) {
  EXPECT_EQ(Fixed(0.03125, 6, 4), "0.0312");
  EXPECT_EQ(Fixed(0.125, 1, 2), "0.12");
  EXPECT_EQ(Fixed(0.375, 1, 2), "0.38");
  EXPECT_EQ(Fixed(2.5, 1, 0), "2");
  EXPECT_EQ(Fixed(0.1, 1, 3), "0.100");
}

TEST(NumberFormat, FixedPadsOnTheLeftAndWidensWhenNeeded) {
  EXPECT_EQ(Fixed(6.0, 10, 2), "      6.00");
  EXPECT_EQ(Fixed(50.0, 6, 0), "    50");
  EXPECT_EQ(Fixed(12345.678, 5, 2), "12345.68");
  EXPECT_EQ(Fixed(-1.5, 6, 1), "  -1.5");
}

TEST(NumberFormat, IntAndPlain) {
  EXPECT_EQ(Int(5, 5), "    5");
  EXPECT_EQ(Int(123456, 3), "123456");
  EXPECT_EQ(Int(-7, 3), " -7");
  EXPECT_EQ(Plain(0), "0");
  EXPECT_EQ(Plain(46656), "46656");
  EXPECT_EQ(Plain(-1), "-1");
}

// Read as the standard conversion reads: blanks before, one sign, digits and nothing after; the
// magnitude stops just beyond the 32-bit range, so that edge stays visible and nothing overflows.
TEST(NumberFormat, ReadInteger) {
  EXPECT_EQ(ReadInteger("42"), 42);
  EXPECT_EQ(ReadInteger("   +7"), 7);
  EXPECT_EQ(ReadInteger("-2147483648"), INT32_MIN);
  EXPECT_EQ(ReadInteger("2147483647"), INT32_MAX);
  EXPECT_EQ(ReadInteger("2147483648"), BeyondInt32 - 1);
  EXPECT_EQ(ReadInteger("-2147483649"), -BeyondInt32);
  EXPECT_EQ(ReadInteger("99999999999999999999999999"), BeyondInt32);
  for (const char* bad : {"", " ", "+", "-", "1 ", "1a", "1.0", "--1", " - 1"}) {
    EXPECT_EQ(ReadInteger(bad), std::nullopt) << '"' << bad << '"';
  }
}

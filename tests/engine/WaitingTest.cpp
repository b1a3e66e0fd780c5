// Waiting-time moments, cumulative probability, throw numbers for a fraction and fractile rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/Waiting.h"

namespace {

// Sets the probability alone; the tests below count on the text fields of a new state being empty.
AppState StateWith(double p) {
  AppState s;
  s.Probability = p;
  return s;
}

}  // namespace

// The number of throws up to the first hit has mean 1/p and variance (1 - p)/p^2. For p = 1/6 that
// is 6 and 5/6 * 36 = 30, with the root 5.48. For p = 1/46656 the variance is 46656 * 46655 =
// 2176735680, which outgrows its ten places and widens the line instead of being cut.
TEST(WaitingMoments, LinesForOneSixthAndOneHalf) {
  struct Case {
    double p;
    const char* mean;
    const char* variance;
    const char* stdDev;
  };
  const Case cases[] = {
      {1.0 / 6, "   Middeltal :      6.00", "   Varians   :     30.00", "   Stand.afv.:      5.48"},
      {0.5, "   Middeltal :      2.00", "   Varians   :      2.00", "   Stand.afv.:      1.41"},
      {1.0 / 46656, "   Middeltal :  46656.00", "   Varians   :2176735680.00", "   Stand.afv.:  46655.50"},
  };
  for (const Case& c : cases) {
    AppState s = StateWith(c.p);
    ComputeWaitingMoments(s);
    EXPECT_EQ(s.MeanText, c.mean) << c.p;
    EXPECT_EQ(s.VarianceText, c.variance) << c.p;
    EXPECT_EQ(s.StdDevText, c.stdDev) << c.p;
  }
}

// The mean starts as "before" to show that an earlier text is kept, not cleared. NaN has a place
// in the list because every ordered comparison with it is false, so a test for p <= 0 or p >= 1
// alone would let it through.
TEST(WaitingMoments, CertainOrImpossibleEventChangesNothing) {
  for (double p : {0.0, 1.0, -0.5, 1.5, std::nan("")}) {
    AppState s = StateWith(p);
    s.MeanText = "before";
    ComputeWaitingMoments(s);
    EXPECT_EQ(s.MeanText, "before") << p;
    EXPECT_EQ(s.VarianceText, "") << p;
  }
}

// P(X <= n) is 1 - (1 - p)^n, so two throws at 1/6 give 1 - 25/36 = 11/36. Those values may differ
// in their last bits and are compared with a tolerance; the zero cases must be exactly 0, and they
// include p = 1 and above as well as n below 1.
TEST(WaitingCdf, ValuesAndZeroCases) {
  const double p = 1.0 / 6;
  EXPECT_DOUBLE_EQ(WaitingCdf(p, 1), p);
  EXPECT_DOUBLE_EQ(WaitingCdf(p, 2), 11.0 / 36);
  EXPECT_EQ(WaitingCdf(p, 0), 0.0);
  EXPECT_EQ(WaitingCdf(p, -3), 0.0);
  EXPECT_EQ(WaitingCdf(1.0, 5), 0.0);
  EXPECT_EQ(WaitingCdf(1.5, 5), 0.0);
}

// The tolerance lies between 0.9e-9 and 1.1e-9: 3 + 0.9e-9 still counts as 3, while 3 + 1.1e-9
// goes up to 4. Results never fall below 0, NaN gives 0, and values too large stop at the 32-bit
// maximum, since converting an out-of-range double to an integer is undefined in C++.
TEST(SmallestWholeThrow, CountsANearlyWholeNumberAsWhole) {
  struct Case {
    double t;
    int32_t n;
  };
  const Case cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {1.0, 1},
      {2.0000000000000004, 2},  // ln(25/36) / ln(5/6) as the logarithms give it
      {3.0 + 0.9e-9, 3},
      {3.0 + 1.1e-9, 4},
      {2.9999999999, 3},
      {2.5, 3},
      {0.3, 1},
      {-1e-12, 0},
      {-2.5, 0},
      {std::nan(""), 0},
      {std::numeric_limits<double>::infinity(), std::numeric_limits<int32_t>::max()},
      {1e300, std::numeric_limits<int32_t>::max()},
  };
  for (const Case& c : cases) EXPECT_EQ(SmallestWholeThrow(c.t), c.n) << c.t;
}

namespace {

// A whole number of any size, enough to compare powers exactly.
class Whole {
 public:
  explicit Whole(uint32_t value) : digits{value} {}

  // Long multiplication from the lowest digit up. The factor must not be 0: a number of several
  // digits would then become a row of zeros and break the rule on leading zeros that operator<=
  // builds on.
  Whole& operator*=(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& digit : digits) {
      // One operand is widened first, or the product would wrap at 32 bits. The sum always fits:
      // (2^32 - 1)^2 + (2^32 - 1) is still below 2^64.
      const uint64_t product = uint64_t{digit} * factor + carry;
      digit = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
    // A carry of 0 is not appended, as it would become a leading zero.
    if (carry != 0) digits.push_back(static_cast<uint32_t>(carry));
    return *this;
  }

  friend bool operator<=(const Whole& a, const Whole& b) {
    // Without leading zeros the number with more digits is the larger, so digits need comparing
    // only at equal length, and there the highest one that differs decides.
    if (a.digits.size() != b.digits.size()) return a.digits.size() < b.digits.size();
    // The index is unsigned, so it is tested before it is lowered; a condition i >= 0 would always
    // hold.
    for (size_t i = a.digits.size(); i-- > 0;) {
      if (a.digits[i] != b.digits[i]) return a.digits[i] < b.digits[i];
    }
    return true;
  }

 private:
  std::vector<uint32_t> digits;  // base 2^32, lowest first, no leading zero digits beyond the first
};

// The smallest n with 1 - (1 - p)^n >= x, for p = pNum/pDen and x = xNum/xDen, in whole numbers:
// (pDen - pNum)^n * xDen <= (xDen - xNum) * pDen^n.
int32_t ExactLastThrow(uint32_t pNum, uint32_t pDen, uint32_t xNum, uint32_t xDen) {
  // At n = 0 both powers are 1, which leaves xDen against xDen - xNum. For x = 0 these are equal
  // and the answer is 0 throws.
  Whole missed(xDen);          // (pDen - pNum)^n * xDen
  Whole allowed(xDen - xNum);  // (xDen - xNum) * pDen^n
  int32_t n = 0;
  // For p = 1/6 and x = 11/36 the pairs are 36 and 25, 180 and 150, 900 and 900: equality ends the
  // loop at n = 2. It ends only if pNum is above 0 and xNum below xDen; with x = 1 the allowed
  // side would stay 0.
  while (!(missed <= allowed)) {
    missed *= pDen - pNum;
    allowed *= pDen;
    ++n;
  }
  return n;
}

}  // namespace

TEST(ThrowsForFraction, IsTheSmallestThrowThatReachesTheFraction) {
  struct Case {
    uint32_t pNum, pDen;  // p
    uint32_t xNum, xDen;  // x
    int32_t last;
  };
  const Case cases[] = {
      {1, 2, 1, 2, 1},                // P(X <= 1) is already exactly 1/2: the median is 1
      {1, 2, 3, 4, 2},                // t = 2
      {1, 2, 7, 8, 3},                // t = 3
      {1, 2, 0, 1, 0},                // t = 0
      {3, 4, 3, 4, 1},                // t = 1
      {1, 4, 1, 4, 1},                // t = 1
      {1, 6, 11, 36, 2},              // t comes out as 2.0000000000000004
      {1, 6, 91, 216, 3},             // t = 3
      {1, 6, 1, 2, 4},                // t = 3.8
      {1, 6, 99995, 100000, 55},      // WaitLimit
      {1, 216, 99995, 100000, 2135},  // WaitLimit
  };
  for (const Case& c : cases) {
    // The function under test gets the rounded doubles, the check above it the whole numbers, so a
    // row shows whether rounding moves the answer by a throw.
    const double p = static_cast<double>(c.pNum) / c.pDen;
    const double x = static_cast<double>(c.xNum) / c.xDen;
    const std::string what = std::to_string(c.pNum) + "/" + std::to_string(c.pDen) + " at " +
                             std::to_string(c.xNum) + "/" + std::to_string(c.xDen);
    // The expected column is itself checked by whole-number arithmetic before it judges the code.
    EXPECT_EQ(ExactLastThrow(c.pNum, c.pDen, c.xNum, c.xDen), c.last) << what;
    const ThrowSpan span = ThrowsForFraction(p, x);
    // First is 1 even where Last is 0, as for x = 0.
    EXPECT_EQ(span.First, 1) << what;
    EXPECT_EQ(span.Last, c.last) << what;
  }
  // The same 55 as in the row for 1/6 at 99995/100000.
  EXPECT_EQ(WaitLimitFor(1.0 / 6), 55);
}

TEST(PercentRequests, LeftAndMiddleRangesAreTheExactQuantiles) {
  struct Case {
    uint32_t pNum, pDen;
    const char* percent;
    uint32_t xNum, xDen;  // the percentage as a fraction
    int32_t left, low, high;
  };
  const Case cases[] = {
      {1, 2, "50", 1, 2, 1, 1, 2},     // the left range was 1 .. 2
      {1, 2, "87.5", 7, 8, 3, 1, 4},   // the left range was 1 .. 4
      {1, 2, "75", 3, 4, 2, 1, 3},     // the middle range was 1 .. 4
      {1, 2, "0", 0, 1, 0, 1, 1},      // the median twice, was 2 .. 2
      {3, 4, "75", 3, 4, 1, 1, 2},     // the left range was 1 .. 2
      {1, 6, "50", 1, 2, 4, 2, 8},     // as before
      {1, 6, "90", 9, 10, 13, 1, 17},  // as before
      {1, 6, "0", 0, 1, 0, 4, 4},      // as before
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.pNum) + "/" + std::to_string(c.pDen) + " at " + c.percent;
    // The middle range leaves (1 - x) / 2 on either side: from fractile (1 - x) / 2 to (1 + x) / 2.
    EXPECT_EQ(ExactLastThrow(c.pNum, c.pDen, c.xNum, c.xDen), c.left) << what;
    // (1 - x)/2 as a fraction is (xDen - xNum)/(2 * xDen). For 87.5 % that is 1/16 and the upper
    // end 15/16, so p = 1/2 gives the throws 1 and 4.
    EXPECT_EQ(ExactLastThrow(c.pNum, c.pDen, c.xDen - c.xNum, 2 * c.xDen), c.low) << what;
    EXPECT_EQ(ExactLastThrow(c.pNum, c.pDen, c.xDen + c.xNum, 2 * c.xDen), c.high) << what;
    const auto ranges = AcceptedPercentRanges(static_cast<double>(c.pNum) / c.pDen, c.percent);
    // An assertion that stops the test, because the lines below read through the optional.
    ASSERT_TRUE(ranges.has_value()) << what;
    EXPECT_EQ(ranges->Left, c.left) << what;
    EXPECT_EQ(ranges->Low, c.low) << what;
    EXPECT_EQ(ranges->High, c.high) << what;
  }
}

TEST(FractileRows, FollowTheExactQuantilesForTidyProbabilities) {
  // The fractions of the nine rows as exact hundredths.
  const uint32_t percents[10] = {0, 1, 5, 10, 25, 50, 75, 90, 95, 99};
  struct Case {
    uint32_t pNum, pDen;
    std::vector<int32_t> lastThrows;  // rows 1..9
  };
  const Case cases[] = {
      {1, 6, {1, 1, 1, 2, 4, 8, 13, 17, 26}},    // as before
      {1, 2, {1, 1, 1, 1, 1, 2, 4, 5, 7}},       // the 50 % row: 1, not 2
      {3, 4, {1, 1, 1, 1, 1, 1, 2, 3, 4}},       // the 75 % row: 1, not 2
      {1, 4, {1, 1, 1, 1, 3, 5, 9, 11, 17}},     // the 25 % row: 1, not 2
      {1, 10, {1, 1, 1, 3, 7, 14, 22, 29, 44}},  // the 10 % row: 1, not 2
  };
  for (const Case& c : cases) {
    AppState s = StateWith(static_cast<double>(c.pNum) / c.pDen);
    // Rows are numbered from 1, so slot 0 of percents is only a filler, while lastThrows starts at
    // 0.
    for (int i = 1; i <= 9; ++i) {
      const std::string what =
          std::to_string(c.pNum) + "/" + std::to_string(c.pDen) + " row " + std::to_string(i);
      const int32_t last = c.lastThrows[static_cast<size_t>(i - 1)];
      EXPECT_EQ(ExactLastThrow(c.pNum, c.pDen, percents[i], 100), last) << what;
      // The number and its blanks take 6 characters and the " %   " passed in takes 5, so the
      // range starts at 11.
      EXPECT_EQ(BuildFractileRow(s, i, " %   ").substr(11), "       1 .. " + std::to_string(last)) << what;
    }
  }
}

TEST(ThrowsForFraction, StaysWithinThe32BitRange) {
  // At p = 1e-12 the limit needs nearly 10^13 throws, far above 2^31 - 1, so the answer is held at
  // the maximum.
  EXPECT_EQ(ThrowsForFraction(1e-12, WaitLimitFraction).Last, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(ThrowsForFraction(0.0, 0.5).Last, 0);
  EXPECT_EQ(WaitLimitFor(1.0 / 46656), 462053);
}

TEST(FractileRows, OneSixthInBothLayouts) {
  AppState s = StateWith(1.0 / 6);
  const std::vector<std::string> lastThrows = {"1", "1", "1", "2", "4", "8", "13", "17", "26"};
  for (int i = 1; i <= 9; ++i) {
    const std::string row = BuildFractileRow(s, i, " %        ");
    // 6 characters of number, 10 of the text passed in and 12 up to the last throw make 28.
    EXPECT_EQ(row.size(), 28 + lastThrows[i - 1].size());
    EXPECT_EQ(row.substr(16), "       1 .. " + lastThrows[i - 1]);
    // The row is both returned and stored in its slot; the calls with the shorter text further
    // down overwrite slots 3 and 9.
    EXPECT_EQ(s.FractileLines[i], row);
  }
  EXPECT_EQ(s.FractileLines[1], "     1 %               1 .. 1");
  EXPECT_EQ(s.FractileLines[4], "    25 %               1 .. 2");
  EXPECT_EQ(BuildFractileRow(s, 3, " %   "), "    10 %          1 .. 1");
  EXPECT_EQ(BuildFractileRow(s, 9, " %   "), "    99 %          1 .. 26");
  EXPECT_EQ(s.FractileLines[9], "    99 %          1 .. 26");
}

TEST(FractileRows, AreTheQuantilesOfTheGeometricDistribution) {
  // The smallest n with P(X <= n) >= f, counted throw by throw.
  auto quantile = [](double p, double f) {
    // Holds (1 - p)^n. For 1/46656 at 99 % it is multiplied more than 200000 times, hence the
    // wider type to keep the rounding small.
    long double survive = 1.0L;
    int n = 0;
    do {
      ++n;
      survive *= 1.0L - p;
    } while (1.0L - survive < f);
    return n;
  };
  for (double p : {1.0 / 6, 11.0 / 36, 0.3, 1.0 / 36, 1.0 / 216, 1.0 / 46656}) {
    AppState s = StateWith(p);
    for (int i = 1; i <= 9; ++i) {
      const std::string row = BuildFractileRow(s, i, " %   ");
      // The dots are part of the comparison, so a row ending in 13 cannot pass for an expected 3.
      const std::string expectedEnd = " .. " + std::to_string(quantile(p, FractileFractions[i]));
      EXPECT_EQ(row.substr(row.size() - expectedEnd.size()), expectedEnd) << p << " row " << i;
    }
  }
}

// Rows outside 1..9 and a certain event return an empty text and store nothing, which the last
// loop checks in every slot.
TEST(FractileRows, UnknownRowOrProbabilityChangesNothing) {
  AppState s = StateWith(1.0 / 6);
  EXPECT_EQ(BuildFractileRow(s, 0, " %   "), "");
  EXPECT_EQ(BuildFractileRow(s, 10, " %   "), "");
  s.Probability = 1.0;
  EXPECT_EQ(BuildFractileRow(s, 5, " %   "), "");
  for (const std::string& line : s.FractileLines) EXPECT_EQ(line, "");
}

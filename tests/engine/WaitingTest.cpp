// Waiting-time moments, cumulative probability, throw numbers for a fraction and fractile rows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Waiting.h"

namespace {

// Only the probability is set; the texts and rows start empty, which the tests of unchanged state
// rely on.
AppState StateWith(double p) {
  AppState s;
  s.Probability = p;
  return s;
}

}  // namespace

TEST(WaitingMoments, LinesForOneSixthAndOneHalf) {
  struct Case {
    double p;
    const char* mean;
    const char* variance;
    const char* stdDev;
  };
  // The mean is 1/p and the variance (1 - p)/p^2: for 1/6 that is 6 and (5/6) * 36 = 30. Numbers
  // are right-aligned in ten places, and a longer one widens the line, as the variance 46656 *
  // 46655 does.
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

TEST(WaitingMoments, CertainOrImpossibleEventChangesNothing) {
  // NaN compares false with everything, so a guard that only asks for p <= 0 or p >= 1 would let
  // it through.
  for (double p : {0.0, 1.0, -0.5, 1.5, std::nan("")}) {
    AppState s = StateWith(p);
    s.MeanText = "before";
    ComputeWaitingMoments(s);
    EXPECT_EQ(s.MeanText, "before") << p;
    EXPECT_EQ(s.VarianceText, "") << p;
  }
}

// P(X <= 2) is 1 - (5/6)^2 = 11/36. Throw numbers below 1 give 0, and so does a p of 1 or more: a
// certain event has no waiting time here, so its result is not 1.
TEST(WaitingCdf, ValuesAndZeroCases) {
  const double p = 1.0 / 6;
  EXPECT_DOUBLE_EQ(WaitingCdf(p, 1), p);
  EXPECT_DOUBLE_EQ(WaitingCdf(p, 2), 11.0 / 36);
  EXPECT_EQ(WaitingCdf(p, 0), 0.0);
  EXPECT_EQ(WaitingCdf(p, -3), 0.0);
  EXPECT_EQ(WaitingCdf(1.0, 5), 0.0);
  EXPECT_EQ(WaitingCdf(1.5, 5), 0.0);
}

TEST(ThrowsForFraction, RoundsHalfToEvenAndStartsAtOne) {
  struct Case {
    double p;
    double x;
    int32_t last;
  };
  // Here t is ln(1 - x) / ln(1 - p), and the last throw is t + 0.5 rounded half to even. For p =
  // 0.5 and x = 0.875, 1 - x is 0.5^3, so t = 3 and 3.5 becomes 4; with x = 0.75, 2.5 becomes 2.
  const Case cases[] = {
      {0.5, 0.875, 4},  // t = 3: the half goes up to the even 4
      {0.5, 0.75, 2},   // t = 2: the half goes down to the even 2
      {0.5, 0.5, 2},    // t = 1
      {0.5, 0.0, 0},    // t = 0
      {1.0 / 6, 0.5, 4}, {1.0 / 6, WaitLimitFraction, 55},
  };
  for (const Case& c : cases) {
    const ThrowSpan span = ThrowsForFraction(c.p, c.x);
    EXPECT_EQ(span.First, 1);
    EXPECT_EQ(span.Last, c.last) << c.p << " " << c.x;
  }
  EXPECT_EQ(WaitLimitFor(1.0 / 6), 55);
}

TEST(ThrowsForFraction, StaysWithinThe32BitRange) {
  // So small a p needs more throws than 32 bits can hold, and the result stops at the largest
  // value instead of wrapping. With p = 0 the logarithm of 1 - p is zero, and the answer is 0
  // throws.
  EXPECT_EQ(ThrowsForFraction(1e-12, WaitLimitFraction).Last, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(ThrowsForFraction(0.0, 0.5).Last, 0);
  EXPECT_EQ(WaitLimitFor(1.0 / 46656), 462053);
}

TEST(FractileRows, OneSixthInBothLayouts) {
  AppState s = StateWith(1.0 / 6);
  const std::vector<std::string> lastThrows = {"1", "1", "1", "2", "4", "8", "13", "17", "26"};
  for (int i = 1; i <= 9; ++i) {
    // Row numbers count from 1. The row is built of 6 places for the percentage, the 10 characters
    // passed in, 8 places for the first throw and 4 for the dots: 28 before the last throw.
    const std::string row = BuildFractileRow(s, i, " %        ");
    EXPECT_EQ(row.size(), 28 + lastThrows[i - 1].size());
    EXPECT_EQ(row.substr(16), "       1 .. " + lastThrows[i - 1]);
    EXPECT_EQ(s.FractileLines[i], row);
  }
  EXPECT_EQ(s.FractileLines[1], "     1 %               1 .. 1");
  EXPECT_EQ(s.FractileLines[4], "    25 %               1 .. 2");
  EXPECT_EQ(BuildFractileRow(s, 3, " %   "), "    10 %          1 .. 1");
  EXPECT_EQ(BuildFractileRow(s, 9, " %   "), "    99 %          1 .. 26");
  // Each call stores its row under its number, so the narrower layout has replaced the line kept
  // from the loop.
  EXPECT_EQ(s.FractileLines[9], "    99 %          1 .. 26");
}

TEST(FractileRows, AreTheQuantilesOfTheGeometricDistribution) {
  // The smallest n with P(X <= n) >= f, counted throw by throw.
  auto quantile = [](double p, double f) {
    // Multiplying the chance of no hit so far keeps this count independent of the logarithms. For
    // p = 1/6 and f = 0.25, one throw gives 0.167 and two give 0.306, so n = 2. The extra
    // precision matters for p = 1/46656, where the loop makes many thousands of multiplications.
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
      // The dots belong to the compared end; without them an expected 2 would also match a row
      // that ends in 22.
      const std::string expectedEnd = " .. " + std::to_string(quantile(p, FractileFractions[i]));
      EXPECT_EQ(row.substr(row.size() - expectedEnd.size()), expectedEnd) << p << " row " << i;
    }
  }
}

TEST(FractileRows, UnknownRowOrProbabilityChangesNothing) {
  AppState s = StateWith(1.0 / 6);
  // Rows 0 and 10 lie just outside the valid 1 to 9. Neither they nor a certain event may write to
  // a slot, which the loop at the end checks.
  EXPECT_EQ(BuildFractileRow(s, 0, " %   "), "");
  EXPECT_EQ(BuildFractileRow(s, 10, " %   "), "");
  s.Probability = 1.0;
  EXPECT_EQ(BuildFractileRow(s, 5, " %   "), "");
  for (const std::string& line : s.FractileLines) EXPECT_EQ(line, "");
}

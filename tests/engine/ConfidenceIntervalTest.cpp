// The binomial table, its central region and the 90% confidence interval of a simulated count.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Binomial.h"
#include "engine/NumberFormat.h"

namespace {

// P(X <= k) for X binomial with n trials and success probability p, summed term by term.
double ExactBinomialCdf(int n, int k, double p) {
  long double sum = 0.0L;
  for (int j = 0; j <= k; ++j) {
    // Each term is built from logarithms, lgamma(n + 1) being ln n!, because 2000! is far beyond a
    // double while the finished term is at most 1. p must lie strictly between 0 and 1: at p = 0
    // the first term would be 0 times minus infinity, which is NaN.
    sum += std::exp(std::lgamma(n + 1.0L) - std::lgamma(j + 1.0L) - std::lgamma(n - j + 1.0L) +
                    j * std::log(static_cast<long double>(p)) +
                    (n - j) * std::log1p(-static_cast<long double>(p)));
  }
  return static_cast<double>(sum);
}

// The p in (0, 1) where the decreasing function f crosses level, by bisection.
template <typename F>
double Crossing(F f, double level) {
  double low = 0.0;
  double high = 1.0;
  // Sixty halvings shrink the bracket from 1 to 2^-60, far finer than the tolerances below need.
  // As f decreases, a value above level puts the crossing further right, so low moves up to mid.
  for (int step = 0; step < 60; ++step) {
    const double mid = (low + high) / 2;
    (f(mid) > level ? low : high) = mid;
  }
  return (low + high) / 2;
}

// The exact (Clopper-Pearson) two-sided 90% interval for k successes in n trials.
ConfidenceInterval ClopperPearson(int n, int k) {
  // The ends 0 and 1 stand for k = 0 and k = n, where the cumulative probability is the same for
  // every p and there is no crossing to find.
  ConfidenceInterval ci{0.0, 1.0};
  if (k > 0) ci.Lower = Crossing([&](double p) { return ExactBinomialCdf(n, k - 1, p); }, 0.95);
  // Each end leaves 5% outside it. For n = 10, k = 0 this solves (1 - p)^10 = 0.05, so p is about
  // 0.2589, where the engine prints 0.258.
  if (k < n) ci.Upper = Crossing([&](double p) { return ExactBinomialCdf(n, k, p); }, 0.05);
  return ci;
}

// Unwraps the result unchecked, so n must be positive and k between 0 and n.
ConfidenceInterval IntervalFor(int32_t n, int32_t k) {
  AppState s;
  s.SimThrowCount = n;
  s.EventCount = k;
  return ComputeConfidenceInterval(s, IntervalEventCount).value();
}

std::string Printed(const ConfidenceInterval& ci) {
  return Fixed(ci.Lower, 5, 3) + " .. " + Fixed(ci.Upper, 5, 3);
}

struct IntervalCase {
  int32_t n;
  int32_t k;
  const char* printed;
};

const IntervalCase WorkedExamples[] = {
    {10, 0, "0.000 .. 0.258"},     {10, 10, "0.742 .. 1.000"},    {10, 5, "0.223 .. 0.777"},
    {11, 6, "0.272 .. 0.800"},     {100, 0, "0.000 .. 0.029"},    {100, 17, "0.112 .. 0.244"},
    {1000, 500, "0.474 .. 0.526"}, {2000, 333, "0.153 .. 0.180"},
};

}  // namespace

TEST(ConfidenceInterval, WorkedExamples) {
  for (const IntervalCase& c : WorkedExamples) {
    EXPECT_EQ(Printed(IntervalFor(c.n, c.k)), c.printed) << c.n << " throws, " << c.k << " hits";
  }
}

TEST(ConfidenceInterval, LiesWithinHalfAPercentOfTheExactInterval) {
  for (const IntervalCase& c : WorkedExamples) {
    const ConfidenceInterval ours = IntervalFor(c.n, c.k);
    const ConfidenceInterval exact = ClopperPearson(c.n, c.k);
    EXPECT_NEAR(ours.Lower, exact.Lower, 0.005) << c.n << " " << c.k;
    EXPECT_NEAR(ours.Upper, exact.Upper, 0.005) << c.n << " " << c.k;
  }
}

TEST(ConfidenceInterval, CountsAndTheirComplementsGiveMirrorImages) {
  for (int32_t n : {10, 11, 100}) {
    // For n = 100 the step of 7 gives 0, 7, ..., 98, which never meets 50; of these sizes only n =
    // 10 reaches the skip, at k = 5.
    for (int32_t k = 0; k <= n; k += (n == 100 ? 7 : 1)) {
      if (2 * k == n) continue;  // its own mirror, checked below
      const ConfidenceInterval ci = IntervalFor(n, k);
      const ConfidenceInterval mirror = IntervalFor(n, n - k);
      EXPECT_DOUBLE_EQ(ci.Lower, 1.0 - mirror.Upper) << n << " " << k;
      EXPECT_DOUBLE_EQ(ci.Upper, 1.0 - mirror.Lower) << n << " " << k;
    }
  }
  for (int32_t n : {10, 100, 1000}) {
    const ConfidenceInterval half = IntervalFor(n, n / 2);
    EXPECT_NEAR(half.Lower, 1.0 - half.Upper, 0.0015) << n;
  }
}

TEST(ConfidenceInterval, ChoosesTheCountAndTouchesNothingButTheTable) {
  AppState s;
  s.SimThrowCount = 100;
  s.EventCount = 3;
  s.CountA = 17;
  s.CountB = 83;
  s.CountAB = 0;
  s.Probability = 0.25;
  s.RandomState = 77;
  // CountB is the complement of CountA, so its interval is the mirror: 1 - 0.244 = 0.756 and 1 -
  // 0.112 = 0.888. EventCount holds a different number, so reading the wrong field would change
  // the text.
  EXPECT_EQ(Printed(ComputeConfidenceInterval(s, IntervalCountA).value()), "0.112 .. 0.244");
  EXPECT_EQ(Printed(ComputeConfidenceInterval(s, IntervalCountB).value()), "0.756 .. 0.888");
  EXPECT_EQ(Printed(ComputeConfidenceInterval(s, IntervalCountAB).value()), "0.000 .. 0.029");
  EXPECT_EQ(s.Probability, 0.25);
  EXPECT_EQ(s.SimThrowCount, 100);
  EXPECT_EQ(s.EventCount, 3);
  EXPECT_EQ(s.CountA, 17);
  EXPECT_EQ(s.CountB, 83);
  EXPECT_EQ(s.CountAB, 0);
  EXPECT_EQ(s.RandomState, 77u);
}

TEST(ConfidenceInterval, ImpossibleRequestsAreRefusedAndLeaveTheTable) {
  struct Case {
    int32_t n;
    int32_t count;
    int32_t which;
  };
  const Case cases[] = {{100, 5, 4},
                        {100, 5, -1},
                        {0, 0, 0},
                        {-5, 0, 0},
                        {100, -1, 0},
                        {100, 101, 0},
                        {MaxBinomialN + 1, 5, 0}};
  for (const Case& c : cases) {
    AppState s;
    s.SimThrowCount = c.n;
    s.EventCount = c.count;
    // A marker where P(X <= 0) is stored; it survives only if the request is refused before the
    // table is built.
    s.BinomialTable[1] = 0.5;
    EXPECT_FALSE(ComputeConfidenceInterval(s, c.which).has_value())
        << c.n << " " << c.count << " " << c.which;
    EXPECT_EQ(s.BinomialTable[1], 0.5);
  }
}

TEST(BinomialTable, DirectAndMirroredSumsMatchTheExactDistribution) {
  for (double p : {0.3, 0.5, 0.7, 0.999}) {
    AppState s;
    const int n = 20;
    s.BinomialTable[n + 2] = 0.5;  // entry n + 1 must stay as it was
    BuildBinomialTable(s, n, p);
    EXPECT_EQ(s.BinomialTable[0], 0.0) << p;
    for (int j = 0; j <= n; ++j) {
      // Entry j sits at index j + 1, which leaves index 0 for entry -1, the empty sum. Inner
      // entries may be off by 1e-4, but the last must be exactly 1.
      EXPECT_NEAR(s.BinomialTable[j + 1], ExactBinomialCdf(n, j, p), 1e-4) << p << " entry " << j;
    }
    EXPECT_EQ(s.BinomialTable[n + 1], 1.0) << p;
    EXPECT_EQ(s.BinomialTable[n + 2], 0.5) << p;
  }
}

TEST(BinomialTable, StaysWithinEntriesMinusOneToN) {
  for (int n : {0, 1, MaxBinomialN}) {
    for (double p : {0.001, 0.5, 0.999}) {
      AppState s;
      if (n < MaxBinomialN) {
        s.BinomialTable[n + 2] = 0.5;
      }
      BuildBinomialTable(s, n, p);
      EXPECT_EQ(s.BinomialTable[0], 0.0) << n << " " << p;
      EXPECT_NEAR(s.BinomialTable[n + 1], 1.0, 1e-4) << n << " " << p;
      if (n < MaxBinomialN) {
        EXPECT_EQ(s.BinomialTable[n + 2], 0.5) << n << " " << p;
      }
    }
  }
  AppState s;
  s.BinomialTable[1] = 0.5;
  // p must lie strictly inside (0, 1) and n within 0 to MaxBinomialN; otherwise the call returns
  // with the table as it was.
  for (double p : {0.0, 1.0, -0.1}) BuildBinomialTable(s, 10, p);
  for (int n : {-1, MaxBinomialN + 1}) BuildBinomialTable(s, n, 0.5);
  EXPECT_EQ(s.BinomialTable[1], 0.5);
}

TEST(CentralRegion, LeavesAtMostHalfAlphaOnEitherSide) {
  AppState s;
  // FindCentralRegion is given no n, so this count has to agree with the n the table was built
  // for.
  s.SimThrowCount = 10;
  BuildBinomialTable(s, 10, 0.5);
  const CentralRegion middle = FindCentralRegion(s, 0.1);
  // P(X <= 1) = 11/1024, about 0.011, fits within 0.05, but P(X <= 2) = 56/1024, about 0.055, does
  // not, so Lo stops at 2. Hi = 8 follows by symmetry.
  EXPECT_EQ(middle.Lo, 2);
  EXPECT_EQ(middle.Hi, 8);
  BuildBinomialTable(s, 10, 0.999);  // everything is in the last entry: lo reaches n
  const CentralRegion top = FindCentralRegion(s, 0.1);
  EXPECT_EQ(top.Lo, 10);
  EXPECT_EQ(top.Hi, 10);
  BuildBinomialTable(s, 10, 0.001);  // nearly everything at 0: hi is at least lo + 1
  const CentralRegion bottom = FindCentralRegion(s, 0.1);
  EXPECT_EQ(bottom.Lo, 0);
  EXPECT_EQ(bottom.Hi, 1);
}

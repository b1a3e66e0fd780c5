// The binomial table, its central region and the confidence-interval search over trial probabilities.
#include "engine/Binomial.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double LogCutOff = -14.0;
constexpr double SumCutOff = 0.99995;
constexpr double TrialStep = 0.001;
constexpr double ConfidenceLevel = 0.9;

// BinomialTable stores entry j (-1 .. MaxBinomialN) at index j + 1.
double& Entry(std::vector<double>& table, int32_t j) { return table[static_cast<size_t>(j + 1)]; }
double Entry(const std::vector<double>& table, int32_t j) { return table[static_cast<size_t>(j + 1)]; }

bool TableHolds(const std::vector<double>& table, int32_t n) {
  return n >= 0 && n <= MaxBinomialN && table.size() >= static_cast<size_t>(n) + 2;
}

std::optional<int32_t> ChosenCount(const AppState& s, int32_t which) {
  switch (which) {
    case IntervalEventCount:
      return s.EventCount;
    case IntervalCountA:
      return s.CountA;
    case IntervalCountB:
      return s.CountB;
    case IntervalCountAB:
      return s.CountAB;
    default:
      return std::nullopt;
  }
}

// The table build of BuildBinomialTable; logRatio(i) gives ln((n - i + 1) / i) for i = 1 .. n.
template <typename LogRatio>
void FillBinomialTable(std::vector<double>& table, int32_t n, double p, LogRatio logRatio) {
  // Above 0.5 the table is summed over the failures, whose probability is then the smaller one.
  const bool mirrored = p > 0.5;
  const double w = mirrored ? 1.0 - p : p;
  const double v = 1.0 - w;
  // Stores the running sum c of the terms 0 .. i: P(X <= i), or mirrored P(X <= n - i - 1) = 1 - c.
  auto store = [&](int32_t i, double c) {
    if (mirrored) {
      Entry(table, n - i - 1) = 1.0 - c;
    } else {
      Entry(table, i) = c;
    }
  };

  const double r = std::log(w / v);
  double logTerm = n * std::log(v);  // the log of the probability of no success in n trials
  if (mirrored) Entry(table, n) = 1.0;
  int32_t i = 0;
  auto advance = [&] {
    ++i;
    logTerm = logTerm + r + logRatio(i);
  };

  // The low terms below the log cut-off count as zero.
  while (logTerm < LogCutOff && i < n) {
    store(i, 0.0);
    advance();
  }
  double c = std::exp(logTerm);
  store(i, c);
  while (c <= SumCutOff && i < n) {
    advance();
    c += std::exp(logTerm);
    store(i, c);
  }
  // Past the sum cut-off every entry is 1 (mirrored: every earlier entry is 0).
  if (mirrored) {
    for (int32_t j = n - i - 2; j >= 0; --j) Entry(table, j) = 0.0;
  } else {
    for (int32_t j = i + 1; j <= n; ++j) Entry(table, j) = 1.0;
  }
  Entry(table, -1) = 0.0;
}

// ln((n - i + 1) / i) for i = 1 .. n, at index i.
std::vector<double> LogRatios(int32_t n) {
  std::vector<double> logRatios(static_cast<size_t>(n) + 1);
  for (int32_t i = 1; i <= n; ++i) {
    logRatios[static_cast<size_t>(i)] = std::log(static_cast<double>(n - i + 1) / i);
  }
  return logRatios;
}

// The region lo .. hi of table for n throws that leaves at most alpha / 2 of the probability below
// it and less than alpha / 2 above it.
CentralRegion CentralRegionOf(const std::vector<double>& table, int32_t throws, double alpha) {
  const int32_t n = std::clamp<int32_t>(throws, 0, static_cast<int32_t>(table.size()) - 2);
  const double h = alpha / 2.0;
  int32_t lo = 0;
  while (lo < n && !(Entry(table, lo) > h)) ++lo;
  if (lo >= n) return {lo, lo};
  int32_t hi = lo + 1;
  while (hi < n && !(Entry(table, hi) > 1.0 - h)) ++hi;
  return {lo, hi};
}

}  // namespace

void BuildBinomialTable(AppState& s, int32_t n, double p) {
  if (!TableHolds(s.BinomialTable, n) || !(p > 0.0 && p < 1.0)) return;
  FillBinomialTable(s.BinomialTable, n, p,
                    [n](int32_t i) { return std::log(static_cast<double>(n - i + 1) / i); });
}

CentralRegion FindCentralRegion(const AppState& s, double alpha) {
  return CentralRegionOf(s.BinomialTable, s.SimThrowCount, alpha);
}

CentralRegion NinetyPercentRegion(std::vector<double>& table, int32_t n, double p) {
  if (n < 1 || !TableHolds(table, n)) return {};
  if (!(p > 0.0)) return {0, 0};
  if (!(p < 1.0)) return {n, n};
  FillBinomialTable(table, n, p, [n](int32_t i) { return std::log(static_cast<double>(n - i + 1) / i); });
  return CentralRegionOf(table, n, 1.0 - ConfidenceLevel);
}

std::optional<ConfidenceInterval> ComputeConfidenceInterval(AppState& s, int32_t which) {
  const int32_t n = s.SimThrowCount;
  const std::optional<int32_t> count = ChosenCount(s, which);
  if (!count || n < 1 || !TableHolds(s.BinomialTable, n) || *count < 0 || *count > n) return std::nullopt;

  // Above half the throws the interval is searched for the throws without the event, then mirrored.
  const bool mirrored = *count > n / 2;
  const int32_t k = mirrored ? n - *count : *count;

  // The log ratios depend on n alone: they are computed once for all trial values.
  const std::vector<double> logRatios = LogRatios(n);
  auto logRatio = [&logRatios](int32_t i) { return logRatios[static_cast<size_t>(i)]; };

  enum class Search { Outside, Inside, Done };
  Search state = k == 0 ? Search::Inside : Search::Outside;
  ConfidenceInterval found;  // with k = 0 the lower end is 0
  double t = 0.0;
  do {
    t += TrialStep;
    FillBinomialTable(s.BinomialTable, n, t, logRatio);
    const CentralRegion region = FindCentralRegion(s, 1.0 - ConfidenceLevel);
    if (region.Lo <= k && k <= region.Hi) {
      if (state == Search::Outside) {
        found.Lower = t;
        state = Search::Inside;
      }
      found.Upper = t;
    } else if (state == Search::Inside) {
      state = Search::Done;
    }
  } while (state != Search::Done && t + TrialStep < 1.0);

  if (state == Search::Outside) return std::nullopt;
  if (mirrored) return ConfidenceInterval{1.0 - found.Upper, 1.0 - found.Lower};
  return found;
}

// The binomial table and the 90% confidence interval for a probability found by simulation.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/AppState.h"

struct CentralRegion {
  int32_t Lo = 0;
  int32_t Hi = 0;
};

struct ConfidenceInterval {
  double Lower = 0.0;
  double Upper = 0.0;
};

// Which count of AppState an interval is computed for.
enum IntervalCount : int32_t {
  IntervalEventCount = 0,
  IntervalCountA = 1,
  IntervalCountB = 2,
  IntervalCountAB = 3
};

// Fills entries -1 .. n of BinomialTable with P(X <= j) for X binomial with n trials and success
// probability p, leaving out the terms below the cut-offs. Nothing changes for an n outside
// 0 .. MaxBinomialN or a p outside 0 < p < 1.
void BuildBinomialTable(AppState& s, int32_t n, double p);

// The region lo .. hi of BinomialTable for n = SimThrowCount that leaves at most alpha / 2 of the
// probability below it and less than alpha / 2 above it.
CentralRegion FindCentralRegion(const AppState& s, double alpha);

// The central 90% region of the binomial distribution of n throws with success probability p, as
// the confidence interval uses it: the counts k for which the interval accepts p. table is a
// scratch of at least n + 2 entries, laid out as BinomialTable. p = 0 gives 0 .. 0 and p = 1 gives
// n .. n; an n outside 1 .. MaxBinomialN, or beyond the table, gives 0 .. 0.
CentralRegion NinetyPercentRegion(std::vector<double>& table, int32_t n, double p);

// The 90% confidence interval for the probability behind the count chosen by which, in
// SimThrowCount throws, searched on the grid 0.001, 0.002, ... Only BinomialTable is written.
// Refused (no value) when which is unknown, SimThrowCount is outside 1 .. MaxBinomialN, the count
// is outside 0 .. SimThrowCount, or no grid value fits the count.
std::optional<ConfidenceInterval> ComputeConfidenceInterval(AppState& s, int32_t which);

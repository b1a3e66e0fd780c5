// Waiting-time statistics: the distribution of the number of throws until an event first occurs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/AppState.h"

// The fractions of the fractile table, slots 1..9.
inline constexpr std::array<double, 10> FractileFractions = {0.0,  0.01, 0.05, 0.10, 0.25,
                                                             0.50, 0.75, 0.90, 0.95, 0.99};

// The cumulative probability up to which WaitLimit reaches.
inline constexpr double WaitLimitFraction = 0.99995;

// What a waiting-time window shows when a request is refused without a message of its own.
inline constexpr std::string_view InputErrorText = "Fejl i indtastning.";
inline constexpr std::string_view RangeZeroErrorText = "Talområdet kan ikke starte ved 0";
inline constexpr std::string_view PercentTooHighErrorText = "Højeste procent er 99.9";

struct ThrowSpan {
  int32_t First = 1;
  int32_t Last = 0;
};

struct ThrowRange {
  int32_t Lo = 0;
  int32_t Hi = 0;
};

// MeanText, VarianceText and StdDevText for p = Probability; nothing changes unless 0 < p < 1.
void ComputeWaitingMoments(AppState& s);

// P(X <= k) for the waiting time X of an event of probability p.
double WaitingCdf(double p, double k);

// How near a whole number a throw count may come out of the logarithms and still count as that
// number: ln(1 - x) / ln(1 - p) for p = 1/6 and x = 11/36 is 2.0000000000000004, not 2.
inline constexpr double WholeThrowTolerance = 1e-9;

// The smallest whole n >= t, where a t within WholeThrowTolerance of a whole number counts as that
// number; 0 for t <= 0 or not a number, and at most the 32-bit maximum.
int32_t SmallestWholeThrow(double t);

// The throws 1 .. n within which the event has occurred with probability x (0 <= x < 1): n is the
// smallest whole number of throws with P(X <= n) >= x, SmallestWholeThrow of ln(1 - x) / ln(1 - p).
ThrowSpan ThrowsForFraction(double p, double x);

// The last throw of ThrowsForFraction for WaitLimitFraction: the open upper end of a range.
int32_t WaitLimitFor(double p);

// Reads "a", "a..b", "a.." or "..b"; an open upper end is waitLimit. A text that cannot be read
// safely is refused: five or more characters without "..", a sign, or a number beyond 32 bits.
std::optional<ThrowRange> ParseThrowRange(std::string_view text, int32_t waitLimit);

// Answers the range in WaitInput with its probability in WaitLine, or sets CancelFlag.
void RangeToPercentLine(AppState& s);

// The ranges that answer a percentage: the first occurrence lies in 1 .. Left with probability
// Fraction, and Low .. High is the middle range that leaves (1 - Fraction) / 2 on either side.
struct PercentRanges {
  double Fraction = 0.0;
  int32_t Left = 0;
  int32_t Low = 0;
  int32_t High = 0;
};

// The ranges of the percentage text as a percent request reads and accepts it; no value when the
// request is refused (text not a percentage, above 99.9, or p outside 0 < p < 1).
std::optional<PercentRanges> AcceptedPercentRanges(double p, std::string_view text);

// Answers the percentage in WaitInput with its left and middle ranges in WaitLine, or sets CancelFlag.
void PercentToRangeLine(AppState& s);

// Fractile row i (1..9) with the given separator, also stored in FractileLines[i]. Returns an empty
// text and changes nothing for an i outside 1..9 or a Probability outside 0 < p < 1.
std::string BuildFractileRow(AppState& s, int i, std::string_view separator);

// Waiting-time statistics: the distribution of the number of throws until an event first occurs.
// The request lines that answer a range or a percentage are reports/WaitingReport.h.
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

// A range request answered: the range as read, and the probability that the event first occurs in
// it (throw Lo or later when Hi < Lo).
struct RangeAnswer {
  ThrowRange Range;
  double Probability = 0.0;
};

// Answers the range in WaitInput, its open upper end WaitLimit, for p = Probability; CancelFlag is
// cleared first. Refused (no value, CancelFlag set) with RangeStatus -1 and RangeZeroErrorText for
// a range from 0, and with RangeStatus 0 and InputErrorText for a range that cannot be read or a p
// outside 0 < p < 1.
std::optional<RangeAnswer> AnswerRangeRequest(AppState& s);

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

// Answers the percentage in WaitInput for p = Probability with its left and middle ranges;
// CancelFlag and RangeStatus are cleared first. Refused as a range is, with RangeStatus -1 and
// PercentTooHighErrorText above 99.9.
std::optional<PercentRanges> AnswerPercentRequest(AppState& s);

// Fractile row i (1..9) with the given separator, also stored in FractileLines[i]. Returns an empty
// text and changes nothing for an i outside 1..9 or a Probability outside 0 < p < 1.
std::string BuildFractileRow(AppState& s, int i, std::string_view separator);

// Waiting-time statistics: moments, cumulative probability, throw ranges, requests and fractile rows.
#include "engine/Waiting.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/NumberFormat.h"

namespace {

// The limit is inclusive and a hair above 99.9, so "99.9" passes and "99.91" is refused. It also
// keeps the fraction below 1, where ln(1 - x) is finite.
constexpr double HighestPercent = 99.9000000001;
constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();

// Both ends are excluded because the logarithm of 1 - p is a divisor: it is 0 at p = 0 and
// infinite at p = 1. A NaN fails both comparisons.
bool IsWaitingProbability(double p) { return p > 0.0 && p < 1.0; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipBlanks(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

// A whole number read as far as it goes: leading blanks, then the longest run of digits.
struct WholeNumber {
  int32_t Value = 0;
  bool WellFormed = false;  // at least one digit, and nothing after the digits
};

// A sign, or a value beyond 32 bits, is refused.
std::optional<WholeNumber> ReadWholeNumber(std::string_view text) {
  size_t i = SkipBlanks(text);
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) return std::nullopt;
  const size_t firstDigit = i;
  int64_t value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    // Testing after each digit keeps the 64-bit value from overflowing, however long the text is.
    if (value > Int32Max) return std::nullopt;
  }
  // "12x" gives 12 and an empty text 0, both with WellFormed false; the caller decides whether
  // that matters.
  return WholeNumber{static_cast<int32_t>(value), i > firstDigit && i == text.size()};
}

// A percentage: leading blanks, then digits with at most one "." and at least one digit.
std::optional<double> ReadPercent(std::string_view text) {
  text.remove_prefix(SkipBlanks(text));
  int digits = 0;
  int points = 0;
  bool integerPartNonZero = false;
  for (char c : text) {
    if (c == '.') {
      ++points;
    } else if (IsDigit(c)) {
      ++digits;
      if (points == 0 && c != '0') integerPartNonZero = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || points > 1) return std::nullopt;
  double value = 0.0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // from_chars reports too large and too small alike and leaves value unset, so a nonzero digit
  // before the point tells them apart.
  if (ec == std::errc::result_out_of_range) {
    return integerPartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
  }
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Refuses a request that gets no message of its own; nothing else changes.
void RefuseInput(AppState& s) {
  s.CancelFlag = true;
  s.RangeStatus = 0;
  s.ErrorText = InputErrorText;
}

void RejectWithMessage(AppState& s, std::string_view message) {
  s.CancelFlag = true;
  // -1 marks a refusal with its own message; RefuseInput sets 0.
  s.RangeStatus = -1;
  s.ErrorText = message;
}

double RangeProbability(double p, const ThrowRange& range) {
  // Taking away the throws before Lo leaves Lo..Hi: for p = 0.5 and 2..3 that is 0.875 - 0.5 =
  // 0.375.
  const double before = WaitingCdf(p, static_cast<double>(range.Lo) - 1.0);
  if (range.Hi < range.Lo) return 1.0 - before;  // throw Lo or later
  return WaitingCdf(p, range.Hi) - before;
}

PercentRanges RangesForPercent(double p, double percent) {
  const double x = percent / 100.0;
  // The middle range cuts equal tails: 90 percent gives 0.05 and 0.95, so for p = 1/6 Left is 13,
  // Low 1 and High 17.
  const double xl = 0.5 - x / 2.0;
  const double xu = x / 2.0 + 0.5;
  return {x, ThrowsForFraction(p, x).Last, ThrowsForFraction(p, xl).Last, ThrowsForFraction(p, xu).Last};
}

}  // namespace

void ComputeWaitingMoments(AppState& s) {
  const double p = s.Probability;
  if (!IsWaitingProbability(p)) return;
  const double mean = 1.0 / p;
  // Geometric distribution, (1 - p) / p^2: p = 1/6 gives mean 6 and variance 30.
  const double variance = ((1.0 - p) / p) / p;
  s.MeanText = "   Middeltal :" + Fixed(mean, 10, 2);
  s.VarianceText = "   Varians   :" + Fixed(variance, 10, 2);
  s.StdDevText = "   Stand.afv.:" + Fixed(std::sqrt(variance), 10, 2);
}

double WaitingCdf(double p, double k) {
  if (p >= 1.0 || k <= 0.0) return 0.0;
  // One minus the chance of k misses in a row, (1 - p)^k, taken through logarithms.
  return 1.0 - std::exp(k * std::log(1.0 - p));
}

int32_t SmallestWholeThrow(double t) {
  const double nearest = std::round(t);
  const double n = std::fabs(t - nearest) <= WholeThrowTolerance ? nearest : std::ceil(t);
  // Written as a negation so that a NaN also ends here.
  if (!(n > 0.0)) return 0;
  // Must come before the cast, since converting a double outside the 32-bit range is undefined;
  // infinity is caught too.
  if (n >= static_cast<double>(Int32Max)) return Int32Max;
  return static_cast<int32_t>(n);
}

ThrowSpan ThrowsForFraction(double p, double x) {
  // Solves 1 - (1 - p)^n >= x for n. For p = 0.5 and x = 0.9 the quotient is 3.32, so Last is 4.
  // With x = 0 Last is 0, an empty span.
  return {1, SmallestWholeThrow(std::log(1.0 - x) / std::log(1.0 - p))};
}

int32_t WaitLimitFor(double p) { return ThrowsForFraction(p, WaitLimitFraction).Last; }

std::optional<ThrowRange> ParseThrowRange(std::string_view text, int32_t waitLimit) {
  const size_t dots = text.find("..");
  if (dots == std::string_view::npos) {
    if (text.size() >= 5) return std::nullopt;
    const auto single = ReadWholeNumber(text);
    if (!single) return std::nullopt;
    // WellFormed is not asked for here: "12x" reads as 12..12, and an empty text as 0..0, which
    // AnswerRangeRequest then refuses for starting at 0.
    return ThrowRange{single->Value, single->Value};
  }
  if (dots == 0) {  // ..b
    const auto hi = ReadWholeNumber(text.substr(2));
    if (!hi) return std::nullopt;
    return ThrowRange{1, hi->Value};
  }
  const auto lo = ReadWholeNumber(text.substr(0, dots));
  if (!lo) return std::nullopt;
  // a.., and a..b whose a is not a well-formed number, keep the open upper end.
  if (dots + 2 == text.size() || !lo->WellFormed) return ThrowRange{lo->Value, waitLimit};
  const auto hi = ReadWholeNumber(text.substr(dots + 2));
  if (!hi) return std::nullopt;
  // Hi may be below Lo, as in "5..3"; RangeProbability takes that as throw Lo or later.
  return ThrowRange{lo->Value, hi->Value};
}

std::optional<RangeAnswer> AnswerRangeRequest(AppState& s) {
  s.CancelFlag = false;
  const double p = s.Probability;
  const auto range = ParseThrowRange(s.WaitInput, s.WaitLimit);
  if (!IsWaitingProbability(p) || !range) {
    RefuseInput(s);
    return std::nullopt;
  }
  if (range->Lo == 0) {
    RejectWithMessage(s, RangeZeroErrorText);
    return std::nullopt;
  }
  return RangeAnswer{*range, RangeProbability(p, *range)};
}

std::optional<PercentRanges> AnswerPercentRequest(AppState& s) {
  s.CancelFlag = false;
  s.RangeStatus = 0;
  const double p = s.Probability;
  const auto percent = ReadPercent(s.WaitInput);
  if (!IsWaitingProbability(p) || !percent) {
    RefuseInput(s);
    return std::nullopt;
  }
  // A number too large for a double arrives as infinity and so gets this message, not the general
  // one.
  if (!(*percent <= HighestPercent)) {
    RejectWithMessage(s, PercentTooHighErrorText);
    return std::nullopt;
  }
  return RangesForPercent(p, *percent);
}

std::optional<PercentRanges> AcceptedPercentRanges(double p, std::string_view text) {
  const auto percent = ReadPercent(text);
  // The same conditions as AnswerPercentRequest, but without AppState, so asking leaves flags and
  // messages untouched.
  if (!IsWaitingProbability(p) || !percent || !(*percent <= HighestPercent)) return std::nullopt;
  return RangesForPercent(p, *percent);
}

std::string BuildFractileRow(AppState& s, int i, std::string_view separator) {
  if (i < 1 || i > 9 || !IsWaitingProbability(s.Probability)) return {};
  const double f = FractileFractions[static_cast<size_t>(i)];
  // For p = 1/6 the 0.95 row reads 1 .. 17.
  const ThrowSpan span = ThrowsForFraction(s.Probability, f);
  std::string row = Fixed(100.0 * f, 6, 0);
  row += separator;
  row += Int(span.First, 8) + " .. " + Plain(span.Last);
  s.FractileLines[static_cast<size_t>(i)] = row;
  return row;
}

// Reading and judging guesses.
#include "engine/Guess.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/ChartData.h"
#include "engine/NumberFormat.h"
#include "engine/Waiting.h"

namespace {

// Powers[k] is 10^k for k = 0..9. Both readers of the table first make sure that the index is at
// most MostGuessDecimals.
constexpr int64_t Powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// Strips only the blank character, so a tab stays and makes the text fail AllDigits later. The
// result is a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run of digits, possibly empty; its value when it has at most most digits after its leading
// zeros, else none.
struct Digits {
  bool Fits = false;
  int64_t Value = 0;
};

// The text must already have passed AllDigits, since each character is turned into a digit
// unchecked. Leading zeros do not count towards most: "000125" with most 3 gives 125. One digit
// too many returns the default Digits, with Fits false.
Digits ReadDigits(std::string_view text, int most) {
  Digits digits{true, 0};
  int significant = 0;
  for (const char c : text) {
    if (significant == 0 && c == '0') continue;
    if (++significant > most) return {};
    digits.Value = digits.Value * 10 + (c - '0');
  }
  return digits;
}

// An empty text passes, which lets ",5" and "5," through with one side missing; the callers refuse
// the empty cases they do not want.
bool AllDigits(std::string_view text) {
  for (const char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

ProbabilityGuess Refused(GuessCheck check) { return {check, {}}; }

// No minus sign gets past AllDigits, so only the upper end needs a test.
ProbabilityGuess InRange(Ratio value) {
  if (value.Num > value.Den) return Refused(GuessCheck::OutOfRange);
  return {GuessCheck::Accepted, value};
}

// slash is the position of the only slash; ReadProbabilityGuess has already refused a second one
// and a percent sign.
ProbabilityGuess ReadFractionGuess(std::string_view text, size_t slash) {
  const std::string_view over = Trimmed(text.substr(0, slash));
  const std::string_view under = Trimmed(text.substr(slash + 1));
  if (over.empty() || under.empty() || !AllDigits(over) || !AllDigits(under))
    return Refused(GuessCheck::Unreadable);
  const Digits num = ReadDigits(over, MostGuessDigits);
  const Digits den = ReadDigits(under, MostGuessDigits);
  if (!num.Fits || !den.Fits) return Refused(GuessCheck::TooPrecise);
  // Must come before Reduced, which divides by the gcd and needs a nonzero denominator. A zero
  // spelled "000" is caught too, because the value is tested and not the text.
  if (den.Value == 0) return Refused(GuessCheck::Unreadable);
  return InRange(Reduced(num.Value, den.Value));
}

// Turns the digits into a whole number over a power of ten. "12,5" with percent has whole part 12,
// fraction 5 and scale 10, giving (12 * 10 + 5) / (10 * 100) = 125/1000, reduced to 1/8.
ProbabilityGuess ReadDecimalGuess(std::string_view text, bool percent) {
  const size_t point = text.find_first_of(",.");
  // Without a decimal mark point is npos, and substr then takes the whole text.
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() && decimals.empty()) return Refused(GuessCheck::Unreadable);
  if (!AllDigits(whole) || !AllDigits(decimals)) return Refused(GuessCheck::Unreadable);
  const Digits integer = ReadDigits(whole, MostGuessDigits);
  // Trailing zeros of the decimals add nothing.
  std::string_view kept = decimals;
  while (!kept.empty() && kept.back() == '0') kept.remove_suffix(1);
  if (!integer.Fits || kept.size() > static_cast<size_t>(MostGuessDecimals))
    return Refused(GuessCheck::TooPrecise);
  const Digits fraction = ReadDigits(kept, MostGuessDecimals);
  // The scale follows the number of characters kept, not the size of the value: "0,05" has
  // fraction 5 but two places, so it becomes 5/100.
  const int64_t scale = Powers[kept.size()];
  // A whole part above 100 is out of range whatever follows; it is not multiplied out.
  if (integer.Value > 100) return Refused(GuessCheck::OutOfRange);
  return InRange(Reduced(integer.Value * scale + fraction.Value, percent ? scale * 100 : scale));
}

// Judges the signed distance difference / denominator, guess minus answer, with denominator > 0.
// For 1/72 the limits are 72 / 100 = 0 and 72 / 20 = 3, so it is within a twentieth but not a
// hundredth.
GuessOutcome OutcomeOf(int64_t difference, int64_t denominator) {
  GuessOutcome outcome;
  outcome.Side = difference == 0 ? GuessSide::Exact : difference < 0 ? GuessSide::Low : GuessSide::High;
  // For whole numbers |d| * 100 <= n holds exactly when |d| <= n div 100.
  const int64_t distance = difference < 0 ? -difference : difference;
  outcome.WithinHundredth = distance <= denominator / 100;
  outcome.WithinTwentieth = distance <= denominator / 20;
  return outcome;
}

}  // namespace

Ratio Reduced(int64_t num, int64_t den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  // For num 0 the gcd is den, so zero always becomes 0/1. This single form per value is what lets
  // Ratio be compared member by member.
  const int64_t g = std::gcd(num, den);
  if (g > 1) {
    num /= g;
    den /= g;
  }
  return {num, den};
}

double ToDouble(Ratio r) { return static_cast<double>(r.Num) / static_cast<double>(r.Den); }

// The percent sign is taken off first, so that the fraction and decimal readers see only digits,
// blanks and separators; "1/8 %" is refused.
ProbabilityGuess ReadProbabilityGuess(std::string_view text) {
  text = Trimmed(text);
  bool percent = false;
  if (!text.empty() && text.back() == '%') {
    percent = true;
    text = Trimmed(text.substr(0, text.size() - 1));
  }
  if (text.empty()) return Refused(GuessCheck::Unreadable);
  const size_t slash = text.find('/');
  if (slash != std::string_view::npos) {
    if (percent || text.find('/', slash + 1) != std::string_view::npos)
      return Refused(GuessCheck::Unreadable);
    return ReadFractionGuess(text, slash);
  }
  // Two marks of either kind differ in first and last position, so "1.234,5" is refused. With no
  // mark both are npos and a whole number passes.
  if (text.find_first_of(",.") != text.find_last_of(",.")) return Refused(GuessCheck::Unreadable);
  return ReadDecimalGuess(text, percent);
}

std::string_view GuessMessage(GuessCheck check) {
  switch (check) {
    case GuessCheck::Unreadable:
      return GuessUnreadableText;
    case GuessCheck::TooPrecise:
      return GuessTooPreciseText;
    case GuessCheck::OutOfRange:
      return GuessOutOfRangeText;
    case GuessCheck::Accepted:
      break;
  }
  return {};
}

// The counters overlap: an exact guess raises all of them, so they do not add up to Guesses.
void CountGuess(GuessScore& score, const GuessOutcome& outcome) {
  ++score.Guesses;
  if (outcome.Side == GuessSide::Exact) ++score.Exact;
  if (outcome.WithinHundredth) ++score.WithinHundredth;
  if (outcome.WithinTwentieth) ++score.WithinTwentieth;
}

// Subtracts by cross-multiplying. Guess 1/8 against 5/36 gives 36 - 40 = -4 over 288: Low, within
// a twentieth (4 <= 14), not a hundredth (4 > 2), at distance 1/72.
ProbabilityJudgement JudgeProbabilityGuess(Ratio guess, Ratio exact) {
  // At most 10^9 * 2^31 either way, well inside 64 bits.
  const int64_t difference = guess.Num * exact.Den - exact.Num * guess.Den;
  const int64_t denominator = guess.Den * exact.Den;
  ProbabilityJudgement judgement;
  judgement.Outcome = OutcomeOf(difference, denominator);
  judgement.Distance = Reduced(difference < 0 ? -difference : difference, denominator);
  return judgement;
}

// Reducing first matters, since a common factor such as the 3 in 3/12 would hide that the decimals
// end.
std::string ExactOrAbout(Ratio r, int decimals) {
  r = Reduced(r.Num, r.Den);
  // A denominator of only twos and fives ends within as many decimals as its larger power.
  int64_t rest = r.Den;
  int twos = 0;
  int fives = 0;
  while (rest % 2 == 0) {
    rest /= 2;
    ++twos;
  }
  while (rest % 5 == 0) {
    rest /= 5;
    ++fives;
  }
  const int places = std::max(twos, fives);
  // The last condition keeps the multiplication below from overflowing; a numerator too large for
  // it falls through to the rounded text.
  if (rest == 1 && places <= MostGuessDecimals && r.Num <= INT64_MAX / Powers[places]) {
    // 1/40 has places 3, so scaled is 1 * (1000 / 40) = 25; the whole part is 0 and the tail "25"
    // is padded to "025", giving "0.025".
    const int64_t scaled = r.Num * (Powers[places] / r.Den);
    std::string text = Plain(scaled / Powers[places]);
    if (places > 0) {
      std::string tail = Plain(scaled % Powers[places]);
      tail.insert(0, static_cast<size_t>(places) - tail.size(), '0');
      text += '.';
      text += tail;
    }
    return text;
  }
  decimals = std::clamp(decimals, 0, MostGuessDecimals);
  const double value = ToDouble(r);
  const std::string rounded = Fixed(value, 0, decimals);
  // A positive value whose digits all round to 0 would read as impossible, so the least step is
  // named instead: with 4 decimals, "under 0.0001".
  if (value > 0 && rounded.find_first_not_of("0.") == std::string::npos) {
    std::string least = "under ";
    if (decimals > 0) least.append("0.").append(static_cast<size_t>(decimals) - 1, '0');
    least += '1';
    return least;
  }
  return "ca. " + rounded;
}

CountGuessReading ReadCountGuess(std::string_view text, int32_t first, int32_t last) {
  const auto value = ReadInteger(Trimmed(text));
  if (!value) return {GuessCheck::Unreadable, 0};
  // The range is tested before the cast, so the value is known to fit 32 bits when it is narrowed.
  if (*value < first || *value > last) return {GuessCheck::OutOfRange, 0};
  return {GuessCheck::Accepted, static_cast<int32_t>(*value)};
}

std::string SimulationGuessRefusedText(int32_t throws) {
  return "Dit gæt skal være et helt tal fra 0 til " + Plain(throws);
}

std::optional<Ratio> ReportedFraction(const AppState& s, IntervalCount which) {
  if (!ReportedProbability(s, which)) return std::nullopt;
  if (which == IntervalEventCount) return Reduced(s.EventCount, s.OutcomeCount);
  const std::string& text = which == IntervalCountA   ? s.FractionTextA
                            : which == IntervalCountB ? s.FractionTextB
                                                      : s.FractionTextAB;
  const auto fraction = ReadFraction(text);
  // Also keeps a zero denominator away from Reduced.
  if (!fraction || fraction->Outcomes <= 0) return std::nullopt;
  return Reduced(fraction->Count, fraction->Outcomes);
}

// p and interval are handled independently, and whatever is absent leaves its fields at their
// defaults; with no throws, neither part is judged.
SimulationJudgement JudgeSimulationGuess(int32_t guess, int32_t throws, std::optional<Ratio> p,
                                         std::optional<ConfidenceInterval> interval) {
  SimulationJudgement judgement;
  judgement.Guess = guess;
  judgement.Throws = throws;
  judgement.Exact = p;
  if (p && throws > 0) {
    // guess / n against c / N: the counts apart are |guess * N - n * c| / N.
    const int64_t difference = int64_t{guess} * p->Den - int64_t{throws} * p->Num;
    judgement.Expected = Reduced(int64_t{throws} * p->Num, p->Den);
    judgement.Distance = Reduced(difference < 0 ? -difference : difference, p->Den);
    judgement.Outcome = OutcomeOf(difference, int64_t{throws} * p->Den);
  }
  if (interval && throws > 0) {
    // The interval's ends in thousandths, as the report writes them.
    const int64_t lower = std::llround(interval->Lower * 1000);
    const int64_t upper = std::llround(interval->Upper * 1000);
    judgement.HasInterval = true;
    // The lower end rounds up and the upper end down, so only whole counts inside the interval
    // remain: 50 throws with 0.081 to 0.193 give 4.05 to 9.65, thus 5 to 9.
    judgement.IntervalLo = static_cast<int32_t>((throws * lower + 999) / 1000);
    judgement.IntervalHi = static_cast<int32_t>(throws * upper / 1000);
    judgement.Inside = judgement.IntervalLo <= guess && guess <= judgement.IntervalHi;
  }
  return judgement;
}

// Side compares numbers of throws, while nearness compares the probability reached by the guessed
// throw with one half.
WaitingJudgement JudgeWaitingGuess(int32_t guess, double p) {
  WaitingJudgement judgement;
  judgement.Guess = guess;
  judgement.Median = ThrowsForFraction(p, 0.5).Last;
  judgement.WithinGuess = WaitingCdf(p, guess);
  GuessOutcome& outcome = judgement.Outcome;
  outcome.Side = guess == judgement.Median  ? GuessSide::Exact
                 : guess < judgement.Median ? GuessSide::Low
                                            : GuessSide::High;
  const double apart = std::fabs(judgement.WithinGuess - 0.5);
  // The median throw can overshoot 50 % by far: with p = 0.9 it is throw 1, already at 0.9.
  // Without this flag an exact guess there would count as neither near.
  const bool exact = outcome.Side == GuessSide::Exact;
  outcome.WithinHundredth = exact || apart <= 0.01;
  outcome.WithinTwentieth = exact || apart <= 0.05;
  return judgement;
}

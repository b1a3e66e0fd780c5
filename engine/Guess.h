// Guessing before the answer shows: a typed guess read as an exact fraction, and the guess judged
// against the exact answer by whole-number arithmetic, for a probability, the count of a
// simulated run and the waiting time's 50 % throw. The score of a run of the program is
// GuessScore (engine/AppState.h); the guess lines are reports/GuessReport.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/AppState.h"
#include "engine/Binomial.h"

// A fraction Num/Den in lowest terms with Den > 0.
struct Ratio {
  int64_t Num = 0;
  int64_t Den = 1;

  bool operator==(const Ratio&) const = default;
};

// num/den in lowest terms; den must not be 0 (a negative den moves its sign to num).
Ratio Reduced(int64_t num, int64_t den);
double ToDouble(Ratio r);

// A typed probability has at most this many decimals, and a typed fraction at most this many
// digits in either number, so that a guess's denominator stays at most 10^9 and every product of
// the judging fits 64 bits.
inline constexpr int MostGuessDecimals = 7;
inline constexpr int MostGuessDigits = 9;

enum class GuessCheck { Accepted, Unreadable, TooPrecise, OutOfRange };

struct ProbabilityGuess {
  GuessCheck Check = GuessCheck::Unreadable;
  Ratio Value;
};

inline constexpr std::string_view GuessUnreadableText =
    "Skriv dit gæt som brøk, decimaltal eller procent, for eksempel 1/8, 0,125 eller 12,5 %";
inline constexpr std::string_view GuessTooPreciseText =
    "Skriv dit gæt med højst 7 decimaler, eller som en brøk med højst 9 cifre over og under brøkstregen";
inline constexpr std::string_view GuessOutOfRangeText =
    "En sandsynlighed ligger fra 0 til 1, i procent fra 0 % til 100 %";

// Reads a guessed probability with blanks around and between its parts: a fraction "1/8", a
// decimal "0,125" or "0.125" (a comma or a point; up to MostGuessDecimals decimals), or either
// decimal followed by "%" ("12,5 %" is 1/8). Exactly: no step goes through floating point. A
// text of another form (a fraction over 0 too) is Unreadable, one with more decimals or digits
// TooPrecise, and a value above 1 OutOfRange.
ProbabilityGuess ReadProbabilityGuess(std::string_view text);

// The message for a refused guess; empty for an accepted one.
std::string_view GuessMessage(GuessCheck check);

// Where a guess lies from the answer.
enum class GuessSide { Exact, Low, High };

// How near a guess came, as the score counts it: exact, or at most 0.01 or 0.05 from the answer
// (an exact guess is within both).
struct GuessOutcome {
  GuessSide Side = GuessSide::Exact;
  bool WithinHundredth = true;
  bool WithinTwentieth = true;
};

void CountGuess(GuessScore& score, const GuessOutcome& outcome);

// A probability guessed against its exact value: the distance between them, exactly.
struct ProbabilityJudgement {
  GuessOutcome Outcome;
  Ratio Distance;
};

// guess against exact; both lie in 0 .. 1, the guess's denominator is at most 10^9 and the exact
// value's at most 2^31.
ProbabilityJudgement JudgeProbabilityGuess(Ratio guess, Ratio exact);

// A decimal text of r >= 0 for the guess lines: the exact decimals when r ends within
// MostGuessDecimals decimals ("0.025", "12.5", "3"), else r rounded to decimals decimals behind
// "ca. " ("ca. 0.0157"), and "under " + the least step of those decimals when it rounds to 0.
std::string ExactOrAbout(Ratio r, int decimals);

// A whole number guessed within first .. last: a simulated count (0 .. the run's throws) or a
// number of throws (1 and up).
struct CountGuessReading {
  GuessCheck Check = GuessCheck::Unreadable;
  int32_t Value = 0;
};

// Reads text as a whole number with blanks around it; Unreadable unless it is one, OutOfRange
// outside first .. last (first <= last).
CountGuessReading ReadCountGuess(std::string_view text, int32_t first, int32_t last);

inline constexpr std::string_view ThrowGuessRefusedText = "Dit gæt skal være et helt antal kast, mindst 1";

// The message for a refused count of throws: "Dit gæt skal være et helt tal fra 0 til " + throws.
std::string SimulationGuessRefusedText(int32_t throws);

// The exact probability of what a simulation counts for which, as the last report left it (see
// ReportedProbability, engine/ChartData.h), as a fraction; none when it is not known.
std::optional<Ratio> ReportedFraction(const AppState& s, IntervalCount which);

// A guessed count of a simulated run: the expected count n·p when p is known, and whether the guess
// lies inside the run's 90% interval read as counts: the whole counts from n · Lower up to
// n · Upper, the ends taken as the three decimals the report shows.
struct SimulationJudgement {
  int32_t Guess = 0;
  int32_t Throws = 0;
  std::optional<Ratio> Exact;     // p
  std::optional<Ratio> Expected;  // n·p
  // The outcome by the frequency guess / n against p; none when p is not known.
  std::optional<GuessOutcome> Outcome;
  Ratio Distance;  // |guess - n·p|, in counts; 0 when p is not known
  bool HasInterval = false;
  int32_t IntervalLo = 0;
  int32_t IntervalHi = 0;
  bool Inside = false;
};

SimulationJudgement JudgeSimulationGuess(int32_t guess, int32_t throws, std::optional<Ratio> p,
                                         std::optional<ConfidenceInterval> interval);

// A guess of the waiting time's 50 % throw: the throw of the fractile table's 50 % row (within it
// the event has come with at least 50 % probability), the probability that the event has come
// within the guessed throws, and how many throws the guess is off. The outcome counts the guess
// exact when it is the table's throw, and near by how far that probability lies from 50 %.
struct WaitingJudgement {
  int32_t Guess = 0;
  int32_t Median = 0;
  double WithinGuess = 0.0;  // P(X <= guess)
  GuessOutcome Outcome;
};

// For 0 < p < 1 and guess >= 1.
WaitingJudgement JudgeWaitingGuess(int32_t guess, double p);

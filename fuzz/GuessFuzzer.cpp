// Fuzzes the reading and judging of guesses with any typed text. Lines: the exact answer as a
// count and its outcomes ("27 216"), then one typed guess a line, each read as a probability, as a
// simulated count and as a number of throws.
#include <charconv>
#include <cstdlib>
#include <string>

#include "engine/Guess.h"
#include "fuzz/FuzzInput.h"
#include "reports/GuessReport.h"

namespace {

// The exact answer of the first line: count of outcomes, both within 0 .. 46656 with count at most
// outcomes and outcomes at least 1; 27/216 when the line does not say.
void ExactOf(const std::string& line, int32_t& count, int32_t& outcomes) {
  count = 27;
  outcomes = 216;
  int32_t c = 0;
  int32_t n = 0;
  const char* end = line.data() + line.size();
  auto [rest, first] = std::from_chars(line.data(), end, c);
  if (first != std::errc() || rest == end) return;
  auto [last, second] = std::from_chars(rest + 1, end, n);
  (void)last;
  if (second != std::errc() || n < 1 || n > 46656 || c < 0 || c > n) return;
  count = c;
  outcomes = n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzLines in(data, size);
  int32_t count = 0;
  int32_t outcomes = 1;
  ExactOf(in.Line(0), count, outcomes);
  const Ratio exact = Reduced(count, outcomes);
  for (size_t i = 1; i < in.Count(); ++i) {
    const std::string text = in.Line(i);
    const ProbabilityGuess guess = ReadProbabilityGuess(text);
    FUZZ_CHECK((guess.Check == GuessCheck::Accepted) == GuessMessage(guess.Check).empty());
    if (guess.Check == GuessCheck::Accepted) {
      // A probability in lowest terms whose denominator keeps the judging within 64 bits.
      FUZZ_CHECK(guess.Value.Den >= 1 && guess.Value.Den <= 1000000000);
      FUZZ_CHECK(guess.Value.Num >= 0 && guess.Value.Num <= guess.Value.Den);
      FUZZ_CHECK(Reduced(guess.Value.Num, guess.Value.Den) == guess.Value);
      const ProbabilityJudgement judged = JudgeProbabilityGuess(guess.Value, exact);
      FUZZ_CHECK((judged.Outcome.Side == GuessSide::Exact) == (guess.Value == exact));
      FUZZ_CHECK((judged.Distance.Num == 0) == (judged.Outcome.Side == GuessSide::Exact));
      FUZZ_CHECK(judged.Distance.Num >= 0 && judged.Distance.Num <= judged.Distance.Den);
      FUZZ_CHECK(!judged.Outcome.WithinHundredth || judged.Outcome.WithinTwentieth);
      const std::string line = ProbabilityGuessLine({"P(A)", text, guess.Value, count, outcomes});
      FUZZ_CHECK(line.rfind(GuessLineStart, 0) == 0);
    }
    // The same text as a count of a run of 100 throws of probability count/outcomes, and as the
    // waiting time's throw for it.
    const CountGuessReading guessed = ReadCountGuess(text, 0, 100);
    if (guessed.Check == GuessCheck::Accepted) {
      FUZZ_CHECK(guessed.Value >= 0 && guessed.Value <= 100);
      const SimulationJudgement judged =
          JudgeSimulationGuess(guessed.Value, 100, exact, ConfidenceInterval{0.112, 0.244});
      FUZZ_CHECK(judged.Outcome && judged.IntervalLo == 12 && judged.IntervalHi == 24);
      FUZZ_CHECK(!SimulationGuessLines(judged, "A*B").empty());
      if (count > 0 && count < outcomes && guessed.Value >= 1) {
        const WaitingJudgement waiting =
            JudgeWaitingGuess(guessed.Value, static_cast<double>(count) / outcomes);
        FUZZ_CHECK(waiting.WithinGuess > 0.0 && waiting.WithinGuess <= 1.0);
        FUZZ_CHECK((waiting.Outcome.Side == GuessSide::Exact) == (waiting.Guess == waiting.Median));
      }
    }
  }
  return 0;
}

// The lines of "Gæt først".
#include "reports/GuessReport.h"

#include <algorithm>

#include "engine/Fractions.h"
#include "engine/NumberFormat.h"
#include "reports/OneEventReport.h"
#include "reports/TwoEventReport.h"

namespace {

// The labels the probability lines of the one-event and two-event reports begin with.
constexpr std::string_view ProbabilityLabels[] = {
    OneEventProbabilityLabel, " Sandsynlighed:", " P(A):", " P(B):", "    P(A):", "    P(B):", HeadAandB,
};

constexpr std::string_view HiddenValue = " ?";
// Short enough to stand after the moments of the one-event table within its width.
constexpr std::string_view GuessMark = "  <- gæt: ";

bool BeginsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

std::string Joined(std::string_view a, std::string_view b) {
  std::string text(a);
  text += b;
  return text;
}

// As many decimals as a probability text gives a value that small: more the nearer it is to 0.
int DecimalsFor(Ratio distance) {
  const double d = ToDouble(distance);
  if (d >= 0.1) return 3;
  if (d >= 0.01) return 4;
  if (d >= 0.001) return 5;
  if (d >= 0.0001) return 6;
  return 7;
}

// "præcis", or the distance and the words of its side.
std::string DistanceWords(const GuessOutcome& outcome, Ratio distance, int decimals, std::string_view low,
                          std::string_view high) {
  if (outcome.Side == GuessSide::Exact) return "præcis";
  return ExactOrAbout(distance, decimals) + " " + std::string(outcome.Side == GuessSide::Low ? low : high);
}

// A probability as the reports write one: 0 and 1 bare, any other its decimal.
std::string ValueText(double p) {
  if (p <= 0.0) return "0";
  if (p >= 1.0) return "1";
  return ProbabilityText(p);
}

}  // namespace

LineList HeldBackLines(const LineList& report) {
  LineList held;
  held.reserve(report.size());
  for (const std::string& line : report) {
    std::string shown = line;
    for (std::string_view label : ProbabilityLabels) {
      if (BeginsWith(line, label)) {
        // The aligned head of P(A*B) ends in its blanks, as " P(A*B)=   0" does.
        shown = Joined(label, label.back() == ' ' ? HiddenValue.substr(1) : HiddenValue);
        break;
      }
    }
    held.push_back(std::move(shown));
  }
  return held;
}

std::string ProbabilityGuessLine(const GuessedProbability& guessed) {
  const Ratio exact = Reduced(guessed.count, guessed.outcomes);
  const ProbabilityJudgement judged = JudgeProbabilityGuess(guessed.guess, exact);
  std::string line(GuessLineStart);
  line += ' ';
  if (!guessed.what.empty()) line += guessed.what + " = ";
  // The guess's decimal beside it, unless it is what was typed ("0", "1").
  const std::string value = ValueText(ToDouble(guessed.guess));
  line += guessed.typed == value ? value : guessed.typed + " (" + value + ")";
  line += ", nøjagtig ";
  if (exact.Num == 0 || exact.Num == exact.Den) {
    line += exact.Num == 0 ? "0" : "1";
  } else {
    line +=
        Plain(guessed.count) + "/" + Plain(guessed.outcomes) + " (" + ProbabilityText(ToDouble(exact)) + ")";
  }
  return line + ": " +
         DistanceWords(judged.Outcome, judged.Distance, DecimalsFor(judged.Distance), "for lavt", "for højt");
}

LineList SimulationGuessLines(const SimulationJudgement& judged, std::string_view name) {
  std::string guess = Joined(GuessLineStart, " ") + Plain(judged.Guess) + " forekomster";
  if (!name.empty()) guess += Joined(" af ", name);
  if (!judged.Expected || !judged.Exact || !judged.Outcome) return {guess, " Forventet antal: kendes ikke"};
  LineList lines = {guess + ", " + DistanceWords(*judged.Outcome, judged.Distance, 2, "for få", "for mange"),
                    " Forventet antal: n·p = " + Plain(judged.Throws) + " · " + Plain(judged.Exact->Num) +
                        "/" + Plain(judged.Exact->Den) + " = " + ExactOrAbout(*judged.Expected, 2)};
  if (judged.HasInterval) {
    lines.push_back(" 90%-interval som antal: " + Plain(judged.IntervalLo) + " .. " +
                    Plain(judged.IntervalHi));
    lines.push_back(std::string(" Dit gæt ligger ") + (judged.Inside ? "inden for" : "uden for") +
                    " intervallet");
  }
  return lines;
}

LineList HeldBackWaitingLines(const WaitingReport& report) {
  // The blank line, the probability line and the blank after it.
  const size_t head = std::min<size_t>(report.lines.size(), 3);
  return LineList(report.lines.begin(), report.lines.begin() + static_cast<std::ptrdiff_t>(head));
}

LineList WaitingLinesWithGuess(const WaitingReport& report, const WaitingJudgement& judged) {
  LineList lines = report.lines;
  // The 50 % row: Fixed(50, 6, 0) and the percent sign, as every fractile separator begins.
  const std::string medianRow = Fixed(50, 6, 0) + " %";
  for (std::string& line : lines) {
    if (BeginsWith(line, medianRow)) {
      line += Joined(GuessMark, Plain(judged.Guess));
      break;
    }
  }
  return WithGuessLines(std::move(lines), WaitingGuessLines(judged));
}

LineList WaitingGuessLines(const WaitingJudgement& judged) {
  const int32_t off =
      judged.Guess > judged.Median ? judged.Guess - judged.Median : judged.Median - judged.Guess;
  std::string verdict = "præcis";
  if (judged.Outcome.Side != GuessSide::Exact) {
    verdict = Plain(off) + (judged.Outcome.Side == GuessSide::Low ? " kast for få" : " kast for mange");
  }
  return {Joined(GuessLineStart, " ") + Plain(judged.Guess) + " kast: " + verdict,
          " Inden for " + Plain(judged.Guess) + " kast: " + Fixed(100.0 * judged.WithinGuess, 0, 2) + " %"};
}

LineList WithGuessLines(LineList report, const LineList& guesses) {
  if (guesses.empty()) return report;
  if (!report.empty() && report.back() != " ") report.emplace_back(" ");
  report.insert(report.end(), guesses.begin(), guesses.end());
  return report;
}

LineList GuessScoreLines(const GuessScore& score) {
  return {" ",
          " Dine gæt i denne lektion",
          "   Gæt i alt:           " + Int(score.Guesses, 6),
          "   Præcise:             " + Int(score.Exact, 6),
          "   Højst 0.01 fra svar: " + Int(score.WithinHundredth, 6),
          "   Højst 0.05 fra svar: " + Int(score.WithinTwentieth, 6)};
}

// The lines of "Gæt først": a report with its probabilities held back, the line of a guessed
// probability, the lines a guessed simulation count adds to its run, the waiting-time table with
// the guess beside its 50 % row, and the lesson's score.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/AppState.h"
#include "engine/Guess.h"
#include "reports/WaitingReport.h"

// Every guess line begins so.
inline constexpr std::string_view GuessLineStart = " Dit gæt:";

// The one-event or two-event report with each probability line cut after its label and a " ?"
// put in its place, so that the pupil sees what is asked and not the answer.
LineList HeldBackLines(const LineList& report);

// A probability the pupil guessed: what it is ("P(A)", empty for the one event), the guess as
// typed and as read, and the exact answer as counted (count of outcomes of outcomes > 0).
struct GuessedProbability {
  std::string what;
  std::string typed;
  Ratio guess;
  int32_t count = 0;
  int32_t outcomes = 1;
};

// " Dit gæt: " + what + " = " (when what is given) + the guess as typed and its decimal, the exact
// answer and its decimal, and the distance: "præcis", or the distance and " for lavt" or
// " for højt", as " Dit gæt: 1/10 (0.100), nøjagtig 27/216 (0.125): 0.025 for lavt".
std::string ProbabilityGuessLine(const GuessedProbability& guessed);

// What a guessed count adds to its run's block: the guess (of the count name names, empty for the
// one event) with its distance from the expected count n·p, n·p itself when p is known, and the
// run's 90% interval read as counts with whether the guess lies inside it.
LineList SimulationGuessLines(const SimulationJudgement& judged, std::string_view name);

// A waiting-time report held back for a guess: its probability line, without the table.
LineList HeldBackWaitingLines(const WaitingReport& report);

// The report with "  <- gæt: n" beside its 50 % row, then the guess's lines under the table
// (WaitingGuessLines).
LineList WaitingLinesWithGuess(const WaitingReport& report, const WaitingJudgement& judged);

// The guess's lines: " Dit gæt: n kast: " and "præcis" or how many throws too many or too few,
// and the probability that the event has come within the guessed throws.
LineList WaitingGuessLines(const WaitingJudgement& judged);

// report with the guess lines under it, a blank line between unless the report ends in one.
LineList WithGuessLines(LineList report, const LineList& guesses);

// The score of the lesson: the guesses made, the exact ones, and those at most 0.01 and 0.05 from
// the answer, counts under one another.
LineList GuessScoreLines(const GuessScore& score);

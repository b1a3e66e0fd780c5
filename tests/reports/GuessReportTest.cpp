// The lines of "Gæt først": reports held back, the guessed probability's line, a guessed count in
// a simulated run, the waiting-time table with the guess, and the score; and what of them is spoken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/Answers.h"
#include "reports/GuessReport.h"
#include "reports/OneEventReport.h"
#include "reports/TwoEventReport.h"
#include "reports/WaitingReport.h"
#include "tests/TestEvents.h"

namespace {

// Runs the typed text through the real reader, so the cases below also cover reading of fractions,
// percentages and decimal commas. The typed text is kept beside the value because the lines repeat
// it as written. A refused text is reported but does not stop the test.
GuessedProbability Guessed(std::string what, std::string typed, int32_t count, int32_t outcomes) {
  const ProbabilityGuess read = ReadProbabilityGuess(typed);
  EXPECT_EQ(read.Check, GuessCheck::Accepted) << typed;
  return {std::move(what), std::move(typed), read.Value, count, outcomes};
}

}  // namespace

// Held back, a report keeps each criterion and its label, but what follows "Sandsynlighed:"
// becomes a question mark, for the single criteria as well as for the combination.
TEST(HeldBackLinesTest, OneEventReportShowsItsCriteriaAndHidesEveryProbability) {
  AppState s;
  s.EventMode = EventModes::OneEvent;
  s.DiceCount = 2;
  s.WorkingEvent = EventOf({.sum = "7", .max = "6"});
  const LineList report = OneEventReportLines(s);
  EXPECT_EQ(
      HeldBackLines(report),
      (LineList{" ", " Antal terninger: 2", " ", " Øjentalsum: 7", "      Sandsynlighed: ?", " ", " Max: 6",
                "      Sandsynlighed: ?", " ", " ", " Kombineret hændelse:", "      Sandsynlighed: ?"}));
}

TEST(HeldBackLinesTest, TwoEventReportHidesPAPBAndPAB) {
  AppState s;
  SumSevenAndLowerDieThree(s);
  // A second criterion is what makes the report write a separate probability for each part of A.
  s.EventA.MaxText = std::string("6");  // A combined: its criteria and its combined line
  s.CombinedA = true;
  const LineList held = HeldBackLines(TwoEventReportLines(s).lines);
  // B has a single criterion, so it has one probability where A has three. The line for A*B keeps
  // its own equals sign and spacing, with only the figure replaced.
  const LineList expected = {" ",
                             " Antal terninger: 2",
                             "___________________________________________",
                             " ",
                             " Øjentalsum: 7",
                             " Sandsynlighed: ?",
                             " ",
                             " Max: 6",
                             " Sandsynlighed: ?",
                             " ",
                             " A: Kombineret hændelse ",
                             "    P(A): ?",
                             "___________________________________________",
                             " ",
                             " B: Min: 3",
                             " P(B): ?",
                             " ",
                             "___________________________________________",
                             " ",
                             " P(A*B)=   ?",
                             " "};
  EXPECT_EQ(held, expected);
}

TEST(ProbabilityGuessLineTest, GuessExactValueAndDistanceInWords) {
  struct Case {
    GuessedProbability guessed;
    std::string line;
  };
  // The distance is taken between exact values and marked "ca." only when its text is rounded: 1/8
  // - 1/10 is exactly 0.025, while 2/216 is shown as ca. 0.00926. A fraction need not be reduced,
  // so 27/216 and 1/8 are both exact. An exact answer of 0 or 1 is written bare, without fraction
  // or decimals.
  const Case cases[] = {
      {Guessed("", "1/10", 27, 216), " Dit gæt: 1/10 (0.100), nøjagtig 27/216 (0.125): 0.025 for lavt"},
      {Guessed("", "1/8", 27, 216), " Dit gæt: 1/8 (0.125), nøjagtig 27/216 (0.125): præcis"},
      {Guessed("", "27/216", 27, 216), " Dit gæt: 27/216 (0.125), nøjagtig 27/216 (0.125): præcis"},
      {Guessed("", "25/216", 27, 216),
       " Dit gæt: 25/216 (0.116), nøjagtig 27/216 (0.125): ca. 0.00926 for lavt"},
      {Guessed("P(A)", "12,5 %", 6, 36),
       " Dit gæt: P(A) = 12,5 % (0.125), nøjagtig 6/36 (0.167): ca. 0.0417 for lavt"},
      {Guessed("P(A|B)", "0.2", 2, 11),
       " Dit gæt: P(A|B) = 0.2 (0.200), nøjagtig 2/11 (0.182): ca. 0.0182 for højt"},
      {Guessed("P(A*B)", "0", 0, 36), " Dit gæt: P(A*B) = 0, nøjagtig 0: præcis"},
      {Guessed("", "0,5", 36, 36), " Dit gæt: 0,5 (0.500), nøjagtig 1: 0.5 for lavt"},
      // 0.1667 is near 1/6 but not it: the comparison does not round.
      {Guessed("", "0,1667", 1, 6), " Dit gæt: 0,1667 (0.167), nøjagtig 1/6 (0.167): ca. 0.0000333 for højt"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProbabilityGuessLine(c.guessed), c.line) << c.guessed.typed;
}

TEST(SimulationGuessLinesTest, GuessExpectedCountAndTheInterval) {
  // The interval bounds are fractions of the throws, and the lines turn them into counts by
  // rounding inwards: over 100 throws 11.2 to 24.4 becomes 12 .. 24.
  const ConfidenceInterval interval{0.112, 0.244};
  EXPECT_EQ(SimulationGuessLines(JudgeSimulationGuess(17, 100, Ratio{1, 6}, interval), ""),
            (LineList{" Dit gæt: 17 forekomster, ca. 0.33 for mange",
                      " Forventet antal: n·p = 100 · 1/6 = ca. 16.67", " 90%-interval som antal: 12 .. 24",
                      " Dit gæt ligger inden for intervallet"}));
  // Over 216 throws the interval runs from 24.19 to 52.70, so the whole counts inside are 25 to 52
  // and a guess of 24 falls just outside.
  EXPECT_EQ(SimulationGuessLines(JudgeSimulationGuess(24, 216, Ratio{1, 8}, interval), "A*B"),
            (LineList{" Dit gæt: 24 forekomster af A*B, 3 for få", " Forventet antal: n·p = 216 · 1/8 = 27",
                      " 90%-interval som antal: 25 .. 52", " Dit gæt ligger uden for intervallet"}));
  // Without an interval both the line with its counts and the verdict on it are left out.
  EXPECT_EQ(SimulationGuessLines(JudgeSimulationGuess(50, 100, Ratio{1, 2}, std::nullopt), ""),
            (LineList{" Dit gæt: 50 forekomster, præcis", " Forventet antal: n·p = 100 · 1/2 = 50"}));
  // With no exact probability there is nothing to measure the guess against, so its distance is
  // missing, and the interval is not shown even though one was given.
  EXPECT_EQ(SimulationGuessLines(JudgeSimulationGuess(5, 10, std::nullopt, interval), ""),
            (LineList{" Dit gæt: 5 forekomster", " Forventet antal: kendes ikke"}));
}

// A report that already ends in a blank line does not get a second one, and with no guesses the
// report comes back unchanged, without a trailing blank.
TEST(WithGuessLinesTest, ABlankLineBeforeTheGuessesUnlessThereIsOne) {
  EXPECT_EQ(WithGuessLines({" ", " Antal terninger: 3"}, {" Dit gæt: 1"}),
            (LineList{" ", " Antal terninger: 3", " ", " Dit gæt: 1"}));
  EXPECT_EQ(WithGuessLines({" P(A*B)=   0", " "}, {" Dit gæt: 1"}),
            (LineList{" P(A*B)=   0", " ", " Dit gæt: 1"}));
  EXPECT_EQ(WithGuessLines({" x"}, {}), (LineList{" x"}));
}

TEST(WaitingGuessTest, TheGuessStandsBesideTheFiftyPercentRow) {
  AppState s;
  s.EventMode = EventModes::OneEvent;
  s.EventCount = 6;
  s.OutcomeCount = 36;
  s.Probability = 6.0 / 36;
  const WaitingReport report = OneEventWaitingReport(s);
  // Before the guess only the probability is shown; the percentages and moments would give the
  // answer away.
  EXPECT_EQ(HeldBackWaitingLines(report), (LineList{" ", " Sandsynlighed: p = 6/36 = 0.167", " "}));

  const LineList lines = WaitingLinesWithGuess(report, JudgeWaitingGuess(5, s.Probability));
  // The three extra lines are a blank, the distance and the chance within the guessed number of
  // throws.
  ASSERT_EQ(lines.size(), report.lines.size() + 3);
  EXPECT_EQ(lines[8], report.lines[8] + "  <- gæt: 5");
  EXPECT_LE(lines[8].size(), 76u);  // within the width the one-event window gives its report
  EXPECT_EQ(lines[8].substr(0, 8), "    50 %");
  // The mark goes on the 50 % row alone; the other lines must stay as they were.
  for (size_t i = 0; i < report.lines.size(); ++i) {
    if (i != 8) {
      EXPECT_EQ(lines[i], report.lines[i]) << i;
    }
  }
  // The chance of a hit within 5 throws is 1 - (5/6)^5 = 0.5981.
  EXPECT_EQ(LineList(lines.end() - 3, lines.end()),
            (LineList{" ", " Dit gæt: 5 kast: 1 kast for mange", " Inden for 5 kast: 59.81 %"}));
  EXPECT_EQ(WaitingGuessLines(JudgeWaitingGuess(4, s.Probability)),
            (LineList{" Dit gæt: 4 kast: præcis", " Inden for 4 kast: 51.77 %"}));
  // One throw reaches 1/6 = 16.67 %, three throws short of the 4 needed for 50 %.
  EXPECT_EQ(WaitingGuessLines(JudgeWaitingGuess(1, s.Probability)),
            (LineList{" Dit gæt: 1 kast: 3 kast for få", " Inden for 1 kast: 16.67 %"}));

  // A column of the two-event window: the mark follows its shorter row.
  AppState two;
  two.EventMode = EventModes::TwoEvents;
  const WaitingReport column = TwoEventWaitingColumn(two, 6.0 / 36, "6/36");
  const LineList marked = WaitingLinesWithGuess(column, JudgeWaitingGuess(4, 6.0 / 36));
  // The 50 % row has the same index in the column as in the one-event report, so the same marking
  // serves both.
  EXPECT_EQ(marked[8], "    50 %          1 .. 4  <- gæt: 4");
}

TEST(GuessScoreLinesTest, CountsUnderOneAnother) {
  // The four counts are given in the order of the lines: guesses in all, exact ones, within 0.01
  // and within 0.05. They end in the same column, so 12 and 3 line up on their last digit.
  EXPECT_EQ(GuessScoreLines(GuessScore{12, 3, 5, 9}),
            (LineList{" ", " Dine gæt i denne lektion", "   Gæt i alt:               12",
                      "   Præcise:                  3", "   Højst 0.01 fra svar:      5",
                      "   Højst 0.05 fra svar:      9"}));
}

TEST(GuessAnswerTest, OnlyTheGuessLinesSpoken) {
  // Only the line that starts with the guess is kept, without its leading space. The probability
  // and the expected count are on the screen but not spoken.
  const LineList lines = {" ", "      Sandsynlighed: 27/216= 1/8  ( 0.125 )",
                          " Dit gæt: 1/10 (0.100), nøjagtig 27/216 (0.125): 0.025 for lavt",
                          " Forventet antal: 3"};
  EXPECT_EQ(GuessAnswer(lines), (LineList{"Dit gæt: 1/10 (0.100), nøjagtig 27/216 (0.125): 0.025 for lavt"}));
  // Lines without a guess give an empty answer.
  EXPECT_TRUE(GuessAnswer({" ", " Antal kast: 10"}).empty());
}

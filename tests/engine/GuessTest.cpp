// Guesses: a typed probability read exactly, a guess judged against the exact answer, a simulated
// count against n·p and the run's interval, the waiting time's 50 % throw, and the score. The guess
// lines are tested with the reports (tests/reports/GuessReportTest).
#include <gtest/gtest.h>

#include <string>

#include "engine/Guess.h"
#include "tests/TestEvents.h"

namespace {

GuessScore ScoreOf(std::initializer_list<GuessOutcome> outcomes) {
  GuessScore score;
  for (const GuessOutcome& outcome : outcomes) CountGuess(score, outcome);
  return score;
}

}  // namespace

TEST(ReadProbabilityGuess, FractionsDecimalsAndPercentsExactly) {
  struct Case {
    const char* text;
    GuessCheck check;
    Ratio value;
  };
  // Seven decimals are accepted and eight are too precise. A percent sign moves the point two
  // places further, so 12,3456789 % becomes 123456789/1000000000. The digit limit is tested before
  // the range: sixteen nines are too precise, not out of range. A percent sign on a fraction is
  // unreadable.
  const Case cases[] = {
      {"1/8", GuessCheck::Accepted, {1, 8}},
      {"0,125", GuessCheck::Accepted, {1, 8}},
      {"0.125", GuessCheck::Accepted, {1, 8}},
      {"12,5 %", GuessCheck::Accepted, {1, 8}},
      {"12.5%", GuessCheck::Accepted, {1, 8}},
      {" 27/216 ", GuessCheck::Accepted, {1, 8}},
      {"27 / 216", GuessCheck::Accepted, {1, 8}},
      {"0,1250000", GuessCheck::Accepted, {1, 8}},  // trailing zeros are no decimals
      {".5", GuessCheck::Accepted, {1, 2}},
      {"0", GuessCheck::Accepted, {0, 1}},
      {"0/6", GuessCheck::Accepted, {0, 1}},
      {"1", GuessCheck::Accepted, {1, 1}},
      {"1,0", GuessCheck::Accepted, {1, 1}},
      {"100 %", GuessCheck::Accepted, {1, 1}},
      {"0 %", GuessCheck::Accepted, {0, 1}},
      {"0.1234567", GuessCheck::Accepted, {1234567, 10000000}},
      {"12,3456789 %", GuessCheck::Accepted, {123456789, 1000000000}},
      {"000000000001/8", GuessCheck::Accepted, {1, 8}},  // leading zeros are no digits
      {"999999999/1000000000", GuessCheck::TooPrecise, {}},
      {"0.12345678", GuessCheck::TooPrecise, {}},
      {"1/1234567890", GuessCheck::TooPrecise, {}},
      {"1,5", GuessCheck::OutOfRange, {}},
      {"3/2", GuessCheck::OutOfRange, {}},
      {"100,5 %", GuessCheck::OutOfRange, {}},
      {"2", GuessCheck::OutOfRange, {}},
      {"9999999999999999", GuessCheck::TooPrecise, {}},
      {"1/0", GuessCheck::Unreadable, {}},
      {"1/8 %", GuessCheck::Unreadable, {}},
      {"1/2/3", GuessCheck::Unreadable, {}},
      {"/8", GuessCheck::Unreadable, {}},
      {"1/", GuessCheck::Unreadable, {}},
      {"0,1,2", GuessCheck::Unreadable, {}},
      {"0,.5", GuessCheck::Unreadable, {}},
      {"0, 5", GuessCheck::Unreadable, {}},
      {",", GuessCheck::Unreadable, {}},
      {"%", GuessCheck::Unreadable, {}},
      {"", GuessCheck::Unreadable, {}},
      {"   ", GuessCheck::Unreadable, {}},
      {"-1/8", GuessCheck::Unreadable, {}},
      {"1e-3", GuessCheck::Unreadable, {}},
      {"½", GuessCheck::Unreadable, {}},
  };
  for (const Case& c : cases) {
    const ProbabilityGuess guess = ReadProbabilityGuess(c.text);
    EXPECT_EQ(guess.Check, c.check) << c.text;
    // The value is compared for accepted texts only; the empty ratio in the other rows is a
    // filler.
    if (c.check == GuessCheck::Accepted) {
      EXPECT_EQ(guess.Value, c.value) << c.text;
    }
  }
}

TEST(ReadProbabilityGuess, EachRefusalHasItsMessage) {
  EXPECT_EQ(GuessMessage(ReadProbabilityGuess("x").Check), GuessUnreadableText);
  EXPECT_EQ(GuessMessage(ReadProbabilityGuess("0.00000001").Check), GuessTooPreciseText);
  EXPECT_EQ(GuessMessage(ReadProbabilityGuess("7/6").Check), GuessOutOfRangeText);
  EXPECT_TRUE(GuessMessage(GuessCheck::Accepted).empty());
}

TEST(JudgeProbabilityGuess, ExactByFractionsAndNearByTheDistance) {
  struct Case {
    const char* guess;
    Ratio exact;
    GuessSide side;
    Ratio distance;
    bool hundredth, twentieth;
  };
  // Both limits belong to their band: 0.135 against 1/8 is exactly 0.01 away and 0,175 exactly
  // 0.05, while 0.176 at 0.051 falls outside. Distances are exact fractions: 25/216 against 27/216
  // gives 2/216 = 1/108. The last row's numbers exceed 32 bits.
  const Case cases[] = {
      {"27/216", {27, 216}, GuessSide::Exact, {0, 1}, true, true},
      {"1/8", {27, 216}, GuessSide::Exact, {0, 1}, true, true},
      {"12,5 %", {27, 216}, GuessSide::Exact, {0, 1}, true, true},
      {"0,1", {27, 216}, GuessSide::Low, {1, 40}, false, true},
      {"25/216", {27, 216}, GuessSide::Low, {1, 108}, true, true},
      {"0.135", {1, 8}, GuessSide::High, {1, 100}, true, true},  // 0.01 is within 0.01
      {"0,175", {1, 8}, GuessSide::High, {1, 20}, false, true},
      {"0.176", {1, 8}, GuessSide::High, {51, 1000}, false, false},
      {"0", {1, 1}, GuessSide::Low, {1, 1}, false, false},
      // 0.1667 is not 1/6, however near: the comparison does not round.
      {"0.1667", {6, 36}, GuessSide::High, {1, 30000}, true, true},
      {"0.9999999", {1, 46656}, GuessSide::High, {7289843021, 7290000000}, false, false},
  };
  for (const Case& c : cases) {
    const ProbabilityGuess guess = ReadProbabilityGuess(c.guess);
    // Stops the test here, because a refused guess has no value worth judging.
    ASSERT_EQ(guess.Check, GuessCheck::Accepted) << c.guess;
    const ProbabilityJudgement judged = JudgeProbabilityGuess(guess.Value, c.exact);
    EXPECT_EQ(judged.Outcome.Side, c.side) << c.guess;
    EXPECT_EQ(judged.Distance, c.distance) << c.guess;
    EXPECT_EQ(judged.Outcome.WithinHundredth, c.hundredth) << c.guess;
    EXPECT_EQ(judged.Outcome.WithinTwentieth, c.twentieth) << c.guess;
  }
}

// The largest guess denominator against the largest exact one still judges without overflow.
TEST(JudgeProbabilityGuess, LargestDenominatorsStayExact) {
  const Ratio guess{1, 999999999};
  const Ratio exact{1, 2147483647};
  const ProbabilityJudgement judged = JudgeProbabilityGuess(guess, exact);
  EXPECT_EQ(judged.Outcome.Side, GuessSide::High);
  // The product is about 2.15e18 and fits in 64 bits, whose limit is about 9.22e18. The int64_t
  // factor makes the multiplication run in 64 bits; in int it would overflow.
  EXPECT_EQ(judged.Distance, Reduced(2147483647 - 999999999, int64_t{999999999} * 2147483647));
}

TEST(ExactOrAbout, ExactDecimalsWhenTheyEndElseRounded) {
  struct Case {
    Ratio r;
    int decimals;
    const char* text;
  };
  // The number of decimals applies to rounded values only: 1/128 ends after seven decimals and is
  // written in full although 3 were asked for, while 1/256 needs eight and is rounded. A positive
  // value too small for the asked decimals is given as "under" the smallest step, so 1/3000 with 3
  // decimals does not appear as zero.
  const Case cases[] = {
      {{1, 40}, 4, "0.025"},
      {{25, 2}, 2, "12.5"},
      {{3, 1}, 2, "3"},
      {{0, 1}, 3, "0"},
      {{6, 48}, 3, "0.125"},  // reduced first
      {{1, 128}, 3, "0.0078125"},
      {{1, 3}, 4, "ca. 0.3333"},
      {{50, 3}, 2, "ca. 16.67"},
      {{1, 256}, 4, "ca. 0.0039"},
      {{1, 3000000000}, 7, "under 0.0000001"},
      {{1, 3000}, 3, "under 0.001"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExactOrAbout(c.r, c.decimals), c.text) << c.r.Num << "/" << c.r.Den;
}

TEST(ReadCountGuess, WholeNumbersWithinTheirRange) {
  struct Case {
    const char* text;
    GuessCheck check;
    int32_t value;
  };
  // Both ends of the range 0 to 100 are accepted. A minus sign is readable here and gives
  // OutOfRange, unlike in a probability guess. A number too large for 32 bits is also out of
  // range, not wrapped round to a small one.
  const Case cases[] = {
      {"30", GuessCheck::Accepted, 30},
      {" 30 ", GuessCheck::Accepted, 30},
      {"0", GuessCheck::Accepted, 0},
      {"100", GuessCheck::Accepted, 100},
      {"101", GuessCheck::OutOfRange, 0},
      {"-1", GuessCheck::OutOfRange, 0},
      {"99999999999999", GuessCheck::OutOfRange, 0},
      {"", GuessCheck::Unreadable, 0},
      {"3 0", GuessCheck::Unreadable, 0},
      {"1,5", GuessCheck::Unreadable, 0},
  };
  for (const Case& c : cases) {
    const CountGuessReading read = ReadCountGuess(c.text, 0, 100);
    EXPECT_EQ(read.Check, c.check) << c.text;
    // Compared for refused texts too, so a refusal must leave the value at 0.
    EXPECT_EQ(read.Value, c.value) << c.text;
  }
  EXPECT_EQ(SimulationGuessRefusedText(100), "Dit gæt skal være et helt tal fra 0 til 100");
}

TEST(JudgeSimulationGuess, ExpectedCountAndTheIntervalAsCounts) {
  // 17 of 100 throws gives the interval 0.112 .. 0.244: the counts 12 .. 24.
  const ConfidenceInterval interval{0.112, 0.244};
  struct Case {
    int32_t guess;
    GuessSide side;
    bool hundredth;
    bool inside;
  };
  // The expected count is 100/6 = 16.67, so 17 is high and 16 is low. The bands compare shares of
  // the throws: 0.17 is 0.0033 from 1/6, while 0.12 is 0.047 away and misses the hundredth.
  const Case cases[] = {
      {17, GuessSide::High, true, true},   // 0.17 against 1/6
      {16, GuessSide::Low, true, true},    // 0.16
      {12, GuessSide::Low, false, true},   // the lowest count inside
      {11, GuessSide::Low, false, false},  // 11.2 is the interval's lower end
      {24, GuessSide::High, false, true}, {25, GuessSide::High, false, false},
  };
  for (const Case& c : cases) {
    const SimulationJudgement judged = JudgeSimulationGuess(c.guess, 100, Ratio{1, 6}, interval);
    ASSERT_TRUE(judged.Outcome) << c.guess;
    EXPECT_EQ(judged.Outcome->Side, c.side) << c.guess;
    EXPECT_EQ(judged.Outcome->WithinHundredth, c.hundredth) << c.guess;
    EXPECT_EQ(judged.Inside, c.inside) << c.guess;
    // The interval's counts do not depend on the guess: 11.2 is rounded up to 12 and 24.4 down to
    // 24, so both ends lie inside the interval.
    EXPECT_EQ(judged.IntervalLo, 12);
    EXPECT_EQ(judged.IntervalHi, 24);
    EXPECT_EQ(judged.Expected, (Ratio{50, 3}));
  }
  // The distance is measured in counts and not in probability: 17 - 50/3 = 1/3.
  EXPECT_EQ(JudgeSimulationGuess(17, 100, Ratio{1, 6}, interval).Distance, (Ratio{1, 3}));

  // n·p whole and guessed: exact; an interval end that is a whole count belongs to it.
  const SimulationJudgement exact =
      JudgeSimulationGuess(474, 1000, Ratio{237, 500}, ConfidenceInterval{0.474, 0.526});
  // 1000 · 237/500 is exactly 474. The lower end, 0.474 · 1000, is computed from a double, and
  // rounding noise there must not lift the lowest count to 475.
  EXPECT_EQ(exact.Outcome->Side, GuessSide::Exact);
  EXPECT_EQ(exact.Distance, (Ratio{0, 1}));
  EXPECT_EQ(exact.IntervalLo, 474);
  EXPECT_TRUE(exact.Inside);

  // p not known: no n·p and nothing to score, the interval still judged.
  const SimulationJudgement unknown = JudgeSimulationGuess(17, 100, std::nullopt, interval);
  EXPECT_FALSE(unknown.Outcome);
  EXPECT_FALSE(unknown.Expected);
  EXPECT_TRUE(unknown.Inside);
}

TEST(JudgeWaitingGuess, TheFiftyPercentThrowOfTheTable) {
  struct Case {
    double p;
    int32_t guess;
    int32_t median;
    GuessSide side;
    bool hundredth, twentieth;
  };
  // The median is the first throw where the chance of having succeeded reaches one half: for 1/6
  // that is 0.421 after 3 throws and 0.518 after 4. The bands follow this chance and not the
  // number of throws, so 140 against 150 is within a twentieth while 3 against 4 is not.
  const Case cases[] = {
      {1.0 / 6, 4, 4, GuessSide::Exact, true, true},  // P(X <= 4) = 0.518: exact is the table's throw
      {1.0 / 6, 5, 4, GuessSide::High, false, false},
      {1.0 / 6, 3, 4, GuessSide::Low, false, false},
      {1.0 / 216, 150, 150, GuessSide::Exact, true, true},
      {1.0 / 216, 149, 150, GuessSide::Low, true, true},   // P(X <= 149) = 0.4992
      {1.0 / 216, 140, 150, GuessSide::Low, false, true},  // 0.4776
      {1.0 / 216, 1, 150, GuessSide::Low, false, false},
  };
  for (const Case& c : cases) {
    const WaitingJudgement judged = JudgeWaitingGuess(c.guess, c.p);
    EXPECT_EQ(judged.Median, c.median) << c.p << " " << c.guess;
    EXPECT_EQ(judged.Outcome.Side, c.side) << c.p << " " << c.guess;
    EXPECT_EQ(judged.Outcome.WithinHundredth, c.hundredth) << c.p << " " << c.guess;
    EXPECT_EQ(judged.Outcome.WithinTwentieth, c.twentieth) << c.p << " " << c.guess;
  }
  // The chance of success within five throws is one minus five failures in a row, and (5/6)^5 =
  // 3125/7776. The tolerance allows for floating-point rounding.
  EXPECT_NEAR(JudgeWaitingGuess(5, 1.0 / 6).WithinGuess, 1 - 3125.0 / 7776, 1e-12);
}

TEST(GuessScore, CountsEachGuessInEveryBandItReaches) {
  // A default outcome counts as exact and lies in both bands.
  const GuessOutcome exact{};
  const GuessOutcome near{GuessSide::Low, true, true};
  const GuessOutcome fair{GuessSide::High, false, true};
  const GuessOutcome far{GuessSide::High, false, false};
  const GuessScore score = ScoreOf({exact, near, fair, far, far});
  // The fields are guesses, exact, within a hundredth and within a twentieth. The bands are
  // nested: the exact guess counts in all of them, near in the last two and fair in the last,
  // while the two far guesses add to the total only.
  EXPECT_EQ(score, (GuessScore{5, 1, 2, 3}));
  EXPECT_EQ(ScoreOf({}), GuessScore{});
}

TEST(ReportedFraction, TheReportsFractionWhileItHolds) {
  AppState one;
  LowerDieThreeReported(one);
  // A one-event report answers for its event count alone; asking for A's count gives nothing.
  EXPECT_EQ(ReportedFraction(one, IntervalEventCount), (Ratio{7, 36}));
  EXPECT_FALSE(ReportedFraction(one, IntervalCountA));
  // The reported count belongs to 36 outcomes, so once the total is 216 the two no longer form a
  // valid fraction and none is returned.
  one.OutcomeCount = 216;  // the distribution window has changed the dice since
  EXPECT_FALSE(ReportedFraction(one, IntervalEventCount));

  AppState two;
  SumSevenAndLowerDieThreeReported(two);
  // 6 of 36 outcomes have sum 7 and 7 of 36 have 3 as the lower die. Both hold for 34 and 43,
  // which gives 2/36 = 1/18.
  EXPECT_EQ(ReportedFraction(two, IntervalCountA), (Ratio{1, 6}));
  EXPECT_EQ(ReportedFraction(two, IntervalCountB), (Ratio{7, 36}));
  EXPECT_EQ(ReportedFraction(two, IntervalCountAB), (Ratio{1, 18}));
  // The reverse of the case above: after a two-event report the one-event count has no fraction.
  EXPECT_FALSE(ReportedFraction(two, IntervalEventCount));
}

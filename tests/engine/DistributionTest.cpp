// The distribution tables: the counts of every kind for every dice count, the table lines and the
// reading of the dice count.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

#include "engine/Distribution.h"

namespace {

// Checks the distribution tables from the computed counts to the finished text lines, and the
// reading of the dice count. This helper runs ComputeDistribution on a fresh state, so the tests
// with fixed expectations only have to hand its result to BuildDistributionTable. The
// parameterised test instead starts from a state full of leftovers and compares the table with
// CountsByNumbering, which visits each outcome and asks Quantity for its slot. The dice count goes
// through DistributionDice::Of, whose result is dereferenced unchecked here, so callers must pass
// 1 to 6.
AppState Computed(int32_t kind, const char* title, int dice) {
  AppState s;
  s.DistributionKind = kind;
  s.DistributionTitle = title;
  ComputeDistribution(s, *DistributionDice::Of(dice));
  return s;
}

// The quantity of kind for one outcome, counted the plain way.
int Quantity(int kind, const std::vector<int>& pips) {
  // Dereferencing these iterators needs at least one pip, which holds because the suite starts at
  // one die.
  const int high = *std::max_element(pips.begin(), pips.end());
  const int low = *std::min_element(pips.begin(), pips.end());
  unsigned faces = 0;
  int sum = 0;
  for (int pip : pips) {
    sum += pip;
    // One bit per pip value, so repeats fall together: pips 1, 3, 3 set bits 1 and 3, and the
    // popcount gives a variation of 2.
    faces |= 1u << pip;
  }
  switch (kind) {
    case SumDistribution:
      return sum;
    case WidthDistribution:
      return high - low;
    case VariationDistribution:
      return std::popcount(faces);
    case MaxDistribution:
      return high;
    // The remaining kind of the suite's range 1..5 ends here: the minimum.
    default:
      return low;
  }
}

// Stays small in int: six dice, the most used here, give 46656.
int PowerOfSix(int dice) {
  int outcomes = 1;
  for (int d = 0; d < dice; ++d) outcomes *= 6;
  return outcomes;
}

// Every outcome numbered 0..6^dice-1, its pips the base-6 digits of the number.
std::array<int32_t, DistributionSlots> CountsByNumbering(int kind, int dice) {
  const int outcomes = PowerOfSix(dice);
  std::array<int32_t, DistributionSlots> counts{};
  for (int number = 0; number < outcomes; ++number) {
    std::vector<int> pips;
    // The loop runs for the number of dice and not until rest is 0, so leading zero digits still
    // become pips of 1. With two dice, number 8 gives 8 % 6 + 1 = 3 and then 1 % 6 + 1 = 2.
    for (int rest = number, d = 0; d < dice; ++d, rest /= 6) pips.push_back(rest % 6 + 1);
    // at() throws if a quantity falls outside the table, instead of counting in foreign memory.
    ++counts.at(static_cast<size_t>(Quantity(kind, pips)));
  }
  return counts;
}

class EveryKindAndDiceCount : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryKindAndDiceCount, CountsMatchAPlainCountOfEveryOutcome) {
  const auto [kind, dice] = GetParam();
  AppState s;
  s.DistributionKind = kind;
  // Leftovers that the computation must replace. The 5 in each table slot matters most: a slot for
  // a value that cannot occur has to come back as 0, not merely stay untouched.
  s.DiceCount = 0;
  s.QuietMode = true;
  s.HitCounters.fill(9);
  s.DistributionTable.fill(5);
  ComputeDistribution(s, *DistributionDice::Of(dice));

  EXPECT_EQ(s.DistributionTable, CountsByNumbering(kind, dice));
  EXPECT_EQ(s.DiceCount, dice);
  EXPECT_EQ(s.OutcomeCount, PowerOfSix(dice));
  EXPECT_FALSE(s.QuietMode);
  EXPECT_EQ(s.HitCounters, (std::array<int32_t, CriterionCount>{}));

  // Every value that occurs has its row, and the last row accumulates every outcome.
  const LineList lines = BuildDistributionTable(s);
  // Only values with a count get a row. The other nine lines are the five above the rows, the
  // blank line below them and the three lines of mean, variance and standard deviation.
  const auto rows =
      std::count_if(s.DistributionTable.begin(), s.DistributionTable.end(), [](int32_t c) { return c > 0; });
  // Stops the test on a wrong size, since the next check indexes from the end.
  ASSERT_EQ(lines.size(), static_cast<size_t>(rows + 9));
  const std::string all = std::to_string(s.OutcomeCount);
  // Four lines follow the last row, which makes it the fifth from the end.
  EXPECT_TRUE(lines[lines.size() - 5].ends_with(all + "/" + all + "= 1.0000000")) << lines[lines.size() - 5];
}

std::string KindAndDiceName(const testing::TestParamInfo<std::tuple<int, int>>& info) {
  // Indexed by the kind itself; kinds start at 1, so the first entry is only a filler.
  static const char* const kinds[] = {"", "Sum", "Width", "Variation", "Max", "Min"};
  return std::string(kinds[std::get<0>(info.param)]) + std::to_string(std::get<1>(info.param)) + "Dice";
}

// Range leaves out its end: kinds 1..5 with 1..6 dice, 30 cases in all.
INSTANTIATE_TEST_SUITE_P(Distribution, EveryKindAndDiceCount,
                         testing::Combine(testing::Range(1, 6), testing::Range(1, 7)), KindAndDiceName);

// The cumulative column adds the counts so far: at sum 4 it is 1 + 2 + 3 = 6 of 36. The mean's
// numerator is the sum of value times count, 252, and 252/36 = 7.
TEST(DistributionTable, TwoDicePipSumLineForLine) {
  const LineList expected = {
      " ",
      "Øjentalsum-fordeling     Antal terninger: 2",
      " ",
      "           Sandsynlighed       Kumuleret sandsynlighed",
      " ",
      "   2       1/36= 0.0278             1/36= 0.0278",
      "   3       2/36= 0.0556             3/36= 0.0833",
      "   4       3/36= 0.0833             6/36= 0.167",
      "   5       4/36= 0.111             10/36= 0.278",
      "   6       5/36= 0.139             15/36= 0.417",
      "   7       6/36= 0.167             21/36= 0.583",
      "   8       5/36= 0.139             26/36= 0.722",
      "   9       4/36= 0.111             30/36= 0.833",
      "  10       3/36= 0.0833            33/36= 0.9167",
      "  11       2/36= 0.0556            35/36= 0.9722",
      "  12       1/36= 0.0278            36/36= 1.0000000",
      " ",
      " Middelværdi: 252/36=  7.000",
      " Varians:              5.833",
      " Standardafv.:         2.415",
  };
  EXPECT_EQ(BuildDistributionTable(Computed(SumDistribution, "Øjentalsum-fordeling", 2)), expected);
  // The line where the rows begin, as the window counts it to find the row under the cursor.
  EXPECT_EQ(expected[DistributionFirstRowLine], "   2       1/36= 0.0278             1/36= 0.0278");
}

// With one die the highest and lowest pip are the same, so all six outcomes have width 0 and the
// variance is 0.
TEST(DistributionTable, OneDieWidthIsOneCertainRowWithoutSpread) {
  const LineList expected = {
      " ",
      "Bredde-fordeling =Max-min     Antal terninger: 1",
      " ",
      "           Sandsynlighed       Kumuleret sandsynlighed",
      " ",
      "   0       6/6= 1.0000000           6/6= 1.0000000",
      " ",
      " Middelværdi: 0/6=  0.000",
      " Varians:           0.000",
      " Standardafv.:      0.000",
  };
  EXPECT_EQ(BuildDistributionTable(Computed(WidthDistribution, "Bredde-fordeling =Max-min", 1)), expected);
}

TEST(DistributionTable, ThreeDiceVariation) {
  const LineList lines = BuildDistributionTable(Computed(VariationDistribution, "Variations-fordeling", 3));
  // Drops the five lines above the rows. The counts are 6 throws of one value, 6 * 5 * 4 = 120 of
  // three values and the other 90 of two; the mean's numerator is 6 * 1 + 90 * 2 + 120 * 3 = 546.
  const LineList body(lines.begin() + 5, lines.end());
  const LineList expected = {
      "   1       6/216= 0.0278            6/216= 0.0278",
      "   2      90/216= 0.417            96/216= 0.444",
      "   3     120/216= 0.556           216/216= 1.0000000",
      " ",
      " Middelværdi: 546/216=  2.528",
      " Varians:               0.305",
      " Standardafv.:          0.552",
  };
  EXPECT_EQ(body, expected);
}

TEST(DistributionTable, SixDicePipSum) {
  const LineList lines = BuildDistributionTable(Computed(SumDistribution, "Øjentalsum-fordeling", 6));
  // Five lines above, one row for each sum 6..36, and four below; sum 36 is therefore at index 5 +
  // 30 = 35.
  ASSERT_EQ(lines.size(), 5u + 31u + 4u);
  EXPECT_EQ(lines[1], "Øjentalsum-fordeling     Antal terninger: 6");
  EXPECT_EQ(lines[5], "   6       1/46656= 0.0000214       1/46656= 0.0000214");
  EXPECT_EQ(lines[35], "  36       1/46656= 0.0000214   46656/46656= 1.0000000");
  EXPECT_EQ(lines[37], " Middelværdi: 979776/46656= 21.000");
  EXPECT_EQ(lines[38], " Varians:                   17.500");
  EXPECT_EQ(lines[39], " Standardafv.:               4.183");
}

TEST(DistributionTable, NoLinesBeforeAComputationAndNoRowsForAnUnknownKind) {
  EXPECT_TRUE(BuildDistributionTable(AppState{}).empty());
  // Kind 0 matches no quantity: the outcomes are still numbered 6^3 = 216, but the table stays
  // zero and only the nine lines around the rows remain.
  const AppState s = Computed(0, "", 3);
  EXPECT_EQ(s.OutcomeCount, 216);
  EXPECT_EQ(s.DistributionTable, (std::array<int32_t, DistributionSlots>{}));
  EXPECT_EQ(BuildDistributionTable(s).size(), 9u);
}

TEST(DistributionDiceCount, OnlyOneDigitFromOneToSixReads) {
  for (int dice = 1; dice <= 6; ++dice) {
    const auto read = ReadDistributionDiceCount(std::to_string(dice));
    // An assertion, because the next line dereferences the result.
    ASSERT_TRUE(read.has_value()) << dice;
    EXPECT_EQ(read->Count(), dice);
  }
  for (const char* text :
       {"", "0", "7", "9", "a", "12", "66", " 3", "3 ", "+3", "-1", "\xef\xbc\x93", "3\n"}) {
    EXPECT_FALSE(ReadDistributionDiceCount(text).has_value()) << '"' << text << '"';
  }
  EXPECT_FALSE(DistributionDice::Of(0).has_value());
  EXPECT_FALSE(DistributionDice::Of(7).has_value());
  EXPECT_FALSE(DistributionDice::Of(-1).has_value());
}

}  // namespace

// The distribution tables: the counts of every kind for every dice count and the reading of the
// dice count. The table's lines are tested with the reports (tests/reports/DistributionReportTest).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

#include "engine/Distribution.h"

namespace {

// The quantity of kind for one outcome, counted the plain way.
int Quantity(int kind, const std::vector<int>& pips) {
  const int high = *std::max_element(pips.begin(), pips.end());
  const int low = *std::min_element(pips.begin(), pips.end());
  unsigned faces = 0;
  int sum = 0;
  for (int pip : pips) {
    sum += pip;
    // Bit number pip stands for that face, so repeats set it once: pips 3, 3 and 5 leave two bits
    // set, a variation of 2.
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
    default:
      return low;
  }
}

// Whole-number product rather than a floating power; the largest use here, six dice, gives 46656.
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
    // The lowest digit becomes the first die: with two dice, number 8 gives 8 % 6 + 1 = 3 and then
    // 1 % 6 + 1 = 2. The order of the dice does not matter, since no quantity depends on it.
    for (int rest = number, d = 0; d < dice; ++d, rest /= 6) pips.push_back(rest % 6 + 1);
    // A quantity outside the table makes at() throw, so the test fails instead of writing past the
    // array.
    ++counts.at(static_cast<size_t>(Quantity(kind, pips)));
  }
  return counts;
}

class EveryKindAndDiceCount : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryKindAndDiceCount, CountsMatchAPlainCountOfEveryOutcome) {
  const auto [kind, dice] = GetParam();
  AppState s;
  s.DistributionKind = kind;
  // Leftovers from earlier work, all different from the expected results, so a field that
  // ComputeDistribution fails to set or clear shows up below.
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
}

std::string KindAndDiceName(const testing::TestParamInfo<std::tuple<int, int>>& info) {
  // The kinds are numbered from 1, so slot 0 is an empty filler that keeps the kind usable as the
  // index.
  static const char* const kinds[] = {"", "Sum", "Width", "Variation", "Max", "Min"};
  return std::string(kinds[std::get<0>(info.param)]) + std::to_string(std::get<1>(info.param)) + "Dice";
}

// Range leaves out its end value, so this is kinds 1 to 5 with 1 to 6 dice, 30 cases.
INSTANTIATE_TEST_SUITE_P(Distribution, EveryKindAndDiceCount,
                         testing::Combine(testing::Range(1, 6), testing::Range(1, 7)), KindAndDiceName);

TEST(DistributionDiceCount, OnlyOneDigitFromOneToSixReads) {
  for (int dice = 1; dice <= 6; ++dice) {
    const auto read = ReadDistributionDiceCount(std::to_string(dice));
    ASSERT_TRUE(read.has_value()) << dice;
    EXPECT_EQ(read->Count(), dice);
  }
  // Blanks, signs and a line break are refused rather than trimmed or skipped.
  for (const char* text :
       {"", "0", "7", "9", "a", "12", "66", " 3", "3 ", "+3", "-1", "\xef\xbc\x93", "3\n"}) {
    EXPECT_FALSE(ReadDistributionDiceCount(text).has_value()) << '"' << text << '"';
  }
  EXPECT_FALSE(DistributionDice::Of(0).has_value());
  EXPECT_FALSE(DistributionDice::Of(7).has_value());
  EXPECT_FALSE(DistributionDice::Of(-1).has_value());
}

}  // namespace

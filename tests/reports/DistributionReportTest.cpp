// The distribution table line by line, each kind and dice count with a row for every value that
// occurs, and the chart beside it drawn from the same rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/ChartData.h"
#include "engine/Distribution.h"
#include "engine/Fractions.h"
#include "engine/NumberFormat.h"
#include "reports/DistributionReport.h"

namespace {

// Sets kind and title before computing, since the computation reads the kind from the state. The
// result of Of is dereferenced without a check, so callers must keep to a dice count it accepts;
// the tests here use 1 to 6.
AppState Computed(int32_t kind, const char* title, int dice) {
  AppState s;
  s.DistributionKind = kind;
  s.DistributionTitle = title;
  ComputeDistribution(s, *DistributionDice::Of(dice));
  return s;
}

// For comparing table and chart row by row, where the title plays no part; the same one therefore
// serves for each kind.
AppState Computed(int32_t kind, int dice) { return Computed(kind, "Øjentalsum-fordeling", dice); }

// Builds names such as "Sum2Dice", which GoogleTest requires to be unique and free of spaces. The
// kind is used as an index, so the order of the names must follow the values of the kinds; entry 0
// is a filler because the kinds tested start at 1.
std::string KindAndDiceName(const testing::TestParamInfo<std::tuple<int, int>>& info) {
  static const char* const kinds[] = {"", "Sum", "Width", "Variation", "Max", "Min"};
  return std::string(kinds[std::get<0>(info.param)]) + std::to_string(std::get<1>(info.param)) + "Dice";
}

class EveryKindAndDiceCountTable : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryKindAndDiceCountTable, EveryValueHasItsRow) {
  const auto [kind, dice] = GetParam();
  const AppState s = Computed(kind, "", dice);

  // Every value that occurs has its row, and the last row accumulates every outcome.
  const LineList lines = BuildDistributionTable(s);
  // Slots with a zero count are values that cannot occur with this kind and dice count, and they
  // get no row.
  const auto rows =
      std::count_if(s.DistributionTable.begin(), s.DistributionTable.end(), [](int32_t c) { return c > 0; });
  // Nine lines surround the rows: five before them, and after them a blank line, the mean, the
  // variance and the deviation.
  ASSERT_EQ(lines.size(), static_cast<size_t>(rows + 9));
  const std::string all = std::to_string(s.OutcomeCount);
  // Four lines follow the rows, so the last row is fifth from the end. With two dice it must end
  // in "36/36= 1.0000000"; a value that was skipped would leave the cumulative count short of the
  // total.
  EXPECT_TRUE(lines[lines.size() - 5].ends_with(all + "/" + all + "= 1.0000000")) << lines[lines.size() - 5];
}

// Range leaves out its end, so this is kinds 1 to 5 with 1 to 6 dice, 30 cases.
INSTANTIATE_TEST_SUITE_P(Distribution, EveryKindAndDiceCountTable,
                         testing::Combine(testing::Range(1, 6), testing::Range(1, 7)), KindAndDiceName);

TEST(DistributionTable, TwoDicePipSumLineForLine) {
  // The number of decimals varies with the probability: 1/36 has four, 6/36 has three, the
  // cumulative 33/36 and 35/36 have four again near 1, and a certain result is written with seven.
  // The slashes are aligned within each column.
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

// With one die the largest and smallest value are the same, so all six outcomes have width 0: one
// row with 6/6, and mean, variance and deviation all 0. The figures below stand further left than
// with two dice because "0/6=" is shorter.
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
  // Skips the five heading lines, which the two-dice test already compares.
  const LineList body(lines.begin() + 5, lines.end());
  // The value is the number of different faces: 6 throws have all three alike, 6·5·4 = 120 have
  // all different, and the remaining 90 have a pair. The mean is (6·1 + 90·2 + 120·3)/216 =
  // 546/216, and the variance 1446/216 less the square of the mean, 0.305.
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
  // Sums 6 to 36 are 31 rows between five lines above and four below, so the last row is at index
  // 35 and the mean at 37.
  ASSERT_EQ(lines.size(), 5u + 31u + 4u);
  EXPECT_EQ(lines[1], "Øjentalsum-fordeling     Antal terninger: 6");
  EXPECT_EQ(lines[5], "   6       1/46656= 0.0000214       1/46656= 0.0000214");
  EXPECT_EQ(lines[35], "  36       1/46656= 0.0000214   46656/46656= 1.0000000");
  EXPECT_EQ(lines[37], " Middelværdi: 979776/46656= 21.000");
  // Variances of independent dice add up: 6 · 35/12 = 17.5.
  EXPECT_EQ(lines[38], " Varians:                   17.500");
  EXPECT_EQ(lines[39], " Standardafv.:               4.183");
}

TEST(DistributionTable, NoLinesBeforeAComputationAndNoRowsForAnUnknownKind) {
  EXPECT_TRUE(BuildDistributionTable(AppState{}).empty());
  // Kind 0 matches no distribution. The outcomes are still counted, 6^3 = 216, but each slot stays
  // zero, so the table has its nine fixed lines and no rows.
  const AppState s = Computed(0, "", 3);
  EXPECT_EQ(s.OutcomeCount, 216);
  EXPECT_EQ(s.DistributionTable, (std::array<int32_t, DistributionSlots>{}));
  EXPECT_EQ(BuildDistributionTable(s).size(), 9u);
}

// Every kind and dice count: one bar per row of the table, with the row's value, its probability
// and cumulative probability as the row writes them, and the mean of the mean line.
class DistributionChartAgreesWithTable : public testing::TestWithParam<std::tuple<int32_t, int>> {};

TEST_P(DistributionChartAgreesWithTable, BarForRow) {
  const auto [kind, dice] = GetParam();
  const AppState s = Computed(kind, dice);
  const LineList table = BuildDistributionTable(s);
  const DistributionChart chart = BuildDistributionChart(s);
  // The rows stand between the four heading lines with the blank after them, and the four last lines.
  ASSERT_EQ(chart.Bars.size() + 9, table.size());
  for (size_t i = 0; i < chart.Bars.size(); ++i) {
    const ChartBar& bar = chart.Bars[i];
    const std::string& row = table[5 + i];
    // Puts the row's text in the failure message, since one test covers many rows.
    SCOPED_TRACE(row);
    EXPECT_EQ(row.substr(0, 4), Int(bar.Value, 4));
    // The leading "= " ties the match to the start of a written probability, so digits inside a
    // longer number do not count.
    const std::string exact = "= " + ProbabilityText(bar.Probability);
    EXPECT_NE(row.find(exact), std::string::npos);
    // The last "= " in the row opens the cumulative column. Comparing through to the end of the
    // line also shows that nothing follows it, which the search for the plain probability could
    // not tell.
    EXPECT_EQ(row.substr(row.rfind("= ")), "= " + ProbabilityText(bar.Cumulative));
  }
  // The mean is third from the end, before variance and deviation. It is compared as text with
  // three decimals, the precision the line has.
  EXPECT_NE(table[table.size() - 3].find(Fixed(chart.Mean, 6, 3)), std::string::npos);
}

// The + 1 makes the last kind and the largest dice count part of the ranges, as Range leaves out
// its end.
INSTANTIATE_TEST_SUITE_P(EveryKindAndDiceCount, DistributionChartAgreesWithTable,
                         testing::Combine(testing::Range<int32_t>(SumDistribution, MinDistribution + 1),
                                          testing::Range(1, MaxDice + 1)));

}  // namespace

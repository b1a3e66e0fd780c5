// The numbers behind the charts agree with the report lines made from the same results: the
// distribution tables, the waiting-time lines and requests, and the simulation's block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ChartData.h"
#include "engine/Distribution.h"
#include "engine/Fractions.h"
#include "engine/NumberFormat.h"
#include "engine/Waiting.h"
#include "tests/TestEvents.h"

namespace {

// The result of DistributionDice::Of is dereferenced without a check, so dice must be a count that
// it accepts. The kind and title are set first because the chart built from this state shows them.
AppState Computed(int32_t kind, int dice) {
  AppState s;
  s.DistributionKind = kind;
  s.DistributionTitle = "Øjentalsum-fordeling";
  ComputeDistribution(s, *DistributionDice::Of(dice));
  return s;
}

// Bar i stands for the sum i + 2, so the eleven bars run from 2 to 12. For i = 5 that is the sum 7
// with 6 of the 36 ordered outcomes. The counts add up to 36, which is why the last cumulative
// value must be 1.
TEST(DistributionChart, TwoDicePipSum) {
  const DistributionChart chart = BuildDistributionChart(Computed(SumDistribution, 2));
  EXPECT_EQ(chart.Title, "Øjentalsum-fordeling, antal terninger: 2");
  ASSERT_EQ(chart.Bars.size(), 11u);
  const int counts[] = {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};
  for (size_t i = 0; i < chart.Bars.size(); ++i) {
    EXPECT_EQ(chart.Bars[i].Value, static_cast<int>(i) + 2);
    EXPECT_DOUBLE_EQ(chart.Bars[i].Probability, counts[i] / 36.0);
  }
  EXPECT_DOUBLE_EQ(chart.Bars.back().Cumulative, 1.0);
  EXPECT_DOUBLE_EQ(chart.Mean, 7.0);
}

// A default state has no dice, and the builder must answer it with an empty chart.
TEST(DistributionChart, NothingBeforeTheFirstComputation) {
  EXPECT_TRUE(BuildDistributionChart(AppState()).Bars.empty());
}

// The percentage that answers a range request, to two decimals as its line shows it.
std::string RangePercent(AppState& s, const std::string& range) {
  // This overwrites the caller's WaitInput, so a state passed in repeatedly keeps the last range
  // asked for.
  s.WaitInput = range;
  const std::optional<RangeAnswer> answer = AnswerRangeRequest(s);
  // A refused request becomes an empty string, which cannot equal a formatted percentage, so the
  // comparison in the calling test fails instead of crashing on an empty optional.
  return answer ? Fixed(100.0 * answer->Probability, 8, 2) : std::string();
}

// Probability and WaitLimit belong together: the limit is derived from the same p, and the range
// and percent requests below are made on a state where both are set.
AppState Waiting(double p, EventModes mode = EventModes::OneEvent) {
  AppState s;
  s.EventMode = mode;
  s.Probability = p;
  s.WaitLimit = WaitLimitFor(p);
  return s;
}

TEST(WaitingChart, OneSixth) {
  AppState s = Waiting(1.0 / 6);
  const WaitingChart chart = BuildWaitingChart(s.Probability, "", {});
  EXPECT_EQ(chart.Title, "Ventetid, p = " + ProbabilityText(1.0 / 6));
  // The chance of a hit within n throws is 1 - (5/6)^n. That is about 0.9895 for 25 throws and
  // 0.9913 for 26, so 26 is the first to reach 99 %.
  EXPECT_EQ(chart.LastThrow, 26);  // the end of the 99 % fractile row
  EXPECT_EQ(chart.Step, 1);
  ASSERT_EQ(chart.Bars.size(), 26u);
  EXPECT_NEAR(chart.Bars.front().Probability, 1.0 / 6, 1e-15);
  // The mean waiting time is 1/p, here 6 throws, taken over the whole distribution and not just
  // over the 26 bars drawn.
  EXPECT_DOUBLE_EQ(chart.Mean, 6.0);
  // The 50 % row ends in throw 4, where the cumulative probability has passed one half.
  EXPECT_GE(chart.Bars[3].Cumulative, 0.5);
  // After three throws the chance is 1 - (5/6)^3, about 0.421, and after four about 0.518. Bars
  // start at throw 1, so index 3 is throw 4.
  EXPECT_LT(chart.Bars[2].Cumulative, 0.5);
  double sum = 0;
  for (const ChartBar& bar : chart.Bars) {
    // A bar must match the answer to a request for that single throw, and its cumulative value the
    // answer to "..n". Both sides go through the same formatting, so they are compared as the user
    // would read them.
    EXPECT_EQ(RangePercent(s, std::to_string(bar.Value)), Fixed(100 * bar.Probability, 8, 2));
    EXPECT_EQ(RangePercent(s, ".." + std::to_string(bar.Value)), Fixed(100 * bar.Cumulative, 8, 2));
    sum += bar.Probability;
  }
  // The steps are single throws here, so the bars leave no gaps and their sum must be the last
  // cumulative value, about 0.991. It is not 1, because the tail after throw 26 is not drawn.
  EXPECT_NEAR(sum, chart.Bars.back().Cumulative, 1e-12);
}

// With p = 1/46656 the 99 % fractile lies beyond 200,000 throws, far too many for a bar each, so
// the chart has to step over throws.
TEST(WaitingChart, RareEventIsDrawnFromEveryFewThrows) {
  const double p = 1.0 / 46656;
  const WaitingChart chart = BuildWaitingChart(p, "A", {{ThrowMarkKind::TypedRange, 1000, 1003, false}});
  EXPECT_EQ(chart.Title, "Ventetid for A, p = " + ProbabilityText(p));
  EXPECT_EQ(chart.LastThrow, ThrowsForFraction(p, 0.99).Last);
  EXPECT_GT(chart.Step, 1);
  // The allowance of three leaves room for bars outside the regular steps, such as the two ends of
  // the mark. It is an ASSERT because front() and back() follow.
  ASSERT_LE(chart.Bars.size(), static_cast<size_t>(MaxWaitingBars) + 3);
  EXPECT_EQ(chart.Bars.front().Value, 1);
  EXPECT_EQ(chart.Bars.back().Value, chart.LastThrow);
  // With <= as the comparison, equal neighbours also count as out of order, so the check demands
  // strictly rising throws. A mark end that coincides with a regular step must not be drawn twice.
  EXPECT_TRUE(std::is_sorted(chart.Bars.begin(), chart.Bars.end(),
                             [](const ChartBar& a, const ChartBar& b) { return a.Value <= b.Value; }));
  // The ends of the mark are drawn exactly.
  for (int32_t end : {1000, 1003}) {
    // A step above 1 could pass over 1000 or 1003, so both ends must have a bar of their own.
    EXPECT_TRUE(std::any_of(chart.Bars.begin(), chart.Bars.end(),
                            [end](const ChartBar& b) { return b.Value == end; }));
  }
}

TEST(WaitingChart, NoBarsWithoutAWaitingTime) {
  // NaN is in the list because every ordered comparison with it is false, so a test for p <= 0 or
  // p >= 1 alone would let it through.
  for (double p : {0.0, 1.0, -0.5, std::nan("")}) EXPECT_TRUE(BuildWaitingChart(p, "", {}).Bars.empty()) << p;
}

// One request typed for p = 1/6 and the marks it should give. The flag percent chooses between the
// two request functions, and an empty marks list means that the request is refused.
struct MarkCase {
  // This becomes part of the test's name in GoogleTest, so it must be unique in the table and hold
  // only letters, digits and underscores.
  const char* name;
  EventModes mode;
  bool percent;
  const char* input;
  std::vector<ThrowMark> marks;
};

class WaitingRequestMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(WaitingRequestMarks, AsTheRequestReadsIt) {
  const MarkCase& c = GetParam();
  AppState s = Waiting(1.0 / 6, c.mode);
  s.WaitInput = c.input;
  const std::vector<ThrowMark> marks = c.percent ? PercentRequestMarks(s) : RangeRequestMarks(s);
  // The sizes must agree before the loop, since it indexes both lists by the same i.
  ASSERT_EQ(marks.size(), c.marks.size());
  for (size_t i = 0; i < marks.size(); ++i) {
    EXPECT_EQ(marks[i].Kind, c.marks[i].Kind);
    EXPECT_EQ(marks[i].First, c.marks[i].First);
    EXPECT_EQ(marks[i].Last, c.marks[i].Last);
    EXPECT_EQ(marks[i].OpenEnd, c.marks[i].OpenEnd);
  }
}

// For "50" the left range ends at throw 4, the first to pass one half. The middle range runs from
// the 25 % point to the 75 % point: 1 - (5/6)^2 is about 0.31 and 1 - (5/6)^8 about 0.77, giving 2
// to 8. For "90" the left range ends at 13, where the chance is about 0.907. With two events only
// the left range is marked. An upper end below the lower one gives a mark on the lower throw
// alone, with OpenEnd set.
INSTANTIATE_TEST_SUITE_P(
    OneSixth, WaitingRequestMarks,
    testing::Values(
        MarkCase{"range", EventModes::OneEvent, false, "3..5", {{ThrowMarkKind::TypedRange, 3, 5, false}}},
        MarkCase{
            "single_throw", EventModes::OneEvent, false, "7", {{ThrowMarkKind::TypedRange, 7, 7, false}}},
        MarkCase{"open_upper_end",
                 EventModes::TwoEvents,
                 false,
                 "10..",
                 {{ThrowMarkKind::TypedRange, 10, 55, false}}},
        MarkCase{"upper_below_lower",
                 EventModes::OneEvent,
                 false,
                 "9..3",
                 {{ThrowMarkKind::TypedRange, 9, 9, true}}},
        MarkCase{"refused_at_zero", EventModes::OneEvent, false, "0..5", {}},
        MarkCase{"unreadable", EventModes::OneEvent, false, "12345", {}},
        MarkCase{"percent_one_event",
                 EventModes::OneEvent,
                 true,
                 "50",
                 {{ThrowMarkKind::LeftRange, 1, 4, false}, {ThrowMarkKind::MiddleRange, 2, 8, false}}},
        MarkCase{"percent_two_events",
                 EventModes::TwoEvents,
                 true,
                 "90",
                 {{ThrowMarkKind::LeftRange, 1, 13, false}}},
        MarkCase{"percent_too_high", EventModes::OneEvent, true, "99.91", {}},
        MarkCase{"percent_unreadable", EventModes::OneEvent, true, "1.2.3", {}}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST(SimulationChart, WorkedExampleIsPointAndBar) {
  AppState s;
  LowerDieThreeReported(s);
  SimulationChart chart = StartSimulationChart(s);
  ASSERT_EQ(chart.Series.size(), 1u);
  EXPECT_EQ(chart.Series[0].Name, "Hændelsen");
  ASSERT_TRUE(chart.Series[0].Exact.has_value());
  EXPECT_DOUBLE_EQ(*chart.Series[0].Exact, 7.0 / 36);

  // The count must be read before the simulation, which takes its number of throws from the state.
  ASSERT_EQ(ReadThrowCount(s, "100"), ThrowCountCheck::Accepted);
  const SimulationRun run = SimulateThrows(s);
  AddSimulationRun(chart, run);
  ASSERT_EQ(chart.Series[0].Points.size(), 1u);
  const SimulationPoint& point = chart.Series[0].Points[0];
  EXPECT_EQ(point.Run, 1);
  // The 17 hits depend on the random state that LowerDieThreeReported leaves and on the order in
  // which the generator's numbers are used. A change to either alters this count and the interval
  // below.
  EXPECT_EQ(point.Count, 17);
  EXPECT_DOUBLE_EQ(point.Frequency, 0.17);
  // The bar is the interval of the block's line.
  EXPECT_EQ(Fixed(point.Lower, 5, 3), "0.112");
  // The exact 7/36, about 0.194, lies inside this interval, so the bar crosses the exact line
  // although the frequency is 0.17.
  EXPECT_EQ(Fixed(point.Upper, 5, 3), "0.244");
}

TEST(SimulationChart, TwoEventRunsFollowTheBlocks) {
  AppState s;
  SumSevenAndLowerDieThree(s);
  SimulationChart chart = StartSimulationChart(s);
  ASSERT_EQ(chart.Series.size(), 3u);
  EXPECT_EQ(chart.Series[2].Name, "A*B");
  EXPECT_FALSE(chart.Series[0].Exact.has_value());  // no report has run
  // The refused "9" stands between two accepted counts to show that it neither adds a point nor
  // uses up a run number. The accepted runs of 10, 2000 and 500 throws become runs 1, 2 and 3.
  for (const char* count : {"10", "2000", "9", "500"}) {
    const ThrowCountCheck check = ReadThrowCount(s, count);
    const SimulationRun run = SimulateThrows(s);
    AddSimulationRun(chart, run);
    if (check != ThrowCountCheck::Accepted) {
      // The simulation is called even after a refusal, and must return an empty run instead of
      // repeating the 2000 throws before it.
      EXPECT_EQ(run.Throws, 0);
      EXPECT_TRUE(run.Counts.empty());
    }
  }
  EXPECT_EQ(chart.Runs, 3);  // the refused count added nothing
  for (const SimulationSeries& series : chart.Series) {
    ASSERT_EQ(series.Points.size(), 3u);
    EXPECT_EQ(series.Points[2].Run, 3);
    EXPECT_EQ(series.Points[2].Throws, 500);
    EXPECT_DOUBLE_EQ(series.Points[2].Frequency, series.Points[2].Count / 500.0);
    EXPECT_LE(series.Points[2].Lower, series.Points[2].Frequency);
    EXPECT_GE(series.Points[2].Upper, series.Points[2].Frequency);
  }
  // The state keeps the counts of the latest run, so CountAB must equal the last point of the
  // third series.
  EXPECT_EQ(chart.Series[2].Points[2].Count, s.CountAB);
  // A*B never more often than A or B.
  EXPECT_LE(chart.Series[2].Points[1].Count,
            std::min(chart.Series[0].Points[1].Count, chart.Series[1].Points[1].Count));
  // The range has to hold the ends of the intervals, not just the frequencies, or the bars would
  // be cut off. It must still stay within 0 and 1.
  const ChartRange range = SimulationFrequencyRange(chart);
  EXPECT_GE(range.Low, 0.0);
  EXPECT_LE(range.High, 1.0);
  for (const SimulationSeries& series : chart.Series) {
    for (const SimulationPoint& point : series.Points) {
      EXPECT_LE(range.Low, point.Lower);
      EXPECT_GE(range.High, point.Upper);
    }
  }
}

// However many runs a showing makes, the chart holds the latest SimulationRunsShown, in order.
TEST(SimulationChart, HoldsOnlyTheLatestRuns) {
  AppState s;
  SumSevenAndLowerDieThree(s);
  SimulationChart chart = StartSimulationChart(s);
  // With 15 runs more than the chart holds, runs 1 to 15 drop out and the oldest one left is 16,
  // whatever the value of SimulationRunsShown.
  const int runs = static_cast<int>(SimulationRunsShown) + 15;
  for (int run = 0; run < runs; ++run) {
    ASSERT_EQ(ReadThrowCount(s, "10"), ThrowCountCheck::Accepted);
    AddSimulationRun(chart, SimulateThrows(s));
  }
  EXPECT_EQ(chart.Runs, runs);
  for (const SimulationSeries& series : chart.Series) {
    ASSERT_EQ(series.Points.size(), SimulationRunsShown);
    EXPECT_EQ(series.Points.front().Run, 16);
    EXPECT_EQ(series.Points.back().Run, runs);
  }
}

// A state as some sequence of reports and windows leaves it, with the exact probability expected
// for each series. An empty optional means that the chart must show no exact value.
struct ReportedCase {
  const char* name;
  std::function<void(AppState&)> state;
  std::vector<std::optional<double>> exact;  // one event, or A, B and A*B
};

class ReportedProbabilities : public testing::TestWithParam<ReportedCase> {};

TEST_P(ReportedProbabilities, AsTheLastReportLeftThem) {
  const ReportedCase& c = GetParam();
  AppState s;
  c.state(s);
  const SimulationChart chart = StartSimulationChart(s);
  ASSERT_EQ(chart.Series.size(), c.exact.size());
  // The optionals are compared without tolerance, so an absent value differs from 0.0 and a
  // present one must be the very same double.
  for (size_t i = 0; i < c.exact.size(); ++i) EXPECT_EQ(chart.Series[i].Exact, c.exact[i]) << i;
}

// The fields agree with each other as after a report: 6 of 36 outcomes and the probability 6/36.
// The cases below disturb this agreement.
void OneEventReported(AppState& s) {
  s.EventMode = EventModes::OneEvent;
  s.OutcomeCount = 36;
  s.EventCount = 6;
  s.Probability = 6.0 / 36;
}

void TwoEventReported(AppState& s) {
  s.EventMode = EventModes::TwoEvents;
  s.OutcomeCount = 216;
  s.ProbabilityA = 36.0 / 216;
  s.ProbabilityB = 91.0 / 216;
  // An impossible A*B is a reported result, so the chart must give 0.0 here and not treat zero as
  // missing.
  s.ProbabilityAB = 0.0;
  s.FractionTextA = "36/216";
  s.FractionTextB = "91/216";
  // The leading blanks are part of the text, so whatever reads the fraction has to cope with
  // padding.
  s.FractionTextAB = "     0/216";
  // EventCount and Probability hold the values of B, not of A*B. The chart therefore cannot take
  // all three series from these shared fields.
  s.EventCount = 91;
  s.Probability = s.ProbabilityB;
}

INSTANTIATE_TEST_SUITE_P(
    States, ReportedProbabilities,
    testing::Values(ReportedCase{"one_event_report", OneEventReported, {6.0 / 36}},
                    ReportedCase{
                        "no_report", [](AppState& s) { s.EventMode = EventModes::OneEvent; }, {std::nullopt}},
                    ReportedCase{"one_event_then_distribution_of_three_dice",
                                 [](AppState& s) {
                                   OneEventReported(s);
                                   s.DiceCount = 3;
                                   // The distribution has replaced the outcome count but left the
                                   // event's count and probability. Now 6 of 216 no longer gives
                                   // 6/36, and the old probability must not be shown as exact.
                                   s.OutcomeCount = 216;
                                 },
                                 {std::nullopt}},
                    ReportedCase{"two_event_report", TwoEventReported, {36.0 / 216, 91.0 / 216, 0.0}},
                    ReportedCase{"two_event_report_after_the_waiting_window",
                                 [](AppState& s) {
                                   TwoEventReported(s);
                                   s.Probability = s.ProbabilityAB;  // the waiting window's last column
                                 },
                                 {36.0 / 216, 91.0 / 216, 0.0}},
                    ReportedCase{"two_event_then_distribution_of_two_dice",
                                 [](AppState& s) {
                                   TwoEventReported(s);
                                   // The fraction texts still say 216 while the outcome count is
                                   // 36, so none of the three probabilities may be used.
                                   s.OutcomeCount = 36;
                                 },
                                 {std::nullopt, std::nullopt, std::nullopt}},
                    ReportedCase{"two_events_never_reported",
                                 [](AppState& s) { s.EventMode = EventModes::TwoEvents; },
                                 {std::nullopt, std::nullopt, std::nullopt}}),
    [](const testing::TestParamInfo<ReportedCase>& info) { return std::string(info.param.name); });

}  // namespace

// The band is the confidence interval's central region for the exact probability: the counts for
// which the interval of n throws accepts p.
TEST(RunningChart, BandIsTheIntervalsCentralRegion) {
  AppState s;
  LowerDieThreeReported(s);
  RunningChartData chart = StartRunningChart(s);
  ASSERT_EQ(chart.Events.size(), 1u);
  ASSERT_TRUE(chart.Events[0].Exact.has_value());
  // The band covers 10 to 300 throws, which makes 300 - 10 + 1 = 291 entries. The first call adds
  // 100 of them and returns false because work remains; the second finishes and returns true.
  BeginRunningRun(chart, 300);
  EXPECT_FALSE(ExtendBands(chart, 100));  // a part, for a pass of the event loop
  EXPECT_EQ(chart.Events[0].Band.size(), 100u);
  EXPECT_TRUE(ExtendBands(chart, 1000));
  ASSERT_EQ(chart.Events[0].Band.size(), 291u);  // 10 .. 300 throws
  const double p = 7.0 / 36;
  // These are the first two entries, one further in and the last two, where an index shifted by
  // one would show. Entry 0 is for 10 throws, so 300 throws are at index 290.
  for (int32_t n : {10, 11, 100, 299, 300}) {
    AppState table;
    table.SimThrowCount = n;
    BuildBinomialTable(table, n, p);
    // The 0.1 is the share left outside the region, which makes it the 90 % region.
    const CentralRegion expected = FindCentralRegion(table, 0.1);
    const CentralRegion& band = chart.Events[0].Band[static_cast<size_t>(n - BandFrom)];
    EXPECT_EQ(band.Lo, expected.Lo) << n;
    EXPECT_EQ(band.Hi, expected.Hi) << n;
    // The worked counts the interval accepts: p lies in the interval of every count in the band.
    for (int32_t k : {band.Lo, band.Hi}) {
      // The same table now gets an end of the band as its number of hits, which turns the question
      // round: the interval for that count must reach p, within the slack of 0.001.
      table.EventCount = k;
      const auto interval = ComputeConfidenceInterval(table, IntervalEventCount);
      ASSERT_TRUE(interval.has_value());
      EXPECT_LE(interval->Lower, p + 0.001) << n << " " << k;
      EXPECT_GE(interval->Upper, p - 0.001) << n << " " << k;
    }
  }
}

TEST(RunningChart, CertainAndImpossibleEventsHaveABandOfNoWidth) {
  // All four calls share this buffer, so a result must not depend on what an earlier call left in
  // it.
  std::vector<double> table(MaxSimThrows + 2);
  EXPECT_EQ(NinetyPercentRegion(table, 50, 0.0).Hi, 0);
  // A certain event hits in all 50 throws, so the region shrinks to the count 50, just as it
  // shrinks to 0 for an impossible one.
  EXPECT_EQ(NinetyPercentRegion(table, 50, 1.0).Lo, 50);
  EXPECT_EQ(NinetyPercentRegion(table, 0, 0.5).Hi, 0);
  EXPECT_EQ(NinetyPercentRegion(table, MaxSimThrows + 1, 0.5).Hi, 0);  // beyond the table
}

// The latest run follows the steps of a run; earlier runs stay, the latest SimulationRunsShown.
TEST(RunningChart, KeepsTheLatestRunsAndTheirCounts) {
  AppState s;
  SumSevenAndLowerDieThree(s);
  RunningChartData chart = StartRunningChart(s);
  ASSERT_EQ(chart.Events.size(), 3u);
  EXPECT_FALSE(chart.Events[0].Exact.has_value());  // no report: no line and no band
  EXPECT_TRUE(ExtendBands(chart, 1000));
  EXPECT_TRUE(chart.Events[0].Band.empty());

  ASSERT_EQ(ReadThrowCount(s, "50"), ThrowCountCheck::Accepted);
  SimulationSteps steps(s);
  BeginRunningRun(chart, steps.Throws());
  steps.Step(20);
  UpdateRunningRun(chart, steps.Running());
  ASSERT_EQ(chart.Runs.size(), 1u);
  // The running counts have one entry per throw made, so 20 of the 50 throws give 20 entries, for
  // A*B as well.
  EXPECT_EQ(chart.Runs[0].Counts[2].size(), 20u);
  const SimulationRun run = steps.Finish();
  // The update passes the whole run again, including the first 20 throws, so it must replace the
  // counts and not append to them.
  UpdateRunningRun(chart, run.Running);
  EXPECT_EQ(chart.Runs[0].Counts, run.Running);
  // Two lists cannot belong to a chart of three events, and such an update has to leave the latest
  // run as it was.
  UpdateRunningRun(chart, RunningCounts(2));  // not this chart's events
  EXPECT_EQ(chart.Runs[0].Counts, run.Running);

  const int runs = static_cast<int>(SimulationRunsShown) + 3;
  // The loop starts at 1 because the run of 50 throws is already number 1. With three runs more
  // than the chart holds, numbers 1 to 3 drop out.
  for (int i = 1; i < runs; ++i) BeginRunningRun(chart, 10);
  BeginRunningRun(chart, 9);  // refused
  EXPECT_EQ(chart.RunsMade, runs);
  ASSERT_EQ(chart.Runs.size(), SimulationRunsShown);
  EXPECT_EQ(chart.Runs.front().Number, 4);
  EXPECT_EQ(chart.Runs.back().Number, runs);
  // The run of 50 throws has been dropped, so it no longer counts towards the longest.
  EXPECT_EQ(LongestRun(chart), 10);
}

TEST(RunningChart, SampledThrowsKeepTheStartAndTheEnd) {
  EXPECT_TRUE(SampledThrows(0, 10).empty());
  EXPECT_EQ(SampledThrows(5, 10), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  // Only 99 and 2000 exceed the limit of 40 and need thinning; 11 throws fit as they are.
  for (int32_t thrown : {11, 99, 2000}) {
    const std::vector<int32_t> throws = SampledThrows(thrown, 40);
    EXPECT_LE(throws.size(), 40u) << thrown;
    EXPECT_EQ(throws.front(), 1);
    EXPECT_EQ(throws.back(), thrown);
    EXPECT_TRUE(std::is_sorted(throws.begin(), throws.end()));
    // Together with the sort check this means strictly rising throws, so rounding must not produce
    // the same throw twice.
    EXPECT_EQ(std::adjacent_find(throws.begin(), throws.end()), throws.end());
    EXPECT_EQ(throws[9], 10);  // the first throws one by one
  }
}

TEST(RunningChart, RangeHoldsTheBandsAndTheWholeRunFromZero) {
  AppState s;
  LowerDieThreeReported(s);
  RunningChartData chart = StartRunningChart(s);
  ASSERT_EQ(ReadThrowCount(s, "200"), ThrowCountCheck::Accepted);
  const SimulationRun run = SimulateThrows(s);
  BeginRunningRun(chart, run.Throws);
  UpdateRunningRun(chart, run.Running);
  ExtendBands(chart, 1000);
  const ChartRange range = RunningFrequencyRange(chart);
  for (size_t i = 0; i < chart.Events[0].Band.size(); ++i) {
    // Band entries are counts of hits, and entry i belongs to 10 + i throws, so they are divided
    // by that number to be compared with the range of frequencies.
    const double n = BandFrom + static_cast<double>(i);
    EXPECT_LE(range.Low, chart.Events[0].Band[i].Lo / n);
    EXPECT_GE(range.High, chart.Events[0].Band[i].Hi / n);
  }
  EXPECT_EQ(range.Low, 0.0);
  // The run is checked from its first throw, before the band begins, because the frequency swings
  // most while few throws have been made.
  for (size_t i = 0; i < run.Running[0].size(); ++i) {
    const double frequency = run.Running[0][i] / (i + 1.0);
    EXPECT_GE(range.High, frequency) << "after throw " << i + 1;
  }
}

// A first throw that hits is a frequency of 1: the range goes up to 1, however low the event's
// probability and its band.
TEST(RunningChart, RangeHoldsAHitOnTheFirstThrow) {
  AppState s;
  LowerDieThreeReported(s);
  RunningChartData chart = StartRunningChart(s);
  BeginRunningRun(chart, 10);
  RunningCounts counts(1);
  // The frequencies are 1, 1/2, 1/3 and 2/4, so the highest is the first, not the latest. No band
  // has been computed here, and the run is still short of its 10 throws.
  counts[0] = {1, 1, 1, 2};  // four throws so far, hits on the first and the fourth
  UpdateRunningRun(chart, counts);
  EXPECT_EQ(RunningFrequencyRange(chart).Low, 0.0);
  EXPECT_EQ(RunningFrequencyRange(chart).High, 1.0);
}

// The numbers behind the charts.
#include "engine/ChartData.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Distribution.h"
#include "engine/Fractions.h"
#include "engine/NumberFormat.h"
#include "engine/Waiting.h"

namespace {

// A p of 0 would make the mean 1.0 / p infinite, and NaN fails both comparisons, so neither gets
// as far as a chart.
bool IsWaitingProbability(double p) { return p > 0.0 && p < 1.0; }

// p when it is count / OutcomeCount of the current dice, as the report divided it.
std::optional<double> ExactWhenCurrent(const AppState& s, int64_t count, int64_t outcomes, double p) {
  // A count taken for another number of dice has a different outcome total and is refused here,
  // before any division.
  if (s.OutcomeCount <= 0 || outcomes != s.OutcomeCount || count < 0 || count > outcomes) return std::nullopt;
  // The doubles may be compared without a tolerance, because dividing the same two integers again
  // gives the same bits. With 6 of 36, only a p computed as 6.0 / 36.0 passes.
  if (static_cast<double>(count) / static_cast<double>(outcomes) != p) return std::nullopt;
  return p;
}

}  // namespace

const char* SeriesName(IntervalCount which, bool combined) {
  switch (which) {
    case IntervalCountA:
      return "A";
    case IntervalCountB:
      return "B";
    case IntervalCountAB:
      return "A*B";
    // Leaves the switch for the return below, the one place where combined matters.
    case IntervalEventCount:
      break;
  }
  return combined ? "Kombineret hændelse" : "Hændelsen";
}

DistributionChart BuildDistributionChart(const AppState& s) {
  DistributionChart chart;
  const int32_t n = s.OutcomeCount;
  // Without outcomes the chart stays empty, which also keeps the divisions by n below away from
  // zero.
  if (n <= 0) return chart;
  chart.Title = s.DistributionTitle + ", antal terninger: " + Plain(s.DiceCount);
  // The table's own rows and sums, so that bars and rows cannot differ.
  const DistributionRows counted = CountedRows(s);
  for (const DistributionRow& row : counted.Rows) {
    chart.Bars.push_back({row.Value, static_cast<double>(row.Count) / n, static_cast<double>(row.Total) / n});
  }
  chart.Mean = counted.S1 / n;
  return chart;
}

// Reads the typed range again from WaitInput and WaitLimit, and gives no marks when it does not
// parse or starts below throw 1. A range that ends before it starts, say Lo 8 and Hi 5, becomes a
// single-throw mark at 8 whose last field is true.
std::vector<ThrowMark> RangeRequestMarks(const AppState& s) {
  const auto range = ParseThrowRange(s.WaitInput, s.WaitLimit);
  if (!IsWaitingProbability(s.Probability) || !range || range->Lo < 1) return {};
  if (range->Hi < range->Lo) return {{ThrowMarkKind::TypedRange, range->Lo, range->Lo, true}};
  return {{ThrowMarkKind::TypedRange, range->Lo, range->Hi, false}};
}

// The left range runs from throw 1 to Left. The middle range is added in every mode except two
// events.
std::vector<ThrowMark> PercentRequestMarks(const AppState& s) {
  const auto ranges = AcceptedPercentRanges(s.Probability, s.WaitInput);
  if (!ranges) return {};
  std::vector<ThrowMark> marks = {{ThrowMarkKind::LeftRange, 1, ranges->Left, false}};
  if (s.EventMode != EventModes::TwoEvents)
    marks.push_back({ThrowMarkKind::MiddleRange, ranges->Low, ranges->High, false});
  return marks;
}

WaitingChart BuildWaitingChart(double p, const std::string& name, std::vector<ThrowMark> marks) {
  WaitingChart chart;
  if (!IsWaitingProbability(p)) return chart;
  chart.Title =
      (name.empty() ? std::string("Ventetid") : "Ventetid for " + name) + ", p = " + ProbabilityText(p);
  // The last throw drawn comes from fractile slot 9; max keeps at least one bar when p is close to
  // 1.
  chart.LastThrow = std::max(1, ThrowsForFraction(p, FractileFractions[9]).Last);
  // Division rounded up, in 64 bits so that the sum cannot overflow. If 100 bars were allowed, 250
  // throws would give (250 + 99) / 100 = 3, so every third throw is drawn.
  chart.Step = static_cast<int32_t>((int64_t{chart.LastThrow} + MaxWaitingBars - 1) / MaxWaitingBars);
  chart.Mean = 1.0 / p;
  chart.Marks = std::move(marks);

  // The throws drawn: every Step-th, the last, and the ends of the marks, in order.
  std::vector<int32_t> throws;
  // t is 64 bits wide so that the last addition of Step cannot overflow.
  for (int64_t t = 1; t <= chart.LastThrow; t += chart.Step) throws.push_back(static_cast<int32_t>(t));
  // With Step 1 every throw is in the list already. Otherwise the additions can repeat throws or
  // break the order, and unique drops only neighbouring duplicates, so the sort has to come first.
  if (chart.Step > 1) {
    throws.push_back(chart.LastThrow);
    for (const ThrowMark& mark : chart.Marks) {
      for (int32_t end : {mark.First, mark.Last}) {
        if (end >= 1 && end <= chart.LastThrow) throws.push_back(end);
      }
    }
    std::sort(throws.begin(), throws.end());
    throws.erase(std::unique(throws.begin(), throws.end()), throws.end());
  }
  chart.Bars.reserve(throws.size());
  for (int32_t t : throws) {
    // The probability of exactly throw t as the range request "t" gives it.
    const double upTo = WaitingCdf(p, t);
    // The height is the probability of throw t alone, P(X <= t) - P(X <= t - 1), even when Step
    // skips the throws between two bars.
    chart.Bars.push_back({t, upTo - WaitingCdf(p, static_cast<double>(t) - 1.0), upTo});
  }
  return chart;
}

std::optional<double> ReportedProbability(const AppState& s, IntervalCount which) {
  if (which == IntervalEventCount) {
    if (s.EventMode != EventModes::OneEvent) return std::nullopt;
    // EventCount is read as it stands, so a value comes back only while EventCount / OutcomeCount
    // still equals Probability.
    return ExactWhenCurrent(s, s.EventCount, s.OutcomeCount, s.Probability);
  }
  const std::string* text = nullptr;
  double p = 0.0;
  switch (which) {
    case IntervalCountA:
      text = &s.FractionTextA;
      p = s.ProbabilityA;
      break;
    case IntervalCountB:
      text = &s.FractionTextB;
      p = s.ProbabilityB;
      break;
    case IntervalCountAB:
      text = &s.FractionTextAB;
      p = s.ProbabilityAB;
      break;
    default:
      return std::nullopt;
  }
  if (s.EventMode == EventModes::OneEvent) return std::nullopt;
  // For A, B and A*B the count is read back from the fraction text, not from CountA, CountB or
  // CountAB, and the probability must match that fraction.
  const auto fraction = ReadFraction(*text);
  if (!fraction) return std::nullopt;
  return ExactWhenCurrent(s, fraction->Count, fraction->Outcomes, p);
}

// The order of the series matters: AddSimulationRun pairs counts with series by index alone, so a
// run must list A, B, A*B in this order.
SimulationChart StartSimulationChart(const AppState& s) {
  SimulationChart chart;
  const bool oneEvent = s.EventMode == EventModes::OneEvent;
  const std::vector<IntervalCount> events =
      oneEvent ? std::vector<IntervalCount>{IntervalEventCount}
               : std::vector<IntervalCount>{IntervalCountA, IntervalCountB, IntervalCountAB};
  for (IntervalCount which : events) {
    chart.Series.push_back({SeriesName(which, s.CombinedEvent), ReportedProbability(s, which), {}});
  }
  return chart;
}

// A run with no throws or the wrong number of counts is dropped whole, so every series gets a
// point for the same runs. Runs goes on counting after old points are removed, which keeps the run
// numbers unique.
void AddSimulationRun(SimulationChart& chart, const SimulationRun& run) {
  if (run.Throws <= 0 || run.Counts.size() != chart.Series.size()) return;
  ++chart.Runs;
  for (size_t i = 0; i < run.Counts.size(); ++i) {
    const SimulatedCount& count = run.Counts[i];
    SimulationPoint point{chart.Runs, run.Throws, count.Count, static_cast<double>(count.Count) / run.Throws,
                          0.0,        0.0};
    // Without an interval both limits fall back to the frequency, so SimulationFrequencyRange can
    // read them unconditionally.
    point.Lower = count.Interval ? count.Interval->Lower : point.Frequency;
    point.Upper = count.Interval ? count.Interval->Upper : point.Frequency;
    std::vector<SimulationPoint>& points = chart.Series[i].Points;
    if (points.size() >= SimulationRunsShown) points.erase(points.begin());
    points.push_back(point);
  }
}

namespace {

// low .. high widened a little and put on a grid of 0.05 within 0 .. 1; all of 0 .. 1 when empty.
ChartRange OnGrid(double low, double high) {
  if (low > high) return {};
  constexpr double Grid = 0.05;
  return {std::max(0.0, std::floor((low - 0.01) / Grid) * Grid),
          std::min(1.0, std::ceil((high + 0.01) / Grid) * Grid)};
}

}  // namespace

ChartRange SimulationFrequencyRange(const SimulationChart& chart) {
  // Starting with low above high marks "nothing seen"; OnGrid recognises it when there is neither
  // an exact value nor a point.
  double low = 1.0;
  double high = 0.0;
  for (const SimulationSeries& series : chart.Series) {
    if (series.Exact) {
      low = std::min(low, *series.Exact);
      high = std::max(high, *series.Exact);
    }
    for (const SimulationPoint& point : series.Points) {
      low = std::min(low, point.Lower);
      high = std::max(high, point.Upper);
    }
  }
  return OnGrid(low, high);
}

RunningChartData StartRunningChart(const AppState& s) {
  RunningChartData chart;
  for (const SimulationSeries& series : StartSimulationChart(s).Series) {
    chart.Events.push_back({series.Name, series.Exact, {}});
  }
  return chart;
}

void BeginRunningRun(RunningChartData& chart, int32_t throws) {
  // A refused length adds no run, so UpdateRunningRun and GuessRunningRun go on working on the
  // previous one.
  if (throws < MinSimThrows || throws > MaxSimThrows) return;
  if (chart.Runs.size() >= SimulationRunsShown) chart.Runs.erase(chart.Runs.begin());
  ++chart.RunsMade;
  chart.Runs.push_back({chart.RunsMade, throws, RunningCounts(chart.Events.size())});
}

// Replaces the latest run's counts instead of appending, so each call must pass the full lists
// from the first throw. Entries beyond the run's length are cut off.
void UpdateRunningRun(RunningChartData& chart, const RunningCounts& counts) {
  if (chart.Runs.empty() || counts.size() != chart.Events.size()) return;
  RunningRun& latest = chart.Runs.back();
  for (size_t e = 0; e < counts.size(); ++e) {
    const size_t kept = std::min(counts[e].size(), static_cast<size_t>(latest.Throws));
    latest.Counts[e].assign(counts[e].begin(), counts[e].begin() + static_cast<std::ptrdiff_t>(kept));
  }
}

void GuessRunningRun(RunningChartData& chart, int32_t guess) {
  if (chart.Runs.empty()) return;
  RunningRun& latest = chart.Runs.back();
  // A guess outside 0 .. Throws clears an earlier one.
  latest.Guess = guess >= 0 && guess <= latest.Throws ? std::optional<int32_t>(guess) : std::nullopt;
}

std::optional<double> GuessLevel(const RunningChartData& chart) {
  if (chart.Runs.empty() || !chart.Runs.back().Guess || chart.Runs.back().Throws <= 0) return std::nullopt;
  return static_cast<double>(*chart.Runs.back().Guess) / chart.Runs.back().Throws;
}

int32_t LongestRun(const RunningChartData& chart) {
  // Starting at BandFrom means ExtendBands wants at least one band entry, even without runs.
  int32_t longest = BandFrom;
  for (const RunningRun& run : chart.Runs) longest = std::max(longest, run.Throws);
  return longest;
}

// Does the slow band work in portions: at most most regions per call, shared by the events in
// order, and true once every band is long enough. If two events need 10 entries each and most is
// 15, the first call makes 10 and 5 and returns false; the second makes the last 5 and returns
// true.
bool ExtendBands(RunningChartData& chart, int32_t most) {
  const int32_t wanted = LongestRun(chart) - BandFrom + 1;
  std::vector<double> table;  // a scratch binomial table, made when a band grows
  int32_t left = std::max(0, most);
  bool complete = true;
  for (RunningEvent& event : chart.Events) {
    if (!event.Exact) continue;
    while (static_cast<int32_t>(event.Band.size()) < wanted && left > 0) {
      if (table.empty()) table.resize(static_cast<size_t>(MaxSimThrows) + 2);
      // Band[i] belongs to BandFrom + i throws, so the band's size tells which n comes next.
      const int32_t n = BandFrom + static_cast<int32_t>(event.Band.size());
      event.Band.push_back(NinetyPercentRegion(table, n, *event.Exact));
      --left;
    }
    complete = complete && static_cast<int32_t>(event.Band.size()) >= wanted;
  }
  return complete;
}

std::vector<int32_t> SampledThrows(int32_t thrown, int32_t most) {
  std::vector<int32_t> throws;
  if (thrown < 1) return throws;
  most = std::max(most, 2);
  if (thrown <= most) {
    for (int32_t n = 1; n <= thrown; ++n) throws.push_back(n);
    return throws;
  }
  // A quarter of the points for the first throws, one each; the rest evenly over what follows.
  const int32_t each = most / 4;
  for (int32_t n = 1; n <= each; ++n) throws.push_back(n);
  const int32_t rest = most - each;
  for (int32_t k = 1; k <= rest; ++k) {
    // Rounded up, so k = rest lands exactly on thrown. With thrown 1000 and most 100, throws 1 ..
    // 25 are followed by 38, 51 and so on in steps of 13 up to 1000.
    const int32_t n = each + static_cast<int32_t>((int64_t{thrown - each} * k + rest - 1) / rest);
    if (n > throws.back()) throws.push_back(n);
  }
  return throws;
}

ChartRange RunningFrequencyRange(const RunningChartData& chart) {
  // Both ends start at 0, so the axis includes 0 whatever the data.
  double low = 0.0;
  double high = 0.0;
  const auto cover = [&low, &high](double value) {
    low = std::min(low, value);
    high = std::max(high, value);
  };
  const int32_t longest = LongestRun(chart);
  for (size_t e = 0; e < chart.Events.size(); ++e) {
    const RunningEvent& event = chart.Events[e];
    if (event.Exact) cover(*event.Exact);
    for (size_t i = 0; i < event.Band.size(); ++i) {
      const int32_t n = BandFrom + static_cast<int32_t>(i);
      // A band keeps its length when a long run drops out of the chart; the entries beyond the
      // longest run left must not stretch the axis.
      if (n > longest) break;
      cover(static_cast<double>(event.Band[i].Lo) / n);
      cover(static_cast<double>(event.Band[i].Hi) / n);
    }
    for (const RunningRun& run : chart.Runs) {
      if (e >= run.Counts.size()) continue;
      const std::vector<int32_t>& counts = run.Counts[e];
      // counts[i] is the number of hits in the first i + 1 throws, hence the divisor.
      for (size_t i = 0; i < counts.size(); ++i) cover(static_cast<double>(counts[i]) / (i + 1));
    }
  }
  if (const std::optional<double> guess = GuessLevel(chart)) cover(*guess);
  return OnGrid(low, high);
}

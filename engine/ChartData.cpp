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

bool IsWaitingProbability(double p) { return p > 0.0 && p < 1.0; }

// p when it is count / OutcomeCount of the current dice, as the report divided it.
std::optional<double> ExactWhenCurrent(const AppState& s, int64_t count, int64_t outcomes, double p) {
  if (s.OutcomeCount <= 0 || outcomes != s.OutcomeCount || count < 0 || count > outcomes) return std::nullopt;
  if (static_cast<double>(count) / static_cast<double>(outcomes) != p) return std::nullopt;
  return p;
}

const char* SeriesName(IntervalCount which, bool combined) {
  switch (which) {
    case IntervalCountA:
      return "A";
    case IntervalCountB:
      return "B";
    case IntervalCountAB:
      return "A*B";
    case IntervalEventCount:
      break;
  }
  return combined ? "Kombineret hændelse" : "Hændelsen";
}

}  // namespace

DistributionChart BuildDistributionChart(const AppState& s) {
  DistributionChart chart;
  const int32_t n = s.OutcomeCount;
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

std::vector<ThrowMark> RangeRequestMarks(const AppState& s) {
  const auto range = ParseThrowRange(s.WaitInput, s.WaitLimit);
  if (!IsWaitingProbability(s.Probability) || !range || range->Lo < 1) return {};
  if (range->Hi < range->Lo) return {{ThrowMarkKind::TypedRange, range->Lo, range->Lo, true}};
  return {{ThrowMarkKind::TypedRange, range->Lo, range->Hi, false}};
}

std::vector<ThrowMark> PercentRequestMarks(const AppState& s) {
  const auto ranges = AcceptedPercentRanges(s.Probability, s.WaitInput);
  if (!ranges) return {};
  std::vector<ThrowMark> marks = {{ThrowMarkKind::LeftRange, 1, ranges->Left, false}};
  if (s.EventMode != 2) marks.push_back({ThrowMarkKind::MiddleRange, ranges->Low, ranges->High, false});
  return marks;
}

WaitingChart BuildWaitingChart(double p, const std::string& name, std::vector<ThrowMark> marks) {
  WaitingChart chart;
  if (!IsWaitingProbability(p)) return chart;
  chart.Title =
      (name.empty() ? std::string("Ventetid") : "Ventetid for " + name) + ", p = " + ProbabilityText(p);
  chart.LastThrow = std::max(1, ThrowsForFraction(p, FractileFractions[9]).Last);
  chart.Step = static_cast<int32_t>((int64_t{chart.LastThrow} + MaxWaitingBars - 1) / MaxWaitingBars);
  chart.Mean = 1.0 / p;
  chart.Marks = std::move(marks);

  // The throws drawn: every Step-th, the last, and the ends of the marks, in order.
  std::vector<int32_t> throws;
  for (int64_t t = 1; t <= chart.LastThrow; t += chart.Step) throws.push_back(static_cast<int32_t>(t));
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
    chart.Bars.push_back({t, upTo - WaitingCdf(p, static_cast<double>(t) - 1.0), upTo});
  }
  return chart;
}

std::optional<double> ReportedProbability(const AppState& s, IntervalCount which) {
  if (which == IntervalEventCount) {
    if (s.EventMode != 1) return std::nullopt;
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
  if (s.EventMode == 1) return std::nullopt;
  const auto fraction = ReadFraction(*text);
  if (!fraction) return std::nullopt;
  return ExactWhenCurrent(s, fraction->Count, fraction->Outcomes, p);
}

SimulationChart StartSimulationChart(const AppState& s) {
  SimulationChart chart;
  const bool oneEvent = s.EventMode == 1;
  const std::vector<IntervalCount> events =
      oneEvent ? std::vector<IntervalCount>{IntervalEventCount}
               : std::vector<IntervalCount>{IntervalCountA, IntervalCountB, IntervalCountAB};
  for (IntervalCount which : events) {
    chart.Series.push_back({SeriesName(which, s.CombinedEvent), ReportedProbability(s, which), {}});
  }
  return chart;
}

void AddSimulationRun(SimulationChart& chart, const SimulationRun& run) {
  if (run.Throws <= 0 || run.Counts.size() != chart.Series.size()) return;
  ++chart.Runs;
  for (size_t i = 0; i < run.Counts.size(); ++i) {
    const SimulatedCount& count = run.Counts[i];
    SimulationPoint point{chart.Runs, run.Throws, count.Count, static_cast<double>(count.Count) / run.Throws,
                          0.0,        0.0};
    point.Lower = count.Interval ? count.Interval->Lower : point.Frequency;
    point.Upper = count.Interval ? count.Interval->Upper : point.Frequency;
    std::vector<SimulationPoint>& points = chart.Series[i].Points;
    if (points.size() >= SimulationRunsShown) points.erase(points.begin());
    points.push_back(point);
  }
}

ChartRange SimulationFrequencyRange(const SimulationChart& chart) {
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
  if (low > high) return {};
  constexpr double Grid = 0.05;
  return {std::max(0.0, std::floor((low - 0.01) / Grid) * Grid),
          std::min(1.0, std::ceil((high + 0.01) / Grid) * Grid)};
}

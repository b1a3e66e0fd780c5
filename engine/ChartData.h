// The numbers behind the charts beside the distribution, waiting-time and simulation reports. Each
// comes from the same engine results as the report's lines, so a chart cannot disagree with its table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/AppState.h"
#include "engine/Binomial.h"
#include "engine/Simulation.h"

// One bar: a value (a pip quantity or a throw number), the probability of exactly that value, and
// the probability of at most that value.
struct ChartBar {
  int32_t Value = 0;
  double Probability = 0.0;
  double Cumulative = 0.0;
};

// The distribution table as a chart: one bar per row of the table, and the table's mean.
struct DistributionChart {
  std::string Title;
  std::vector<ChartBar> Bars;
  double Mean = 0.0;
};

// The chart of the last ComputeDistribution, from DistributionTable, OutcomeCount, DiceCount and
// DistributionTitle; no bars before the first computation.
DistributionChart BuildDistributionChart(const AppState& s);

// Throws a waiting-time request names, for marking in the chart.
enum class ThrowMarkKind { TypedRange, LeftRange, MiddleRange };

struct ThrowMark {
  ThrowMarkKind Kind = ThrowMarkKind::TypedRange;
  int32_t First = 1;
  int32_t Last = 0;
  bool OpenEnd = false;  // the range goes on past Last: "throw First or later"
};

// The throws of the range request in WaitInput, read as AnswerRangeRequest reads it with WaitLimit:
// lo .. hi, or lo and later when hi < lo. None when the request is refused.
std::vector<ThrowMark> RangeRequestMarks(const AppState& s);

// The ranges of the percent request in WaitInput for p = Probability: the left range, and in
// one-event mode (the line shows it there only) the middle range. None when the request is refused.
std::vector<ThrowMark> PercentRequestMarks(const AppState& s);

// The waiting time of an event of probability p as a chart: P(X = t) and P(X <= t) for the throws
// t = 1 up to the 99% fractile (LastThrow), the mean, and the marked throws.
struct WaitingChart {
  std::string Title;
  // Every throw while there are at most MaxWaitingBars of them (Step 1); beyond that every Step-th
  // throw, the last throw and the ends of the marks, too many to draw one by one.
  std::vector<ChartBar> Bars;
  int32_t LastThrow = 0;
  int32_t Step = 1;
  double Mean = 0.0;
  std::vector<ThrowMark> Marks;
};

inline constexpr int32_t MaxWaitingBars = 100;

// The chart for p; name is the event's name in the title ("A", "B", "A*B"), empty for the one
// event. No bars unless 0 < p < 1.
WaitingChart BuildWaitingChart(double p, const std::string& name, std::vector<ThrowMark> marks);

// One event's result in one simulated run: the relative frequency and the 90% interval.
struct SimulationPoint {
  int32_t Run = 0;
  int32_t Throws = 0;
  int32_t Count = 0;
  double Frequency = 0.0;
  double Lower = 0.0;
  double Upper = 0.0;
};

// One event in the simulation chart: its points and, when the last report gives it for the dice
// being thrown, its exact probability.
struct SimulationSeries {
  std::string Name;
  std::optional<double> Exact;
  std::vector<SimulationPoint> Points;
};

struct SimulationChart {
  std::vector<SimulationSeries> Series;
  int32_t Runs = 0;
};

// An empty chart for the current work: one series in one-event mode, A, B and A*B otherwise (as
// SimulateThrows counts), with the exact probabilities the last report left (ReportedProbability).
SimulationChart StartSimulationChart(const AppState& s);

// The exact probability of what a simulation throws, as the last report left it: Probability in
// one-event mode, ProbabilityA, ProbabilityB or ProbabilityAB (which: IntervalCountA ..
// IntervalCountAB) in two-event mode. None when no report has given it, or when the distribution
// window has since changed the dice, so the report's fraction no longer matches OutcomeCount.
std::optional<double> ReportedProbability(const AppState& s, IntervalCount which);

// The name of a simulated count: "A", "B", "A*B", or the one event's, "Hændelsen" or, when it
// combines criteria, "Kombineret hændelse".
const char* SeriesName(IntervalCount which, bool combined);

// The most runs a simulation chart holds: the latest ones. However many runs a showing makes, each
// drawing costs the same and the chart stays readable.
inline constexpr size_t SimulationRunsShown = 25;

// Adds a run's counts as the next run's points, dropping the oldest beyond SimulationRunsShown; a
// refused run adds nothing.
void AddSimulationRun(SimulationChart& chart, const SimulationRun& run);

// A range of the frequency axis, within 0 .. 1, that holds every interval and exact line with a
// little room, in steps of 0.05.
struct ChartRange {
  double Low = 0.0;
  double High = 1.0;
};
ChartRange SimulationFrequencyRange(const SimulationChart& chart);

// The relative frequency as a run goes on: after each throw, the count so far divided by the
// throws so far, against the exact probability and the band in which the frequency of n throws
// lies with 90% probability for it (the central region of the confidence interval's rule,
// NinetyPercentRegion). The latest runs of a showing are kept, the last one the latest.
struct RunningEvent {
  std::string Name;
  std::optional<double> Exact;
  // The central 90% region for n = BandFrom, BandFrom + 1, ... throws when Exact is known.
  std::vector<CentralRegion> Band;
};

// The band starts where the report's interval starts: at the least number of throws of a run.
inline constexpr int32_t BandFrom = MinSimThrows;

struct RunningRun {
  int32_t Number = 0;    // the run's number in the showing
  int32_t Throws = 0;    // the throws the run makes in all
  RunningCounts Counts;  // the counts after each throw made so far, as SimulationSteps keeps them
  // "Gæt først": the count of the last event (the one event, or A*B) the pupil guessed for the run.
  std::optional<int32_t> Guess = std::nullopt;
};

struct RunningChartData {
  std::vector<RunningEvent> Events;
  std::vector<RunningRun> Runs;
  int32_t RunsMade = 0;
  int32_t Showing = 0;  // which showing of the window the runs belong to, as run numbers start again
};

// An empty chart for the current work, with the events and exact probabilities of
// StartSimulationChart.
RunningChartData StartRunningChart(const AppState& s);

// Makes a run of throws throws the latest, with no throws made yet; the oldest beyond
// SimulationRunsShown is dropped. A run outside MinSimThrows .. MaxSimThrows adds nothing.
void BeginRunningRun(RunningChartData& chart, int32_t throws);

// The latest run's counts so far. Counts for another number of events, or more throws than the
// run makes, are left out.
void UpdateRunningRun(RunningChartData& chart, const RunningCounts& counts);

// Extends the band of each event with a known probability towards the throws of the longest run,
// by at most most values of n in all, so that a window can spread the work; true when every band
// reaches that far.
bool ExtendBands(RunningChartData& chart, int32_t most);

// The throws after which a line of thrown throws is drawn, at most most of them (at least two):
// every throw at first, where the frequency moves most, then evenly spaced up to the last throw.
std::vector<int32_t> SampledThrows(int32_t thrown, int32_t most);

// The pupil's guess of the latest run's count of the last event, 0 .. its throws; another guess
// leaves the run without one.
void GuessRunningRun(RunningChartData& chart, int32_t guess);

// The frequency the latest run's guess stands for, guess / throws, which the chart draws as a level
// line; none when the latest run has no guess.
std::optional<double> GuessLevel(const RunningChartData& chart);

// The throws of the longest run kept, at least BandFrom.
int32_t LongestRun(const RunningChartData& chart);

// A range of the frequency axis from 0, on the grid of SimulationFrequencyRange, up to the highest
// of every exact line, band and frequency and the guess's level: the whole of each run, its wild
// first throws too.
ChartRange RunningFrequencyRange(const RunningChartData& chart);

// The tables of the report windows as data (reports/DataTable.h), built from the same engine
// results as their report lines: the distribution table, the waiting time of one event or of A, B
// and A*B, and the runs of a simulation.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/AppState.h"
#include "engine/CrossTable.h"
#include "engine/DiceCountTable.h"
#include "engine/OutcomeList.h"
#include "engine/Simulation.h"
#include "reports/DataTable.h"

// The most rows of a waiting-time table. Up to that many throws each has its row; beyond, every
// Step-th throw has one, and the last.
inline constexpr int32_t MaxWaitingTableRows = 2000;

// The last ComputeDistribution: the title with the dice count, a row per value that occurs (value,
// count, outcomes, probability, cumulative count, cumulative probability), then the mean (the sum
// of value times count over the outcomes, and the mean), the variance and the standard deviation as
// rows of their own. Empty before the first computation.
DataTable DistributionDataTable(const AppState& s);

// The waiting time of an event that occurs in count of outcomes outcomes, probability p: the
// probability, the fractile rows (percent, first and last throw), the mean, variance and standard
// deviation, and the table of throw number, probability and cumulative probability up to the throw
// of 99.995% (WaitLimitFor). An event that never or always occurs has its probability only. name
// heads the sections: "Ventetid" for the one event, "Hændelse A" and so on for the two-event window.
void AppendWaitingSections(DataTable& table, std::string_view name, int64_t count, int64_t outcomes,
                           double p);

// The one-event waiting-time window's table: EventCount of OutcomeCount, Probability.
DataTable OneEventWaitingTable(const AppState& s);
// The two-event window's: A, B and A*B, each with its fraction text and probability.
DataTable TwoEventWaitingTable(const AppState& s);

// The throws of a waiting-time table for the last throw lastThrow: 1 .. lastThrow while they are at
// most MaxWaitingTableRows, else 1, then every step-th throw and lastThrow.
std::vector<int32_t> WaitingTableThrows(int32_t lastThrow);

// The runs of one showing of the simulation window, a row per run and event: run number, event,
// throws, count, relative frequency, the ends of the 90% interval, and the exact probability when
// the last report gives it for the dice thrown (ReportedProbability). Empty without runs.
DataTable SimulationDataTable(const AppState& s, const std::vector<SimulationRun>& runs);

// The outcome window's listing: a section per group (combination, ordered throws, running total),
// then the sums: each group's ordered throws over the outcomes with its probability, and the total.
// Empty for an empty listing of no dice.
DataTable OutcomeDataTable(const OutcomeListing& listing);

// The cross table: the dice, the table of ordered outcomes and the same table as probabilities,
// and the two sides of the independence check with their numerators and denominators and the
// verdict. Empty for no dice.
DataTable CrossDataTable(const CrossTableRequest& request, const CrossCounts& counts);

// One event for 1 to 6 dice: a row per number of dice with the outcomes of the event, all outcomes
// and the probability, or the reason it was left out.
DataTable DiceCountDataTable(const DiceCountRequest& request, const std::vector<DiceCountRow>& rows);

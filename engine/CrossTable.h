// Two events as a two-way table of ordered outcomes: A and not A against B and not B with their
// totals, counted for the dice and the events a report was made of, and the exact check whether
// A and B are independent.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/AppState.h"
#include "engine/Simulation.h"

// What the cross table counts, taken by the window that opens it from what its report was made
// of, so that later work on the shared state cannot change it.
struct CrossTableRequest {
  int32_t dice = 0;  // 1..6; any other count counts nothing
  EventSpec eventA;
  EventSpec eventB;
};

// The rows and columns of the table, the totals last.
enum class CrossRow { A = 0, NotA, Total };
enum class CrossColumn { B = 0, NotB, Total };
inline constexpr int CrossSize = 3;

// The ordered outcomes of A, of B and of both among all outcomes; every cell follows from them.
struct CrossCounts {
  int32_t OutcomeCount = 0;
  int32_t CountA = 0;
  int32_t CountB = 0;
  int32_t CountAB = 0;

  // The outcomes in row and column: A and B, A but not B, ..., every outcome in the corner.
  int32_t Cell(CrossRow row, CrossColumn column) const;

  bool operator==(const CrossCounts&) const = default;
};

// The counts of the request's events on its dice, each event's value lists read from its texts and
// its pattern parsed for those dice, as the two-event report reads them; touches no shared state.
CrossCounts CountCrossTable(const CrossTableRequest& request);

// The two sides of P(A and B) = P(A) · P(B) over the common denominator OutcomeCount²:
// CountAB · OutcomeCount and CountA · CountB, in 64 bits, for six dice exceed 32.
struct IndependenceSides {
  int64_t both = 0;     // CountAB · OutcomeCount
  int64_t product = 0;  // CountA · CountB
};
IndependenceSides SidesOfIndependence(const CrossCounts& counts);

// A and B are independent exactly when both sides are equal, in whole numbers.
bool Independent(const CrossCounts& counts);

// What the simulation threw in its two-event runs: the throws in each cell of A and B, summed over
// the runs. Neither A nor B is the simulation's own count.
struct ThrownCross {
  int32_t runs = 0;
  int32_t throws = 0;
  int32_t both = 0;
  int32_t onlyA = 0;
  int32_t onlyB = 0;
  int32_t neither = 0;

  // As counts over the throws: OutcomeCount is the throws of the four cells.
  CrossCounts AsCounts() const;
};

// The cells of the runs of two events; a run of one event counts nothing.
ThrownCross CrossOfRuns(const std::vector<SimulationRun>& runs);

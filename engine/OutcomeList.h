// The outcomes behind a count: the face-count combinations whose ordered throws make up the count
// of an event, of two events split into their four parts, or of one row of a distribution table,
// each with the number of ordered throws it stands for, in groups with their subtotals. The
// groups' titles and the listing's lines are reports/OutcomeReport.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AppState.h"
#include "engine/PatternTable.h"

// What a listing is of.
enum class OutcomeSource { OneEvent, TwoEvents, DistributionRow };

// What the outcome window lists, taken by the window that opens it from what its report was made
// of, so that later work on the shared state cannot change it.
struct OutcomeRequest {
  OutcomeSource source = OutcomeSource::OneEvent;
  int32_t dice = 0;               // 1..6; any other count lists nothing
  EventSpec event;                // the event, or A
  EventSpec eventB;               // B of two events
  int32_t distributionKind = 0;   // of a distribution row (DistributionKinds)
  int32_t value = 0;              // the row's value
  std::string distributionTitle;  // the table's title
};

// The parts of two events, in the order they are listed.
enum class OutcomePart { Both = 0, OnlyA, OnlyB, Neither };

// What the combinations of a group share: nothing (all of them), their shape, one value of a
// criterion's quantity, or one part of two events.
enum class OutcomeGroupKind { All, Shape, Quantity, Part };

// One group of combinations with what they add up to.
struct OutcomeGroup {
  OutcomeGroupKind kind = OutcomeGroupKind::All;
  FaceCountArray shape{};                // Shape: the dice alike, most first (as SortedCounts)
  Criterion quantity = CritSum;          // Quantity: the sum, variation, width, max or min
  int32_t value = 0;                     // Quantity: its value
  OutcomePart part = OutcomePart::Both;  // Part
  int32_t combinations = 0;
  int32_t subtotal = 0;  // ordered throws of its combinations
};

// One combination of pips: a row of the listing.
struct OutcomeRow {
  FaceCountArray counts{};   // dice showing face 1..6
  std::string pips;          // the dice in ascending order, "1 3 6"
  int32_t orderings = 0;     // ordered throws with these pips: n! / (c1! ... c6!)
  int32_t runningTotal = 0;  // orderings of this row and of every row above it
  int group = 0;             // index in OutcomeListing::groups
};

struct OutcomeListing {
  OutcomeSource source = OutcomeSource::OneEvent;
  int32_t dice = 0;
  int32_t outcomes = 0;              // 6 to the power dice
  std::vector<OutcomeGroup> groups;  // in the order listed
  std::vector<OutcomeRow> rows;      // group after group
  int32_t total = 0;                 // orderings of every row listed
  // Two events: the ordered throws of A, of B and of both; in neither lie the rest.
  int32_t countA = 0;
  int32_t countB = 0;
  int32_t countAB = 0;
  bool neitherListed = false;
};

// The combinations of the request's dice whose throws satisfy it, evaluated as the enumerations
// count: the event's value lists read from its texts and its pattern parsed apart from AppState.
// One event is grouped by its first given criterion in the reports' order (the shape of the throw
// for a pattern, else the sum, variation, width, max or min); two events by A and B, A only,
// B only and, when listNeither, neither. Touches no shared state.
OutcomeListing ListOutcomes(const OutcomeRequest& request, bool listNeither = false);

// The pips of a combination in ascending order, separated by blanks.
std::string PipsText(const FaceCountArray& counts);

// The shape of a combination as a pip pattern of letters: "aab" for two alike and one other.
std::string ShapeText(const FaceCountArray& sortedCounts);

// The lines of the cross table window: what was counted, the two-way table of ordered outcomes and
// the same table as probabilities, the report's combined probabilities read off the table, the
// exact check of independence and the frequency tree as text; and the table of a simulation's
// throws beside the counts expected.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AppState.h"
#include "engine/CrossTable.h"

// The words of the rows and columns: "A", "ikke A", "I alt"; "B", "ikke B", "I alt".
std::string CrossRowName(CrossRow row);
std::string CrossColumnName(CrossColumn column);

// "A og B er uafhængige" or "A og B er afhængige".
std::string IndependenceVerdict(const CrossCounts& counts);
// The two sides as fractions: "P(A og B) = 2/36, P(A) · P(B) = 66/1296".
std::string IndependenceSidesLine(const CrossCounts& counts);

// A node of the frequency tree: all outcomes, then A and not A, then B and not B under each.
struct TreeNode {
  int level = 0;       // 0 all outcomes, 1 A or not A, 2 B or not B
  std::string branch;  // the branch's word: "A", "ikke A", "B", "ikke B"; "Alle udfald" at the root
  std::string path;    // what its outcomes are: "A og ikke B"
  int32_t count = 0;
};

// The seven nodes, each under the one before it of the level above: the root, A, A and B, A and not
// B, not A, not A and B, not A and not B.
std::vector<TreeNode> FrequencyTree(const CrossCounts& counts);

// The tree as text, one node a line, indented by its level.
LineList FrequencyTreeLines(const CrossCounts& counts);

// The window's report of counts, made for request.
LineList CrossTableReportLines(const CrossTableRequest& request, const CrossCounts& counts);

// The simulation window's table of the runs of this showing: the throws of A and B, A only, B only
// and neither as a two-way table, and beside it the counts expected, the throws times each cell's
// exact probability in exact.
LineList SimulatedCrossLines(const ThrownCross& thrown, const CrossCounts& exact);

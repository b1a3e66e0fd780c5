// The distribution tables: how the pip sum, width, variation, highest or lowest pip of a throw is
// distributed over every outcome of 1 to 6 dice. The table's lines are reports/DistributionReport.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/AppState.h"

// The values of DistributionKind that the "Fordelinger" menu sets, and the none an event command
// leaves.
enum DistributionKinds : int32_t {
  NoDistribution = 0,
  SumDistribution = 1,
  WidthDistribution = 2,
  VariationDistribution = 3,
  MaxDistribution = 4,
  MinDistribution = 5,
};

// A dice count the distributions can count: 1..6. Only the functions below make one, so no other
// count reaches ComputeDistribution.
class DistributionDice {
 public:
  static std::optional<DistributionDice> Of(int32_t count);
  int32_t Count() const { return count; }

 private:
  explicit DistributionDice(int32_t count) : count(count) {}
  int32_t count;
};

// The dice count typed in the distribution window's field: exactly one digit "1".."6". Any other
// text (empty, "0", "7", a letter, several characters, blanks) reads as nothing.
std::optional<DistributionDice> ReadDistributionDiceCount(std::string_view text);

// Sets DiceCount, clears QuietMode and HitCounters, sets OutcomeCount to 6^DiceCount and counts
// the quantity of DistributionKind over every outcome into DistributionTable. An unknown kind
// counts nothing.
void ComputeDistribution(AppState& s, DistributionDice dice);

// One row of the table: a value that occurs, its count and the running total of the counts.
struct DistributionRow {
  int32_t Value = 0;
  int32_t Count = 0;
  int32_t Total = 0;
};

// The rows of the last computation in ascending order of value, with S1 and S2, the sums of
// value * count and value * value * count that give the mean and the variance.
struct DistributionRows {
  std::vector<DistributionRow> Rows;
  double S1 = 0.0;
  double S2 = 0.0;
};
DistributionRows CountedRows(const AppState& s);

// The distribution tables.
#include "engine/Distribution.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Fractions.h"
#include "engine/NumberFormat.h"
#include "engine/Outcomes.h"

namespace {

// Every quantity of at most six dice indexes the table: the largest is the pip sum of six sixes.
static_assert(MaxDice * FaceCount < DistributionSlots);

// Where "Kumuleret" starts in the heading, and so where the cumulative column starts in a row.
constexpr size_t CumulativeColumn = 31;
// Caps the padding, so a row of fewer than 21 characters gets ten blanks and its cumulative part
// starts left of CumulativeColumn.
constexpr size_t MaxRowPadding = 10;
constexpr size_t MaxFractionIndent = 15;

std::string FractionText(int64_t count, int32_t outcomes) {
  return Plain(count) + "/" + Plain(outcomes) + "= ";
}

std::string Row(int index, int32_t count, int32_t total, int32_t outcomes) {
  std::string row = Int(index, 4) + Int(count, 8) + "/" + Plain(outcomes) + "= " +
                    ProbabilityText(static_cast<double>(count) / outcomes);
  if (row.size() < CumulativeColumn) row.append(std::min(CumulativeColumn - row.size(), MaxRowPadding), ' ');
  return row + Int(total, 6) + "/" + Plain(outcomes) + "= " +
         ProbabilityText(static_cast<double>(total) / outcomes);
}

}  // namespace

std::optional<DistributionDice> DistributionDice::Of(int32_t count) {
  if (count < 1 || count > MaxDice) return std::nullopt;
  return DistributionDice(count);
}

std::optional<DistributionDice> ReadDistributionDiceCount(std::string_view text) {
  // The digit test comes first so that the subtraction below gives 0 to 9; Of then turns away 0
  // and 7 to 9.
  if (text.size() != 1 || text[0] < '0' || text[0] > '9') return std::nullopt;
  return DistributionDice::Of(text[0] - '0');
}

// DiceCount must be set before the counting, since the outcome walk and the quantities read it
// from s. The tables are cleared first because counting only adds to them.
void ComputeDistribution(AppState& s, DistributionDice dice) {
  s.DiceCount = dice.Count();
  s.QuietMode = false;
  s.OutcomeCount = 1;
  for (int d = 1; d <= s.DiceCount; ++d) s.OutcomeCount *= FaceCount;
  s.FaceCounts.fill(0);
  s.DistributionTable.fill(0);
  s.HitCounters.fill(0);

  // Runs through the outcomes and uses the quantity of the throw then in s as the index of the
  // slot to raise. Two dice showing 3 and 4 raise slot 7 under SumOf.
  auto count = [&s](auto quantity) { ForEachOutcome(s, [&] { ++s.DistributionTable[quantity(s)]; }); };
  switch (s.DistributionKind) {
    case SumDistribution:
      count(SumOf);
      break;
    case WidthDistribution:
      count([](const AppState& t) { return HighestOf(t) - LowestOf(t); });
      break;
    case VariationDistribution:
      count(VariationOf);
      break;
    case MaxDistribution:
      count(HighestOf);
      break;
    case MinDistribution:
      count(LowestOf);
      break;
    default:
      break;
  }
}

DistributionRows CountedRows(const AppState& s) {
  DistributionRows counted;
  int32_t total = 0;
  for (int i = 0; i < DistributionSlots; ++i) {
    const int32_t c = s.DistributionTable[i];
    // Values that never occur get no row, and the running total carries on across the gap. After a
    // computation of a known kind the last Total equals OutcomeCount.
    if (c <= 0) continue;
    total += c;
    counted.Rows.push_back({i, c, total});
    counted.S1 += static_cast<double>(static_cast<int64_t>(i) * c);
    counted.S2 += static_cast<double>(static_cast<int64_t>(i) * i * c);
  }
  return counted;
}

LineList BuildDistributionTable(const AppState& s) {
  const int32_t n = s.OutcomeCount;
  if (n <= 0) return {};
  LineList lines = {
      " ", s.DistributionTitle + "     Antal terninger: " + Plain(s.DiceCount),
      " ", "           Sandsynlighed       Kumuleret sandsynlighed",
      " ",
  };
  const DistributionRows counted = CountedRows(s);
  for (const DistributionRow& row : counted.Rows) lines.push_back(Row(row.Value, row.Count, row.Total, n));
  const double s1 = counted.S1;
  const double s2 = counted.S2;
  const double mean = s1 / n;
  const double variance = s2 / n - mean * mean;
  // S1 is a sum of whole numbers small enough for a double to hold exactly, so rounding only
  // changes the type. One die's pip sum gives 21 over 6, mean 3.5 and variance 91/6 - 12.25, about
  // 2.917.
  const std::string fraction = FractionText(std::llround(s1), n);
  const std::string indent(std::min(fraction.size(), MaxFractionIndent), ' ');
  lines.push_back(" ");
  lines.push_back(" Middelværdi: " + fraction + Fixed(mean, 6, 3));
  lines.push_back(" Varians: " + indent + Fixed(variance, 10, 3));
  // Rounding can leave a variance of zero slightly negative, and the square root would then be
  // NaN.
  lines.push_back(" Standardafv.:" + indent + Fixed(std::sqrt(std::max(variance, 0.0)), 6, 3));
  return lines;
}

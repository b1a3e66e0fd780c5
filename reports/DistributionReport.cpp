// The distribution window's table.
#include "reports/DistributionReport.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Distribution.h"
#include "engine/Fractions.h"
#include "engine/NumberFormat.h"

namespace {

// Where "Kumuleret" starts in the heading, and so where the cumulative column starts in a row.
constexpr size_t CumulativeColumn = 31;
// The cap wins over the alignment: a row shorter than 21 characters gets 10 blanks and stops short
// of the cumulative column.
constexpr size_t MaxRowPadding = 10;
constexpr size_t MaxFractionIndent = 15;

std::string FractionText(int64_t count, int32_t outcomes) {
  return Plain(count) + "/" + Plain(outcomes) + "= ";
}

std::string Row(int index, int32_t count, int32_t total, int32_t outcomes) {
  std::string row = Int(index, 4) + Int(count, 8) + "/" + Plain(outcomes) + "= " +
                    ProbabilityText(static_cast<double>(count) / outcomes);
  // The test comes first because the sizes are unsigned; for a longer row the subtraction would
  // wrap to a huge number.
  if (row.size() < CumulativeColumn) row.append(std::min(CumulativeColumn - row.size(), MaxRowPadding), ' ');
  return row + Int(total, 6) + "/" + Plain(outcomes) + "= " +
         ProbabilityText(static_cast<double>(total) / outcomes);
}

}  // namespace

LineList BuildDistributionTable(const AppState& s) {
  const int32_t n = s.OutcomeCount;
  if (n <= 0) return {};
  // These five lines put the first row at index 5, which DistributionFirstRowLine states; change
  // both together.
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
  // The mean of the squares minus the square of the mean. For one die, sums of 21 and 91 over 6
  // outcomes give 3.5 and 15.167 - 12.25 = 2.917.
  const double variance = s2 / n - mean * mean;
  const std::string fraction = FractionText(std::llround(s1), n);
  // Blanks as long as the mean's fraction, up to the cap, move the two figures below it along with
  // the mean.
  const std::string indent(std::min(fraction.size(), MaxFractionIndent), ' ');
  lines.push_back(" ");
  lines.push_back(" Middelværdi: " + fraction + Fixed(mean, 6, 3));
  lines.push_back(" Varians: " + indent + Fixed(variance, 10, 3));
  // When all outcomes share one value, rounding can leave the variance just below 0, and its
  // square root would not be a number.
  lines.push_back(" Standardafv.:" + indent + Fixed(std::sqrt(std::max(variance, 0.0)), 6, 3));
  return lines;
}

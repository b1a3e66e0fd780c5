// The two-way table of two events.
#include "engine/CrossTable.h"

#include <array>

#include "engine/Enumeration.h"
#include "engine/FaceCombos.h"

// Builds the rows for A and for all outcomes from the four counts, and gets the row for not A by
// subtracting one from the other, so rows and columns add up. For one die with A = even and B = at
// least 5, the counts 6, 3, 2 and 1 give A = 1, 2, 3, total = 2, 4, 6 and not A = 1, 2, 3.
int32_t CrossCounts::Cell(CrossRow row, CrossColumn column) const {
  // Row by row: B, not B, total.
  const std::array<int32_t, CrossSize> a = {CountAB, CountA - CountAB, CountA};
  const std::array<int32_t, CrossSize> total = {CountB, OutcomeCount - CountB, OutcomeCount};
  const auto c = static_cast<size_t>(column);
  switch (row) {
    case CrossRow::A:
      return a[c];
    case CrossRow::NotA:
      return total[c] - a[c];
    case CrossRow::Total:
      break;
  }
  return total[c];
}

CrossCounts CountCrossTable(const CrossTableRequest& request) {
  CrossCounts counts;
  const int dice = request.dice;
  if (dice < 1 || dice > MaxDice) return counts;
  const ComboFlags a = ReadEventOnCombos(dice, request.eventA);
  const ComboFlags b = ReadEventOnCombos(dice, request.eventB);
  ComboFlags both{};
  // Both arrays are indexed by the same combination ranks for these dice, so A*B is an
  // entry-by-entry and.
  for (size_t r = 0; r < both.size(); ++r) both[r] = a[r] && b[r];
  counts.OutcomeCount = 1;
  for (int d = 1; d <= dice; ++d) counts.OutcomeCount *= FaceCount;
  counts.CountA = OutcomesOf(dice, a);
  counts.CountB = OutcomesOf(dice, b);
  counts.CountAB = OutcomesOf(dice, both);
  return counts;
}

IndependenceSides SidesOfIndependence(const CrossCounts& counts) {
  // Widened before multiplying: with six dice 46656 · 46656 = 2176782336, above the 32-bit maximum
  // of 2147483647.
  return {int64_t{counts.CountAB} * counts.OutcomeCount, int64_t{counts.CountA} * counts.CountB};
}

bool Independent(const CrossCounts& counts) {
  const IndependenceSides sides = SidesOfIndependence(counts);
  return sides.both == sides.product;
}

CrossCounts ThrownCross::AsCounts() const {
  CrossCounts counts;
  counts.OutcomeCount = both + onlyA + onlyB + neither;
  counts.CountA = both + onlyA;
  counts.CountB = both + onlyB;
  counts.CountAB = both;
  return counts;
}

ThrownCross CrossOfRuns(const std::vector<SimulationRun>& runs) {
  ThrownCross thrown;
  for (const SimulationRun& run : runs) {
    // Skipped before anything is added, so such a run is missing from runs and throws too.
    if (run.Counts.size() != 3) continue;  // A, B and A*B
    const int32_t a = run.Counts[0].Count;
    const int32_t b = run.Counts[1].Count;
    const int32_t ab = run.Counts[2].Count;
    ++thrown.runs;
    thrown.throws += run.Throws;
    thrown.both += ab;
    // The count of A includes the throws of A*B, which are taken out to keep the cells disjoint.
    thrown.onlyA += a - ab;
    thrown.onlyB += b - ab;
    thrown.neither += run.Neither;
  }
  return thrown;
}

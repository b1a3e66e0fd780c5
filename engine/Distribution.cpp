// The distribution tables.
#include "engine/Distribution.h"

#include "engine/Outcomes.h"

namespace {

// Every quantity of at most six dice indexes the table: the largest is the pip sum of six sixes.
static_assert(MaxDice * FaceCount < DistributionSlots);

}  // namespace

// The constructor is private, so a DistributionDice in hand proves a count in 1..6 and
// ComputeDistribution need not check it again.
std::optional<DistributionDice> DistributionDice::Of(int32_t count) {
  if (count < 1 || count > MaxDice) return std::nullopt;
  return DistributionDice(count);
}

std::optional<DistributionDice> ReadDistributionDiceCount(std::string_view text) {
  // The length is tested first, so text[0] is not read from an empty text. The digits 0, 7, 8 and
  // 9 pass here and are refused by Of.
  if (text.size() != 1 || text[0] < '0' || text[0] > '9') return std::nullopt;
  return DistributionDice::Of(text[0] - '0');
}

void ComputeDistribution(AppState& s, DistributionDice dice) {
  s.DiceCount = dice.Count();
  s.QuietMode = false;
  s.OutcomeCount = 1;
  for (int d = 1; d <= s.DiceCount; ++d) s.OutcomeCount *= FaceCount;
  // The table is only added to below, so the last computation's counts must be cleared first.
  s.FaceCounts.fill(0);
  s.DistributionTable.fill(0);
  s.HitCounters.fill(0);

  // The quantity of each outcome is itself the index of the slot it raises: a throw of 3 and 5
  // raises slot 8 for the sum, slot 2 for the width.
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
    // Values that do not occur get no row. For the sum of two dice the rows start with 2, 1, 1 and
    // 3, 2, 3, where S1 is 8 and S2 is 22.
    if (c <= 0) continue;
    total += c;
    counted.Rows.push_back({i, c, total});
    counted.S1 += static_cast<double>(static_cast<int64_t>(i) * c);
    counted.S2 += static_cast<double>(static_cast<int64_t>(i) * i * c);
  }
  return counted;
}

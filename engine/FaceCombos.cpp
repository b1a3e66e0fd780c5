// The face-count combinations of up to six dice.
#include "engine/FaceCombos.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

// Grows the combinations from zero dice upward, each level by adding one die to the combinations
// of the level below, so ranks follow the order of first appearance.
int32_t Factorial(int n) { return n <= 1 ? 1 : n * Factorial(n - 1); }

FaceCombo MakeCombo(const FaceCountArray& counts, int dice) {
  FaceCombo c;
  c.counts = counts;
  c.sorted = counts;
  std::sort(c.sorted.begin() + 1, c.sorted.end(), std::greater<>());
  c.outcomes = Factorial(dice);
  for (int f = 1; f <= FaceCount; ++f) {
    const int32_t n = counts[f];
    // Every division is exact, as the counts add up to dice: 1 1 2 gives 6 / 2 / 1 = 3 ordered
    // throws.
    c.outcomes /= Factorial(n);
    c.sum += f * n;
    if (n == 0) continue;
    ++c.variation;
    c.highest = f;
    if (c.lowest == 0) c.lowest = f;
  }
  return c;
}

FaceComboTables Build() {
  FaceComboTables t;
  t.combos[0].push_back(MakeCombo(FaceCountArray{}, 0));
  for (int k = 0; k < MaxDice; ++k) {
    std::map<FaceCountArray, uint16_t> ranks;
    for (const FaceCombo& from : t.combos[k]) {
      std::array<uint16_t, FaceCount + 1> next{};
      for (int f = 1; f <= FaceCount; ++f) {
        FaceCountArray counts = from.counts;
        ++counts[f];
        // The size before the push is the new rank; a combination reached again, as 1 2 from 2
        // plus a 1, keeps its first.
        const auto [at, added] = ranks.emplace(counts, static_cast<uint16_t>(t.combos[k + 1].size()));
        if (added) t.combos[k + 1].push_back(MakeCombo(counts, k + 1));
        next[f] = at->second;
      }
      t.addDie[k].push_back(next);
    }
    // Both chains start from rank 0, the empty combination of zero dice.
    t.allOnes[k + 1] = t.addDie[k][static_cast<size_t>(t.allOnes[k])][1];
    t.allSixes[k + 1] = t.addDie[k][static_cast<size_t>(t.allSixes[k])][FaceCount];
  }
  return t;
}

}  // namespace

const FaceComboTables& FaceCombos() {
  static const FaceComboTables tables = Build();
  return tables;
}

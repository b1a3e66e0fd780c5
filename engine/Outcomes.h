// The quantities of the current throw and the walk over every outcome of DiceCount dice, shared
// by the enumerations and the distribution tables.
#pragma once

#include <cstdint>

#include "engine/AppState.h"
#include "engine/Fractions.h"

// The dice of the throw: DiceCount, never more than the throw has slots for.
inline int ThrowDice(const AppState& s) { return MinOf(s.DiceCount, MaxDice); }

inline int32_t SumOf(const AppState& s) {
  int32_t sum = 0;
  for (int d = 1; d <= ThrowDice(s); ++d) sum += s.Throw[d];
  return sum;
}

// How many faces 1..6 the throw shows.
inline int32_t VariationOf(const AppState& s) {
  int32_t distinct = 0;
  for (int f = 1; f <= FaceCount; ++f) distinct += s.FaceCounts[f] > 0 ? 1 : 0;
  return distinct;
}

inline int32_t HighestOf(const AppState& s) {
  int32_t highest = s.Throw[1];
  for (int d = 2; d <= ThrowDice(s); ++d) highest = MaxOf(highest, s.Throw[d]);
  return highest;
}

inline int32_t LowestOf(const AppState& s) {
  int32_t lowest = s.Throw[1];
  for (int d = 2; d <= ThrowDice(s); ++d) lowest = MinOf(lowest, s.Throw[d]);
  return lowest;
}

// Visits every outcome of DiceCount dice (1..6) in lexicographic order (die 1 outermost, the last
// die changing fastest), keeping Throw and FaceCounts on the outcome visited. Afterwards the state
// is as nested loops leave it: every die on 6 and FaceCounts all 0.
template <typename Visit>
void ForEachOutcome(AppState& s, Visit visit) {
  const int n = ThrowDice(s);
  s.Throw.fill(0);
  s.FaceCounts.fill(0);
  for (int d = 1; d <= n; ++d) s.Throw[d] = 1;
  s.FaceCounts[1] = n;
  for (;;) {
    visit();
    int d = n;
    while (d >= 1 && s.Throw[d] == FaceCount) {
      --s.FaceCounts[FaceCount];
      s.Throw[d] = 1;
      ++s.FaceCounts[1];
      --d;
    }
    if (d == 0) break;
    --s.FaceCounts[s.Throw[d]];
    ++s.Throw[d];
    ++s.FaceCounts[s.Throw[d]];
  }
  for (int d = 1; d <= n; ++d) s.Throw[d] = FaceCount;
  s.FaceCounts.fill(0);
}

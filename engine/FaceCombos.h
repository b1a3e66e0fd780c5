// The face-count combinations of up to six dice: the ways a throw can fall when the order of the
// dice is ignored, what each of them decides, and how adding one die leads from one to the next.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/PatternTable.h"

// Combinations of six dice on six faces: 11 choose 5.
inline constexpr int MaxCombos = 462;

// One combination of faces, with everything the criterion tests compute from a throw.
struct FaceCombo {
  FaceCountArray counts{};  // dice showing face 1..6
  FaceCountArray sorted{};  // counts in descending order
  int32_t sum = 0;
  int32_t variation = 0;  // faces shown
  int32_t highest = 0;
  int32_t lowest = 0;
  int32_t outcomes = 0;  // ordered throws with these counts
};

struct FaceComboTables {
  // combos[k]: every combination of k dice (k = 0..6); a combination's index is its rank.
  std::array<std::vector<FaceCombo>, MaxDice + 1> combos;
  // addDie[k][r][f]: the rank among combinations of k + 1 dice of combination r of k dice with one
  // more die on face f (1..6).
  std::array<std::vector<std::array<uint16_t, FaceCount + 1>>, MaxDice> addDie;
  // Ranks of the combinations with every die on 1 and every die on 6.
  std::array<int, MaxDice + 1> allOnes{};
  std::array<int, MaxDice + 1> allSixes{};
};

// The tables, built on first use.
const FaceComboTables& FaceCombos();

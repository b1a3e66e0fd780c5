// The pip generator of the simulation.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/RandomPips.h"

TEST(RandomPips, FirstTwelvePipsOfEveryRun) {
  const std::vector<int> expected = {1, 1, 6, 2, 2, 5, 2, 1, 3, 3, 1, 3};
  // The second pass, on a fresh AppState, repeats the pips only if the generator keeps no state
  // elsewhere.
  for (int run = 0; run < 2; ++run) {
    AppState s;
    std::vector<int> pips;
    for (int i = 0; i < 12; ++i) pips.push_back(DrawPip(s));
    EXPECT_EQ(pips, expected);
  }
}

TEST(RandomPips, StateIsALinearCongruentialSequence) {
  AppState s;
  DrawPip(s);
  EXPECT_EQ(s.RandomState, 1u);
  DrawPip(s);
  EXPECT_EQ(s.RandomState, 134775814u);
  s.RandomState = 0xFFFFFFFFu;
  // Each step is state * 134775813 + 1 modulo 2^32; 0xFFFFFFFF counts as -1, so it gives
  // -134775812, which wraps to 4160191484.
  EXPECT_EQ(DrawPip(s), 6);
  EXPECT_EQ(s.RandomState, 4160191484u);
}

TEST(RandomPips, EveryFaceComesUpAboutEquallyOften) {
  AppState s;
  std::array<int, 7> counts{};
  for (int i = 0; i < 60000; ++i) {
    const int pip = DrawPip(s);
    ASSERT_GE(pip, 1);
    ASSERT_LE(pip, 6);
    ++counts[pip];
  }
  // The standard deviation of a fair count is about 91.
  for (int face = 1; face <= 6; ++face) EXPECT_NEAR(counts[face], 10000, 500) << face;
}

// What the simulation tests share: the state a one-event report leaves, and the throws the
// generator gives, drawn apart from the simulation.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Patterns.h"
#include "engine/RandomPips.h"
#include "engine/Simulation.h"
#include "tests/TestEvents.h"

// A freshly started program's state after a one-event report on dice dice.
struct OneEventRun {
  OneEventRun(int dice, const EventTexts& e, bool combined = false) {
    s.EventMode = EventModes::OneEvent;
    s.DiceCount = dice;
    s.Examples.OneEvent = &examples;
    s.WorkingEvent = MakeEvent(e);
    ParsePattern(s);
    s.EventCount = 4321;  // what the report counted
    s.CombinedEvent = combined;
  }
  // A run of the count as typed, which must be accepted.
  SimulationRun Run(const std::string& countText) {
    EXPECT_EQ(ReadThrowCount(s, countText), ThrowCountCheck::Accepted);
    return SimulateThrows(s);
  }
  AppState s;
  VectorExampleList examples;
};

using Throw = std::array<int, MaxDice + 1>;

// The generator's state after draws more pips from state.
inline uint32_t StateAfter(uint32_t state, int draws) {
  AppState pips;
  pips.RandomState = state;
  for (int i = 0; i < draws; ++i) DrawPip(pips);
  return pips.RandomState;
}

// The next count throws the generator gives from state, drawn apart from the simulation.
inline std::vector<Throw> NextThrows(uint32_t state, int dice, int count) {
  AppState pips;
  pips.RandomState = state;
  std::vector<Throw> throws(static_cast<size_t>(count));
  for (Throw& t : throws) {
    for (int d = 1; d <= dice; ++d) t[d] = DrawPip(pips);
  }
  return throws;
}

// The pips of a throw as the examples list writes them.
inline std::string ThrowDigits(const Throw& t, int dice) {
  std::string text;
  for (int d = 1; d <= dice; ++d) text += static_cast<char>('0' + t[d]);
  return text;
}

// How many of throws hold.
inline int CountWhere(const std::vector<Throw>& throws, const std::function<bool(const Throw&)>& holds) {
  return static_cast<int>(std::count_if(throws.begin(), throws.end(), holds));
}

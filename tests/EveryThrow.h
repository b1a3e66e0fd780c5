// The direct count the enumerations are checked against: every ordered throw of the dice, one after
// the other, each tested as the throw checker tests one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/AppState.h"
#include "engine/Enumeration.h"

// Whether event occurs in the throw of s, the event loaded on its own as the throw checker loads it.
inline bool ThrowMeets(AppState& s, const EventSpec& event) {
  s.RetryFlag = false;
  LoadEvent(s, event);
  CountFaces(s);
  s.CriterionHits.fill(false);
  RunCriterionTests(s);
  return AllGivenCriteriaHit(s);
}

// Every ordered throw of dice dice, one after the other in s.Throw.
inline void ForEveryThrow(int dice, const std::function<void(AppState&)>& visit) {
  AppState s;
  s.BinomialTable = {};
  s.DiceCount = dice;
  std::vector<int32_t> pips(static_cast<size_t>(dice), 1);
  for (;;) {
    for (int d = 1; d <= dice; ++d) s.Throw[d] = pips[static_cast<size_t>(d - 1)];
    visit(s);
    int d = dice - 1;
    while (d >= 0 && pips[static_cast<size_t>(d)] == FaceCount) pips[static_cast<size_t>(d--)] = 1;
    if (d < 0) break;
    ++pips[static_cast<size_t>(d)];
  }
}

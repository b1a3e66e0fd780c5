// States that the reports leave in AppState, made by hand for the tests and benchmarks of the
// windows and charts that read them.
#pragma once

#include <string>

#include "engine/AppState.h"
#include "engine/Patterns.h"
#include "engine/ValueLists.h"

// What the one-event report leaves for two dice and the lower die 3: 7 of 36 outcomes.
inline void LowerDieThreeReported(AppState& s) {
  s.EventMode = 1;
  s.DiceCount = 2;
  s.WorkingEvent.MinText = std::string("3");  // moved in: GCC 12 warns falsely on a literal
  ParseEventLists(s.WorkingEvent);
  ParsePattern(s);
  s.OutcomeCount = 36;
  s.EventCount = 7;
  s.Probability = 7.0 / 36;
}

// Two events on two dice, A: the pip sum 7, B: the lower die 3, with their lists read; the
// probabilities of a report are left to the caller.
inline void SumSevenAndLowerDieThree(AppState& s) {
  s.EventMode = 2;
  s.DiceCount = 2;
  s.EventA.SumText = std::string("7");
  s.EventB.MinText = std::string("3");
  ParseEventLists(s.EventA);
  ParseEventLists(s.EventB);
}

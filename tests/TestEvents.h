// Events and reported states for the tests and benchmarks: an event stated as the texts of the
// event dialog's fields, and states that the reports leave in AppState, made by hand for the
// windows and charts that read them.
#pragma once

#include <string>

#include "engine/AppState.h"
#include "engine/Patterns.h"
#include "engine/ValueLists.h"

// The six texts of an event in the order of the dialogs; a blank one is not given.
struct EventTexts {
  std::string pattern{}, sum{}, variation{}, width{}, max{}, min{};
};

// The event with these texts, its value lists not read, as the event dialogs store it.
inline EventSpec EventOf(const EventTexts& e) {
  return EventWithTexts({e.pattern, e.sum, e.variation, e.width, e.max, e.min});
}

// The event with its texts set and its value lists read, as the reports hand it on.
inline EventSpec MakeEvent(const EventTexts& e) {
  EventSpec event = EventOf(e);
  ParseEventLists(event);
  return event;
}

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

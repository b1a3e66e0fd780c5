// Events and reported states for the tests and benchmarks: an event stated as the texts of the
// event dialog's fields, and states that the reports leave in AppState, made by hand for the
// windows and charts that read them.
#pragma once

#include <iterator>
#include <random>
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
  s.EventMode = EventModes::OneEvent;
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
  s.EventMode = EventModes::TwoEvents;
  s.DiceCount = 2;
  s.EventA.SumText = std::string("7");
  s.EventB.MinText = std::string("3");
  ParseEventLists(s.EventA);
  ParseEventLists(s.EventB);
}

// The same two events as their report leaves them: 6, 7 and 2 of the 36 outcomes.
inline void SumSevenAndLowerDieThreeReported(AppState& s) {
  SumSevenAndLowerDieThree(s);
  s.OutcomeCount = 36;
  s.ProbabilityA = 6.0 / 36;
  s.ProbabilityB = s.Probability = 7.0 / 36;
  s.ProbabilityAB = 2.0 / 36;
  s.FractionTextA = "6/36";
  s.FractionTextB = "7/36";
  s.FractionTextAB = "     2/36";
}

// Random events as a lesson may state them, good and bad texts alike: the value lists and pip
// patterns of the enumeration tests, drawn from the generator given.
class RandomEvents {
 public:
  explicit RandomEvents(std::mt19937& random) : random(random) {}

  // True one time in `in`.
  bool Chance(int in) { return std::uniform_int_distribution<int>(1, in)(random) == 1; }
  int Number(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
  template <typename Pool>
  auto Pick(const Pool& pool) {
    return pool[std::uniform_int_distribution<size_t>(0, std::size(pool) - 1)(random)];
  }

  // A pip pattern: a known one half the time, else up to twelve characters of digits, letters,
  // "-" and "/".
  std::string Pattern() {
    static const char* const whole[] = {"",     " ",  "aabb0/ab-66", "6-5",   "abcdefg",
                                        "-1/2", "1/", "1-",          "a6-bb", "1",
                                        "a",    "0",  "-6",          "aab",   "-2-3-a0-bb"};
    if (Chance(2)) return std::string(Pick(whole));
    std::string text;
    const std::string alphabet = "0123456abcd-/";
    for (int k = Number(1, 12); k > 0; --k) text += alphabet[static_cast<size_t>(Number(0, 12))];
    return text;
  }

  // A value-list text: a known one half the time, else a range of two numbers 0..36.
  std::string Values() {
    static const char* const whole[] = {"",     " ",     "7",   "2..4", "..10", "15..25",
                                        "5..3", "1,3,5", "3..", "x",    "0"};
    if (Chance(2)) return std::string(Pick(whole));
    return std::to_string(Number(0, 36)) + ".." + std::to_string(Number(0, 36));
  }

  // An event with each criterion given half the time, its value lists read.
  EventSpec Event() {
    EventSpec e;
    for (std::string* text : {&e.SumText, &e.VariationText, &e.WidthText, &e.MaxText, &e.MinText}) {
      if (Chance(2)) *text = Values();
    }
    if (Chance(2)) e.PatternText = Pattern();
    ParseEventLists(e);
    return e;
  }

 private:
  std::mt19937& random;
};

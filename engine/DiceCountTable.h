// One event for every number of dice from 1 to 6: its ordered outcomes among all outcomes where its
// criteria can be read for that many dice. A pip pattern fits only the counts whose dice are enough
// for each of its groups; the value lists read alike for every count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AppState.h"

// The event of a one-event report, with the dice it was reported for.
struct DiceCountRequest {
  int32_t dice = 0;
  EventSpec event;
};

// The event on one number of dice.
struct DiceCountRow {
  int32_t dice = 0;
  bool fits = true;   // its criteria can be read for this many dice
  std::string error;  // why not: the pattern's message
  int32_t count = 0;  // ordered outcomes of the event
  int32_t outcomes = 0;
};

// A row for each number of dice 1..6, the event read apart from AppState for each.
std::vector<DiceCountRow> CountForEveryDiceCount(const EventSpec& event);

// The lines of the window "1 til 6 terninger": one event's probability for every number of dice
// from 1 to 6 where its criteria can be read, and which numbers were left out and why.
#pragma once

#include <string>
#include <vector>

#include "engine/AppState.h"
#include "engine/DiceCountTable.h"

// The head of the rows, and one row: the dice, the outcomes of the event, all outcomes, and the
// probability as the report writes it; the report's own number of dice is marked.
inline constexpr const char* DiceCountColumnHeads = " Terninger   Gunstige   Udfald i alt   Sandsynlighed";
std::string DiceCountRowLine(const DiceCountRow& row, int32_t reportedDice);

// The sentence that says which numbers of dice were left out and why, or that none were.
LineList LeftOutLines(const EventSpec& event, const std::vector<DiceCountRow>& rows);

// The window's report of rows, made for request.
LineList DiceCountReportLines(const DiceCountRequest& request, const std::vector<DiceCountRow>& rows);

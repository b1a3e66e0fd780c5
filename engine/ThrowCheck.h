// The throw checkers' test of one typed throw against an event, against A or B, and against both.
#pragma once

#include <string>
#include <string_view>

#include "engine/AppState.h"

// The answers appended to a tested throw.
inline constexpr std::string_view AnswerYes = " Ja";
inline constexpr std::string_view AnswerNo = " Nej";

// Tests the throw text against WorkingEvent as the last report left it and returns the text with
// " Ja" or " Nej" appended. QuietMode is set for the time of the test, so HitCounters, EventCount
// and the examples lists stay as they were. A text that is not exactly DiceCount pip digits "1" to
// "6" is no throw: it is returned unchanged and nothing is tested.
std::string TestThrow(AppState& s, std::string_view text);

// Loads event (EventA or EventB) into WorkingEvent, parsing its pattern, then TestThrow. A text
// that is no throw is returned unchanged without loading anything.
std::string TestThrowOfEvent(AppState& s, const EventSpec& event, std::string_view text);

// The answer of the A*B column: " Nej" when A does not occur (B is then not tested), otherwise
// B's answer.
std::string TestThrowOfBoth(AppState& s, std::string_view text);

// Criterion value lists: texts such as "3,5..7,10.." read into a ValueList.
#pragma once

#include <string_view>

#include "engine/AppState.h"

// Overwrites every field of list from text. Never fails as a call: an unreadable text gives a
// list with Valid false.
void ParseValueList(std::string_view text, ValueList& list);

// Parses the five value lists of event, given or not, in the order sum, variation, width, max, min.
void ParseEventLists(EventSpec& event);

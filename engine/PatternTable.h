// The pattern test on a pattern table held apart from AppState, for enumerations that keep two.
#pragma once

#include <array>

#include "engine/AppState.h"

using PatternGroupArray = std::array<PatternGroup, MaxPatternGroups + 1>;
using SlashArray = std::array<bool, MaxPatternGroups + 1>;

// TestPattern on the given table instead of the one in s; writes the same fields of s.
void TestPatternTable(AppState& s, const PatternGroupArray& groups, const SlashArray& slashAfter,
                      int32_t groupCount);

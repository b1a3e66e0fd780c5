// The pattern test on a pattern table held apart from AppState, and on face counts alone.
#pragma once

#include <array>
#include <cstdint>

#include "engine/AppState.h"

using PatternGroupArray = std::array<PatternGroup, MaxPatternGroups + 1>;
using SlashArray = std::array<bool, MaxPatternGroups + 1>;
using FaceCountArray = std::array<int32_t, FaceCount + 1>;

// TestPattern on the given table instead of the one in s; writes the same fields of s.
void TestPatternTable(AppState& s, const PatternGroupArray& groups, const SlashArray& slashAfter,
                      int32_t groupCount);

// Whether a throw with faceCounts (slots 1..6) matches the table; sortedCounts are the same
// counts in descending order. The result of TestPattern, without touching any state.
bool PatternMatches(const PatternGroupArray& groups, const SlashArray& slashAfter, int32_t groupCount,
                    const FaceCountArray& faceCounts, const FaceCountArray& sortedCounts);

// The pattern test on a pattern table held apart from AppState, and on face counts alone.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/AppState.h"

using PatternGroupArray = std::array<PatternGroup, MaxPatternGroups + 1>;
using SlashArray = std::array<bool, MaxPatternGroups + 1>;
using FaceCountArray = std::array<int32_t, FaceCount + 1>;

// Where a parse of a pip pattern writes: the table, the error flag and the message. A parse that
// begins with retry set ends after its first step, as ParsePattern does after an earlier error.
struct PatternParse {
  PatternGroupArray& groups;
  SlashArray& slashAfter;
  int32_t& groupCount;
  bool& retry;
  std::string& error;
};

// A pattern table of its own, apart from AppState, for work that must leave the state alone.
struct OwnPatternTable {
  PatternGroupArray groups{};
  SlashArray slashAfter{};
  int32_t groupCount = 0;
  bool retry = false;
  std::string error;

  PatternParse Parse() { return {groups, slashAfter, groupCount, retry, error}; }
};

// ParsePattern of text for dice dice into p, apart from AppState (ParsePattern also clears
// CancelFlag).
void ParsePatternText(const std::string& text, int32_t dice, PatternParse p);

// TestPattern on the given table instead of the one in s; writes the same fields of s.
void TestPatternTable(AppState& s, const PatternGroupArray& groups, const SlashArray& slashAfter,
                      int32_t groupCount);

// Whether a throw with faceCounts (slots 1..6) matches the table; sortedCounts are the same
// counts in descending order. The result of TestPattern, without touching any state.
bool PatternMatches(const PatternGroupArray& groups, const SlashArray& slashAfter, int32_t groupCount,
                    const FaceCountArray& faceCounts, const FaceCountArray& sortedCounts);

// Pip pattern expressions: parsing PatternText of WorkingEvent into the pattern table, and testing a throw.
#pragma once

#include "engine/AppState.h"

// Parses s.WorkingEvent.PatternText into s.PatternGroups, s.SlashAfter and s.GroupCount.
// Clears CancelFlag; on an error sets ErrorText and RetryFlag and leaves GroupCount 0.
void ParsePattern(AppState& s);

// Tests the current throw (FaceCounts, SortedCounts) against the pattern table and sets the
// pattern slot of CriterionHits.
void TestPattern(AppState& s);

// Sorts s.SortBuffer slots lo..hi into descending order.
void SortDescending(AppState& s, int lo, int hi);

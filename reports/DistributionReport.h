// The distribution window's table, line by line, from the last ComputeDistribution.
#pragma once

#include "engine/AppState.h"

// The table of the last computation: title and dice count, a row per value that occurs with its
// fraction and the cumulative fraction, then mean, variance and standard deviation. No lines
// before the first computation.
LineList BuildDistributionTable(const AppState& s);
// The line of the table's first row: after a blank line, the title, a blank line, the column
// heads and a blank line.
inline constexpr int DistributionFirstRowLine = 5;

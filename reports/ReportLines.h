// The lines that printing and the clipboard copy take: the heading block and the print list.
#pragma once

#include <string_view>

#include "engine/AppState.h"

// The heading and a line of one blank when the heading is given; no line otherwise.
LineList HeadingBlock(std::string_view heading);

// Rebuilds PrintLines: the heading block, then AltResultLines when PrintSource is set, else
// ResultLines.
void BuildPrintLines(AppState& state, std::string_view heading);

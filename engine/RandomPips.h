// The pseudo-random pip generator of the simulation.
#pragma once

#include "engine/AppState.h"

// Advances RandomState and returns the pip 1..6 it gives. RandomState starts at 0 and is never
// seeded, so every run of the program draws the same pips.
int DrawPip(AppState& s);

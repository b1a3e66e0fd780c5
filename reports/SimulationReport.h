// The simulation window's report: the block a run appends, and the block of a run while it plays.
#pragma once

#include <string_view>

#include "engine/AppState.h"
#include "engine/Simulation.h"

// The block of a finished run: the count as typed (countText), then the count of the event
// (labelled as a combined event when combined) or of A, B and A*B, each with its 90% confidence
// interval. No lines for a refused run.
LineList SimulationBlock(const SimulationRun& run, std::string_view countText, bool combined);

// The block of a run while it plays: the throws made of the run's throws, and each count so far.
// No lines for a refused run.
LineList PlayingBlock(const SimulationSteps& steps, bool combined);

// Throws the dice SimThrowCount times (SimulateThrows) and returns the run's block, for the one
// event as CombinedEvent names it.
LineList RunSimulation(AppState& s, std::string_view countText);

// The engine in one include: AppState and every computation on it.
#pragma once

#include "engine/AppState.h"
#include "engine/Binomial.h"
#include "engine/Distribution.h"
#include "engine/Enumeration.h"
#include "engine/Fractions.h"
#include "engine/NumberFormat.h"
#include "engine/Patterns.h"
#include "engine/RandomPips.h"
#include "engine/Simulation.h"
#include "engine/ThrowCheck.h"
#include "engine/ValueLists.h"
#include "engine/Waiting.h"

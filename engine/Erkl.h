// The engine in one include: AppState and every computation on it.
#pragma once

#include "engine/AppState.h"
#include "engine/Enumeration.h"
#include "engine/Fractions.h"
#include "engine/NumberFormat.h"
#include "engine/Patterns.h"
#include "engine/ValueLists.h"

// The reports of the two throw checkers, built from AppState, the examples lists and the texts of
// the throw fields, without a window.
#pragma once

#include <string>
#include <vector>

#include "engine/AppState.h"

// The texts of a column of throw fields, top to bottom.
using FieldTexts = std::vector<std::string>;

// Fills ResultLines with the one-event checker's report: the dice count, the event's pip pattern
// (the pattern criterion only), the examples and every given field text in field order.
void BuildCheckerReport(AppState& s, const ExampleList& examples, const FieldTexts& fields);

// Fills ResultLines with the two-event checker's report: the dice count, the pip patterns of A
// and B, then for A and for B its examples and its given field texts. Event B's line stands twice;
// the A*B column is not reported.
void BuildTwoEventCheckerReport(AppState& s, const ExampleList& examplesA, const ExampleList& examplesB,
                                const FieldTexts& fieldsA, const FieldTexts& fieldsB);

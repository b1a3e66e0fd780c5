// The lines of the outcome window: what was counted, every combination of pips that counts with
// the ordered outcomes it stands for and the running total, group by group, and the totals that tie
// the list to the report's lines.
#pragma once

#include "engine/AppState.h"
#include "engine/OutcomeList.h"

// The column heads of the rows and one row: the pips, the orders they can fall in and the running
// total, each count right-aligned under its head.
inline constexpr int OutcomeCountWidth = 13;
inline constexpr const char* OutcomeColumnHeads = "   Kombination    Rækkefølger  Løbende sum";
std::string OutcomeRowLine(const OutcomeRow& row);

// The title of a group: "Alle kombinationer", "Form aab" (the shape as a pip pattern),
// "Øjentalsum 10" (the criterion's name and the value), or "A og B", "A men ikke B", "B men ikke A",
// "Hverken A eller B".
std::string OutcomeGroupTitle(const OutcomeGroup& group);

// The line that heads a group: its title, its combinations and its subtotal.
std::string OutcomeGroupLine(const OutcomeGroup& group);

// label + " c/N= c'/N'  ( d )" as the report writes a probability; "c/N = 0" and "N/N = 1" for the
// impossible and the certain event, so the count always stands over the outcomes.
std::string OutcomeTotalLine(std::string_view label, int32_t count, int32_t outcomes);

// The event's criteria as the reports write them, a line each after prefix (" A:"), or a line that
// says no criterion is given.
void AddCriteria(LineList& lines, const EventSpec& event, std::string_view prefix);

// The window's report of listing, made for request.
LineList OutcomeReportLines(const OutcomeRequest& request, const OutcomeListing& listing);

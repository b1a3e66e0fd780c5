// The one-event report: the probability line and the report's lines built from AppState.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/AppState.h"
#include "reports/CriterionNames.h"

// The label of the one-event report's probability lines.
inline constexpr std::string_view OneEventProbabilityLabel = "      Sandsynlighed:";

// label + " 0" when count is 0, label + " 1" when count is outcomes, otherwise
// label + " c/N= c'/N'  ( d )" with the reduced fraction only when it reduces.
std::string ProbabilityLine(std::string_view label, int32_t count, int32_t outcomes);

// Parses the event of s.WorkingEvent, enumerates every outcome and returns the report's lines.
// When the pip pattern cannot be read, RetryFlag is set, ErrorText holds the message and the
// report is a single blank line.
LineList OneEventReportLines(AppState& s);

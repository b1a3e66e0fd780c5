// The lines of the waiting-time windows, built from AppState without a window: the fractile
// reports, the request lines that answer a range or a percentage, and the print and clipboard
// assemblies.
#pragma once

#include <string>
#include <string_view>

#include "engine/AppState.h"
#include "engine/ChartData.h"

// The separators between the percentage and the range of a fractile row.
inline constexpr std::string_view OneEventFractileSeparator = " %        ";
inline constexpr std::string_view TwoEventFractileSeparator = " %   ";

inline constexpr std::string_view NeverOccursText = " Hændelsen indtræffer ikke i nogen forsøg. ";
inline constexpr std::string_view AlwaysOccursText = " Hændelsen indtræffer i alle forsøg. ";

// The section heads of the two-event window's print and clipboard text.
inline constexpr std::string_view SectionHeadA = " Hændelse A";
inline constexpr std::string_view SectionHeadB = " Hændelse B";
inline constexpr std::string_view SectionHeadAB = " Hændelse A*B";

enum class WaitingRequestKind { Range, Percent };

// Answers the range in WaitInput (AnswerRangeRequest) with its line in WaitLine: the probability in
// percent, then the range as read after 42 blanks (one event), or after three blanks and marked
// " *" (two events). A refused range leaves WaitLine and sets CancelFlag.
void RangeToPercentLine(AppState& s);

// Answers the percentage in WaitInput (AnswerPercentRequest) with its line in WaitLine: the
// percentage, the left range and, for one event, the middle range from column 38; for two events the
// percentage is marked "*". A refused percentage leaves WaitLine and sets CancelFlag.
void PercentToRangeLine(AppState& s);

// The report of one event: its lines, whether its fields take requests (0 < p < 1), and the
// message to show after the lines, empty when there is none.
struct WaitingReport {
  LineList lines;
  bool takesRequests = false;
  std::string message;
};

// The one-event report for p = Probability over EventCount/OutcomeCount: the probability line
// with the unreduced fraction, the fractile rows with the moments from column 41; sets WaitLimit.
WaitingReport OneEventWaitingReport(AppState& s);

// One column of the two-event report for probability p and its fraction text: Probability := p,
// the probability line, the fractile rows and the moments below them; sets WaitLimit.
WaitingReport TwoEventWaitingColumn(AppState& s, double p, std::string_view fractionText);

// What a request adds to its report: the table heading while it is pending (then no longer
// pending), and WaitLine. A refused request adds nothing and has its message instead. spoken is
// WaitLine as a screen reader is told it, each number named by its column ("50 %: venstreområde
// 1 .. 4, midterområde 2 .. 7").
struct WaitingAnswer {
  LineList lines;
  LineList spoken;
  std::string message;
};

// Answers WaitInput in the one-event window, with the probability and WaitLimit it has set.
WaitingAnswer OneEventWaitingRequest(AppState& s, WaitingRequestKind kind, bool& tableHeaderPending);

// Answers WaitInput in a column of the two-event window: Probability := p and WaitLimit := its
// limit first, so an open range ends at the column's own limit.
WaitingAnswer TwoEventWaitingRequest(AppState& s, double p, WaitingRequestKind kind,
                                     bool& tableHeaderPending);

// The throws the request just accepted names, for marking in the chart: its range, or the ranges
// of its percentage that the request line shows.
std::vector<ThrowMark> WaitingRequestMarks(const AppState& s, WaitingRequestKind kind);

// What the one-event window prints (AltResultLines) and copies.
LineList OneEventAltResultLines(const LineList& report);
LineList OneEventClipboardLines(std::string_view heading, const LineList& report);

// What the two-event window prints (AltResultLines) and copies: the three sections under their heads.
LineList TwoEventAltResultLines(const LineList& a, const LineList& b, const LineList& ab);
LineList TwoEventClipboardLines(std::string_view heading, const LineList& a, const LineList& b,
                                const LineList& ab);

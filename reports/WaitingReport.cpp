// The lines of the waiting-time windows.
#include "reports/WaitingReport.h"

#include <algorithm>

#include "engine/Fractions.h"
#include "engine/NumberFormat.h"
#include "engine/Waiting.h"
#include "reports/ReportLines.h"

namespace {

// Where the moment texts start beside the fractile rows of the one-event report.
constexpr int MomentColumn = 41;
// Caps the blanks before a moment text, so a fractile row shorter than 28 characters has its
// moment start left of MomentColumn instead of being filled up to it.
constexpr int MaxMomentPad = 12;

const LineList OneEventTableHeading = {
    " ", " ", " Procentværdi    Venstreområde    Midterområde    Indtastet område", " "};
const LineList TwoEventTableHeading = {" ", " ", " Procent       Talområde", " "};

// Left and Low share a field of 12 characters: with Left 4 and Low 2 the two digits leave 10
// blanks between them, so Low ends in the same column whatever the number of digits. For two
// events the middle range is dropped.
std::string PercentLine(bool twoEvents, const PercentRanges& ranges) {
  std::string line = Fixed(100.0 * ranges.Fraction, 8, 2);
  if (twoEvents) return line + " %*  " + Int(1, 5) + " .. " + Plain(ranges.Left);
  const std::string leftEnd = Plain(ranges.Left);
  const std::string lowEnd = Plain(ranges.Low);
  const int pad = 12 - static_cast<int>(leftEnd.size() + lowEnd.size());
  line += " %      " + Int(1, 5) + " .. " + leftEnd;
  // A pad of zero or less must not reach the cast, where a negative number would become a huge
  // size.
  if (pad > 0) line.append(static_cast<size_t>(pad), ' ');
  return line + lowEnd + " .. " + Plain(ranges.High);
}

// The line of a range request: its probability in percent under the table's first heading and the
// range under the last.
std::string RangeRequestLine(bool twoEvents, const RangeAnswer& answer) {
  std::string line = Fixed(100.0 * answer.Probability, 8, 2) + " %";
  line += twoEvents ? std::string(3, ' ') : std::string(42, ' ');
  line += Int(answer.Range.Lo, 5) + " .. " + Plain(answer.Range.Hi);
  if (twoEvents) line += " *";
  return line;
}

// The request lines as a screen reader is told them: each number with the name of its column,
// which the line shows by its place under the heading.
std::string SpokenPercent(double fraction) { return Fixed(100.0 * fraction, 0, 2) + " %"; }

// Built from the numbers rather than from WaitLine, since the padding and the "*" there carry
// meaning only to the eye.
std::string SpokenRangeRequest(bool twoEvents, const RangeAnswer& answer) {
  const std::string range = Plain(answer.Range.Lo) + " .. " + Plain(answer.Range.Hi);
  return std::string(twoEvents ? "Talområde " : "Indtastet område ") + range + ": " +
         SpokenPercent(answer.Probability);
}

std::string SpokenPercentRequest(bool twoEvents, const PercentRanges& ranges) {
  const std::string left = "1 .. " + Plain(ranges.Left);
  if (twoEvents) return SpokenPercent(ranges.Fraction) + ": talområde " + left;
  return SpokenPercent(ranges.Fraction) + ": venstreområde " + left + ", midterområde " + Plain(ranges.Low) +
         " .. " + Plain(ranges.High);
}

// The probability line, the blank after it, and whether the event can be waited for. An event
// that never or always occurs gets its message, and no table.
WaitingReport ReportHead(double p, std::string_view fraction) {
  WaitingReport report;
  report.lines = {" ", " Sandsynlighed: p = " + std::string(fraction) + " = " + ProbabilityText(p), " "};
  // Not a number fails every comparison, so it gives false here, passes both tests below and ends
  // in the last branch.
  report.takesRequests = p > 0.0 && p < 1.0;
  if (p <= 0.0) {
    report.message = NeverOccursText;
  } else if (p >= 1.0) {
    report.message = AlwaysOccursText;
  } else if (!report.takesRequests) {
    report.message = NeverOccursText;  // not a number: nothing to wait for
  }
  return report;
}

// Shared by both windows. The layout of the line follows EventMode while the heading comes from
// the caller, so the two must belong to the same window.
WaitingAnswer Answer(AppState& s, WaitingRequestKind kind, bool& tableHeaderPending,
                     const LineList& heading) {
  const bool twoEvents = s.EventMode == EventModes::TwoEvents;
  std::string spoken;
  if (kind == WaitingRequestKind::Range) {
    if (const auto answer = AnswerRangeRequest(s)) {
      s.WaitLine = RangeRequestLine(twoEvents, *answer);
      spoken = SpokenRangeRequest(twoEvents, *answer);
    }
  } else if (const auto ranges = AnswerPercentRequest(s)) {
    s.WaitLine = PercentLine(twoEvents, *ranges);
    spoken = SpokenPercentRequest(twoEvents, *ranges);
  }
  WaitingAnswer answer;
  // WaitLine still holds the line of an earlier request after a refusal, so returning here keeps
  // that old line out of the report.
  if (s.CancelFlag) {
    // A non-zero RangeStatus selects the specific text in ErrorText; otherwise the general input
    // message is used.
    answer.message = s.RangeStatus != 0 ? s.ErrorText : std::string(InputErrorText);
    return answer;
  }
  // Reached by accepted requests only: a refused first request leaves the heading pending for the
  // next one that succeeds.
  if (tableHeaderPending) {
    answer.lines = heading;
    tableHeaderPending = false;
  }
  // Comes after the heading, whose assignment replaces whatever lines holds.
  answer.lines.push_back(s.WaitLine);
  answer.spoken = {spoken};
  return answer;
}

// more must be another list than lines, because a vector cannot insert a range of its own
// elements.
void Append(LineList& lines, const LineList& more) { lines.insert(lines.end(), more.begin(), more.end()); }

}  // namespace

void RangeToPercentLine(AppState& s) {
  const auto answer = AnswerRangeRequest(s);
  if (answer) s.WaitLine = RangeRequestLine(s.EventMode == EventModes::TwoEvents, *answer);
}

void PercentToRangeLine(AppState& s) {
  const auto ranges = AnswerPercentRequest(s);
  if (ranges) s.WaitLine = PercentLine(s.EventMode == EventModes::TwoEvents, *ranges);
}

WaitingReport OneEventWaitingReport(AppState& s) {
  const double p = s.Probability;
  WaitingReport report = ReportHead(p, Plain(s.EventCount) + "/" + Plain(s.OutcomeCount));
  // An event that never or always occurs leaves the moment texts and WaitLimit in s as they were.
  if (!report.takesRequests) return report;

  report.lines.push_back("    Fraktil          Talområde");
  // Has to run before the rows are built, as the pointers below read the texts it leaves in s.
  ComputeWaitingMoments(s);
  const std::string* moments[] = {&s.MeanText, &s.VarianceText, &s.StdDevText};
  for (int i = 1; i <= 9; ++i) {
    std::string row = BuildFractileRow(s, i, OneEventFractileSeparator);
    // Rows 4, 5 and 6 carry the mean, the variance and the standard deviation, taken from
    // moments[0] to moments[2].
    if (i >= 4 && i <= 6) {
      // A row of 30 characters gets 10 blanks, so its moment starts in column 41; a row of 20
      // would need 20 but gets 12. A row of 40 or more gets none.
      const int pad = std::min(MomentColumn - 1 - static_cast<int>(row.size()), MaxMomentPad);
      if (pad > 0) row.append(static_cast<size_t>(pad), ' ');
      row += *moments[i - 4];
    }
    report.lines.push_back(row);
  }
  s.WaitLimit = WaitLimitFor(p);
  return report;
}

// Each column overwrites Probability, the moment texts and WaitLimit in s, so after several
// columns s describes the last one built.
WaitingReport TwoEventWaitingColumn(AppState& s, double p, std::string_view fractionText) {
  s.Probability = p;
  WaitingReport report = ReportHead(p, fractionText);
  if (!report.takesRequests) return report;

  report.lines.push_back("    Fraktil     Talområde");
  ComputeWaitingMoments(s);
  for (int i = 1; i <= 9; ++i) report.lines.push_back(BuildFractileRow(s, i, TwoEventFractileSeparator));
  report.lines.push_back(" ");
  // Copies the texts, so the next column can compute its own moments into the same fields.
  Append(report.lines, {s.MeanText, s.VarianceText, s.StdDevText});
  s.WaitLimit = WaitLimitFor(p);
  return report;
}

WaitingAnswer OneEventWaitingRequest(AppState& s, WaitingRequestKind kind, bool& tableHeaderPending) {
  return Answer(s, kind, tableHeaderPending, OneEventTableHeading);
}

WaitingAnswer TwoEventWaitingRequest(AppState& s, double p, WaitingRequestKind kind,
                                     bool& tableHeaderPending) {
  // The columns share one Probability, so the column that is asked sets its own again before the
  // request is answered.
  s.Probability = p;
  // For a p outside the open range from 0 to 1, WaitLimit keeps its former value.
  if (p > 0.0 && p < 1.0) s.WaitLimit = WaitLimitFor(p);
  return Answer(s, kind, tableHeaderPending, TwoEventTableHeading);
}

std::vector<ThrowMark> WaitingRequestMarks(const AppState& s, WaitingRequestKind kind) {
  return kind == WaitingRequestKind::Range ? RangeRequestMarks(s) : PercentRequestMarks(s);
}

LineList OneEventAltResultLines(const LineList& report) {
  LineList lines = {" "};
  Append(lines, report);
  return lines;
}

LineList OneEventClipboardLines(std::string_view heading, const LineList& report) {
  LineList lines = {" "};
  Append(lines, HeadingBlock(heading));
  Append(lines, report);
  return lines;
}

// Takes the finished columns and computes nothing, so the text agrees with what the reports held
// when they were built.
LineList TwoEventAltResultLines(const LineList& a, const LineList& b, const LineList& ab) {
  LineList lines = {std::string(SectionHeadA), " "};
  Append(lines, a);
  Append(lines, {" ", std::string(SectionHeadB), " "});
  Append(lines, b);
  Append(lines, {" ", std::string(SectionHeadAB), " "});
  Append(lines, ab);
  return lines;
}

LineList TwoEventClipboardLines(std::string_view heading, const LineList& a, const LineList& b,
                                const LineList& ab) {
  LineList lines = {" "};
  Append(lines, HeadingBlock(heading));
  lines.push_back(" ");
  // Built from the print text, so a change to the sections there changes the copied text too.
  Append(lines, TwoEventAltResultLines(a, b, ab));
  return lines;
}

// The heading block and the print list.
#include "reports/ReportLines.h"

// Puts together the print list kept in the state: the heading block first, then one of two result
// lists, replacing what it held before.
LineList HeadingBlock(std::string_view heading) {
  if (!IsGiven(heading)) return {};
  return {std::string(heading), " "};
}

void BuildPrintLines(AppState& state, std::string_view heading) {
  const LineList& report = state.PrintSource ? state.AltResultLines : state.ResultLines;
  LineList lines = HeadingBlock(heading);
  lines.insert(lines.end(), report.begin(), report.end());
  state.PrintLines = std::move(lines);
}

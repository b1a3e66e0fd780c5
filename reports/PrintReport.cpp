// Printing a report through a ReportPrinter.
#include "reports/PrintReport.h"

#include <algorithm>
#include <cstdint>

#include "reports/ReportLines.h"

namespace {

// A slot whose index lies outside the list stays empty, also when the layout was computed for
// another list.
void PrintPage(const LineList& lines, const PageLayout& layout, int32_t page, ReportPrinter& printer) {
  const int64_t lineCount = std::min<int64_t>(layout.LineCount, static_cast<int64_t>(lines.size()));
  for (int32_t slot = 0; slot < layout.LinesPerPage; ++slot) {
    const int64_t index = LineIndexOf(layout, page, slot);
    if (index < 0 || index >= lineCount) continue;
    const int64_t y = int64_t{layout.TopMargin} + int64_t{slot} * layout.LineHeight;
    printer.TextOut(layout.LeftMargin, static_cast<int32_t>(std::min<int64_t>(y, INT32_MAX)),
                    lines[static_cast<size_t>(index)]);
  }
}

}  // namespace

PageLayout ComputePageLayout(const AppState& state, ReportPrinter& printer) {
  return ComputePageLayout(printer.PixelsPerInch(), printer.PageHeight(), printer.TextHeight("Wg"),
                           static_cast<int32_t>(state.PrintLines.size()));
}

PrintOutcome PrintReport(AppState& state, std::string_view heading, ReportPrinter& printer) {
  BuildPrintLines(state, heading);
  const PageLayout layout = ComputePageLayout(state, printer);

  PrintChoice choice;
  if (!printer.RunDialog(1, ToPagePreset(layout), layout.PageCount, choice)) return PrintOutcome::Cancelled;
  return PrintPages(state, printer, choice);
}

PrintOutcome PrintPages(const AppState& state, ReportPrinter& printer, const PrintChoice& choice) {
  // Laid out only now, so that a printer chosen in a print dialog decides resolution and page height.
  const PageLayout layout = ComputePageLayout(state, printer);
  const PageRange range = ChoosePages(layout, choice.PageRange, choice.FromPage, choice.ToPage);

  if (!printer.BeginDoc()) return PrintOutcome::Failed;
  for (int32_t page = range.First; page <= range.Last; ++page) {
    PrintPage(state.PrintLines, layout, page, printer);
    if (page < range.Last) printer.NewPage();
  }
  return printer.EndDoc() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

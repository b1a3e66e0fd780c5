// Printing a report through a ReportPrinter.
#include "output/PrintReport.h"

#include "output/ReportLines.h"

namespace {

// Prints in two stages that each compute the layout: PrintReport builds PrintLines and needs page
// counts to preset the dialog, and PrintPages measures again and draws the chosen pages between
// BeginDoc and EndDoc. PrintPages only reads the state, so PrintLines must be built before it is
// called directly.
void PrintPage(const LineList& lines, const PageLayout& layout, int32_t page, ReportPrinter& printer) {
  for (int32_t slot = 0; slot < layout.LinesPerPage; ++slot) {
    const int64_t index = LineIndexOf(layout, page, slot);
    // Skips slots outside the list: with 45 lines and 20 a page, page 3 covers indexes 40 to 59
    // but draws only 40 to 44.
    if (index < 0 || index >= layout.LineCount) continue;
    printer.TextOut(layout.LeftMargin, layout.TopMargin + slot * layout.LineHeight,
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
    // Called between pages only, so a range of three pages gets two calls and no blank sheet at
    // the end.
    if (page < range.Last) printer.NewPage();
  }
  return printer.EndDoc() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

// Printing a report: the print list, its pages and the chosen page range.
#pragma once

#include <string_view>

#include "engine/AppState.h"
#include "reports/PageLayout.h"
#include "reports/ReportPrinter.h"

// How a print ended.
enum class PrintOutcome { Cancelled, Printed, Failed };

// The layout of state.PrintLines on the printer as it is set up now.
PageLayout ComputePageLayout(const AppState& state, ReportPrinter& printer);

// Prints the pages of state.PrintLines that choice selects, laid out for the printer as it is set up
// now, as one print job. The printer, the print preview and PDF output all get their pages here.
PrintOutcome PrintPages(const AppState& state, ReportPrinter& printer, const PrintChoice& choice);

// Builds PrintLines from the heading and the report list, lets the user choose printer and pages
// in the print dialog and prints the chosen pages.
PrintOutcome PrintReport(AppState& state, std::string_view heading, ReportPrinter& printer);

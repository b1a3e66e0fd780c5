// The page arithmetic, the print list and the pages drawn through a recording printer.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "reports/PageLayout.h"
#include "reports/PrintReport.h"
#include "tests/reports/RecordingPrinter.h"

namespace {

// Each line's text is its own index, so a printed line shows which place in the list it came from:
// a count of 3 gives "0", "1", "2", and a count of 0 gives an empty list.
LineList NumberedLines(int count) {
  LineList lines;
  for (int i = 0; i < count; ++i) lines.push_back(std::to_string(i));
  return lines;
}

}  // namespace

// Feeds bare printer metrics to the page arithmetic, without a printer. In the worked example 6600
// pixels less two margins of 600 leave 5400, which at 100 a line is 54 lines a page.
TEST(PageLayoutTest, MarginsLinesAndPages) {
  struct Case {
    const char* name;
    int32_t ppi, pageHeight, lineHeight, lineCount;
    int32_t leftMargin, printableHeight, linesPerPage, pageCount, toPreset;
  };
  // The odd rows fix the limits: a page holds at least one line even when the font is too tall or
  // the printable height is negative, a line height of 0 counts as 1, and an empty list has 0
  // pages.
  const Case cases[] = {
      {"worked example, 109 lines", 600, 6600, 100, 109, 300, 5400, 54, 3, 2},
      {"worked example, 110 lines", 600, 6600, 100, 110, 300, 5400, 54, 3, 3},
      {"empty list", 600, 6600, 100, 0, 300, 5400, 54, 0, 0},
      {"empty list, one line a page", 600, 6600, 5400, 0, 300, 5400, 1, 0, 0},
      {"one line", 600, 6600, 100, 1, 300, 5400, 54, 1, 0},
      {"LinesPerPage + 1 lines", 600, 6600, 100, 55, 300, 5400, 54, 2, 1},
      {"four full pages", 600, 6600, 100, 216, 300, 5400, 54, 4, 4},
      {"font taller than the page", 600, 6600, 6000, 3, 300, 5400, 1, 3, 2},
      {"page shorter than its margins", 600, 1000, 100, 3, 300, -200, 1, 3, 2},
      {"font without height", 600, 6600, 0, 3, 300, 5400, 5400, 1, 1},
      {"odd resolution", 599, 6600, 100, 109, 299, 5402, 54, 3, 2},
      // Metrics no printer has: the sums stay within 32 bits instead of overflowing.
      {"largest page and list", 600, INT32_MAX, 1, INT32_MAX, 300, INT32_MAX - 1200, INT32_MAX - 1200, 2, 2},
      {"negative resolution", INT32_MIN, 6600, 100, 3, INT32_MIN / 2, INT32_MAX, INT32_MAX / 100, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PageLayout layout = ComputePageLayout(c.ppi, c.pageHeight, c.lineHeight, c.lineCount);
    // The left margin is half the resolution rounded down, so 599 gives 299.
    EXPECT_EQ(layout.LeftMargin, c.leftMargin);
    EXPECT_EQ(layout.TopMargin, c.ppi);
    EXPECT_EQ(layout.BottomMargin, c.ppi);
    EXPECT_EQ(layout.PrintableHeight, c.printableHeight);
    EXPECT_EQ(layout.LinesPerPage, c.linesPerPage);
    EXPECT_EQ(layout.LineCount, c.lineCount);
    EXPECT_EQ(layout.PageCount, c.pageCount);
    // The preset falls one short of the page count when the last page would hold a single line:
    // 109 lines make 3 pages but preset 2, while 110 lines give 3 for both.
    EXPECT_EQ(ToPagePreset(layout), c.toPreset);
  }
}

// Without a page range the typed pages are ignored and the whole list is chosen. With one, only
// the last page is cut to the page count: 3 to 9 of 4 becomes 3 to 4, while 6 to 9 becomes 6 to 4,
// an empty range because First is above Last.
TEST(PageLayoutTest, ChoosePages) {
  struct Case {
    const char* name;
    int32_t lineCount;
    bool pageRange;
    int32_t fromPage, toPage;
    int32_t first, last;
  };
  const Case cases[] = {
      {"all pages", 109, false, 2, 2, 1, 3},
      {"pages 2 to 2", 109, true, 2, 2, 2, 2},
      {"pages 3 to 9 of 4", 216, true, 3, 9, 3, 4},
      {"first page after the last", 216, true, 6, 9, 6, 4},
      {"all pages of an empty list", 0, false, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PageRange range =
        ChoosePages(ComputePageLayout(600, 6600, 100, c.lineCount), c.pageRange, c.fromPage, c.toPage);
    EXPECT_EQ(range.First, c.first);
    EXPECT_EQ(range.Last, c.last);
  }
}

TEST(PrintReportTest, PrintList) {
  struct Case {
    const char* name;
    std::string heading;
    bool printSource;
    LineList expected;
  };
  const Case cases[] = {
      {"no heading", "", false, {" a", " b"}},
      {"a single blank is no heading", " ", false, {" a", " b"}},
      {"two blanks are a heading", "  ", false, {"  ", " ", " a", " b"}},
      {"heading", "Klasse 3b, Ærø", false, {"Klasse 3b, Ærø", " ", " a", " b"}},
      {"waiting-time report", "H", true, {"H", " ", " w"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppState state;
    state.ResultLines = {" a", " b"};
    state.AltResultLines = {" w"};
    // Stale content shows that a new print replaces the list instead of adding to it.
    state.PrintLines = {"left from the last print"};
    state.PrintSource = c.printSource;
    RecordingPrinter printer;

    PrintReport(state, c.heading, printer);

    LineList printed;
    for (const RecordingPrinter::Line& line : printer.lines) printed.push_back(line.text);
    EXPECT_EQ(printed, c.expected);
    // The list sent to the printer is also the one left in the state.
    EXPECT_EQ(state.PrintLines, c.expected);
  }
}

TEST(PrintReportTest, Pages) {
  struct Case {
    const char* name;
    int lineCount;
    bool pageRange;
    int32_t fromPage, toPage;
    // These are the values the dialog is opened with, worked out from the whole list before the
    // user's answer is known.
    int32_t presetTo, largest;
    int firstLine;  // index of the first line printed
    int linesPrinted;
    int newPages;
  };
  // 54 lines a page.
  const Case cases[] = {
      {"worked example, pages 2 to 2", 109, true, 2, 2, 2, 3, 54, 54, 0},
      {"LinesPerPage + 1 lines, all pages", 55, false, 0, 0, 1, 2, 0, 55, 1},
      {"pages 3 to 9 of a 4-page list", 216, true, 3, 9, 4, 4, 108, 108, 1},
      {"first page after the last", 216, true, 6, 9, 4, 4, 0, 0, 0},
      {"empty list, all pages", 0, false, 0, 0, 0, 0, 0, 0, 0},
      {"one line, all pages", 1, false, 0, 0, 0, 1, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppState state;
    state.ResultLines = NumberedLines(c.lineCount);
    RecordingPrinter printer;
    printer.answer = {c.pageRange, c.fromPage, c.toPage};

    // The empty heading adds no lines, so a line's index in ResultLines is also its index in the
    // printed list. A range that selects nothing still counts as Printed, with a job begun and
    // ended.
    EXPECT_EQ(PrintReport(state, "", printer), PrintOutcome::Printed);

    EXPECT_EQ(printer.presetFrom, 1);
    EXPECT_EQ(printer.presetTo, c.presetTo);
    EXPECT_EQ(printer.presetLargest, c.largest);
    EXPECT_EQ(printer.begun, 1);
    EXPECT_EQ(printer.ended, 1);
    // Beginning the job opens the first page, so NewPage is called one time fewer than there are
    // pages printed: 55 lines on two pages need one call.
    EXPECT_EQ(printer.newPages, c.newPages);
    ASSERT_EQ(static_cast<int>(printer.lines.size()), c.linesPrinted);
    const int firstPage = c.firstLine / 54;
    for (size_t k = 0; k < printer.lines.size(); ++k) {
      const int index = c.firstLine + static_cast<int>(k);
      const RecordingPrinter::Line& line = printer.lines[k];
      EXPECT_EQ(line.text, std::to_string(index));
      EXPECT_EQ(line.page, index / 54 - firstPage);
      EXPECT_EQ(line.x, 300);
      EXPECT_EQ(line.y, 600 + (index % 54) * 100);
    }
  }
}

TEST(PrintReportTest, CancelStartsNoJob) {
  AppState state;
  state.ResultLines = NumberedLines(3);
  RecordingPrinter printer;
  printer.accept = false;

  EXPECT_EQ(PrintReport(state, "Overskrift", printer), PrintOutcome::Cancelled);

  EXPECT_EQ(printer.dialogRuns, 1);
  EXPECT_EQ(printer.begun, 0);
  EXPECT_EQ(printer.ended, 0);
  EXPECT_TRUE(printer.lines.empty());
  // The print list is filled in even when the dialog is cancelled.
  EXPECT_EQ(state.PrintLines, (LineList{"Overskrift", " ", "0", "1", "2"}));
}

TEST(PrintReportTest, PrinterChosenInTheDialogGovernsThePages) {
  AppState state;
  state.ResultLines = NumberedLines(109);
  RecordingPrinter printer;
  // The recording printer changes its height inside RunDialog, so the layout has to be computed
  // again after the dialog: (3600 - 1200) / 100 = 24 lines a page.
  printer.pageHeightAfterDialog = 3600;  // 24 lines a page

  PrintReport(state, "", printer);

  EXPECT_EQ(printer.presetLargest, 3);
  EXPECT_EQ(printer.newPages, 4);
  ASSERT_EQ(static_cast<int>(printer.lines.size()), 109);
  EXPECT_EQ(printer.lines[24].page, 1);
  EXPECT_EQ(printer.lines[24].y, 600);
}

TEST(PrintReportTest, FailedJobIsReported) {
  AppState state;
  state.ResultLines = NumberedLines(3);
  RecordingPrinter printer;
  printer.beginFails = true;

  EXPECT_EQ(PrintReport(state, "", printer), PrintOutcome::Failed);
  EXPECT_TRUE(printer.lines.empty());
  // A job that could not begin must not be ended either.
  EXPECT_EQ(printer.ended, 0);
}

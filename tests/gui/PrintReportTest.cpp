// The page arithmetic, the print list and the pages drawn through a recording printer.
#include <QTest>

#include "RecordingPrinter.h"
#include "reports/PageLayout.h"
#include "reports/PrintReport.h"
#include "tests/gui/WindowTestMain.h"

namespace {

// Checks the page arithmetic and the print run in two layers. The table tests call
// ComputePageLayout, ToPagePreset and ChoosePages directly, while the others pass an AppState
// through PrintReport to a RecordingPrinter and compare what it recorded. The recorder's default
// metrics (600 pixels per inch, page height 6600, line height 100) give 54 lines a page, and most
// expected figures rest on that. Each test builds its own state and printer, so their order does
// not matter. Numbered lines carry their index as text, which lets a printed line show where in
// the list it came from.
LineList NumberedLines(int count) {
  LineList lines;
  for (int i = 0; i < count; ++i) lines.push_back(std::to_string(i));
  return lines;
}

}  // namespace

// Qt Test runs the slot named after a test plus _data first and then the test once for each row,
// so the two names must change together.
class PrintReportTest : public QObject {
  Q_OBJECT

 private slots:
  void pageLayout_data();
  void pageLayout();
  void choosePages_data();
  void choosePages();
  void printList_data();
  void printList();
  void pages_data();
  void pages();
  void cancelStartsNoJob();
  void printerChosenInTheDialogGovernsThePages();
  void failedJobIsReported();
};

void PrintReportTest::pageLayout_data() {
  QTest::addColumn<int>("ppi");
  QTest::addColumn<int>("pageHeight");
  QTest::addColumn<int>("lineHeight");
  QTest::addColumn<int>("lineCount");
  QTest::addColumn<int>("leftMargin");
  QTest::addColumn<int>("printableHeight");
  QTest::addColumn<int>("linesPerPage");
  QTest::addColumn<int>("pageCount");
  QTest::addColumn<int>("toPreset");

  // Printable height is 6600 - 2 * 600 = 5400, which holds 54 lines of 100, and 109 lines need
  // three pages. The third page would hold a single line (109 = 2 * 54 + 1), and in that case the
  // preset is one less than the page count; with 110 lines it is 3 again.
  QTest::newRow("worked example, 109 lines") << 600 << 6600 << 100 << 109 << 300 << 5400 << 54 << 3 << 2;
  QTest::newRow("worked example, 110 lines") << 600 << 6600 << 100 << 110 << 300 << 5400 << 54 << 3 << 3;
  QTest::newRow("empty list") << 600 << 6600 << 100 << 0 << 300 << 5400 << 54 << 0 << 0;
  // With no lines and one line a page the preset must still be 0, not a negative page number.
  QTest::newRow("empty list, one line a page") << 600 << 6600 << 5400 << 0 << 300 << 5400 << 1 << 0 << 0;
  QTest::newRow("one line") << 600 << 6600 << 100 << 1 << 300 << 5400 << 54 << 1 << 0;
  QTest::newRow("LinesPerPage + 1 lines") << 600 << 6600 << 100 << 55 << 300 << 5400 << 54 << 2 << 1;
  QTest::newRow("four full pages") << 600 << 6600 << 100 << 216 << 300 << 5400 << 54 << 4 << 4;
  // 5400 / 6000 is 0 in whole numbers, yet a page must take at least one line, or the page count
  // would divide by zero.
  QTest::newRow("font taller than the page") << 600 << 6600 << 6000 << 3 << 300 << 5400 << 1 << 3 << 2;
  // The printable height stays negative (1000 - 1200 = -200); just the lines per page are raised
  // to 1.
  QTest::newRow("page shorter than its margins") << 600 << 1000 << 100 << 3 << 300 << -200 << 1 << 3 << 2;
  // A line height of 0 counts as 1, giving 5400 lines a page.
  QTest::newRow("font without height") << 600 << 6600 << 0 << 3 << 300 << 5400 << 5400 << 1 << 1;
  // Half of 599 is cut down to 299, and 6600 - 2 * 599 = 5402 still gives 54 lines.
  QTest::newRow("odd resolution") << 599 << 6600 << 100 << 109 << 299 << 5402 << 54 << 3 << 2;
  // Metrics no printer has: the sums stay within 32 bits instead of overflowing.
  QTest::newRow("largest page and list")
      << 600 << INT32_MAX << 1 << INT32_MAX << 300 << INT32_MAX - 1200 << INT32_MAX - 1200 << 2 << 2;
  // 6600 - 2 * INT32_MIN lies above INT32_MAX, so the expected printable height is held at
  // INT32_MAX.
  QTest::newRow("negative resolution")
      << INT32_MIN << 6600 << 100 << 3 << INT32_MIN / 2 << INT32_MAX << INT32_MAX / 100 << 1 << 1;
}

void PrintReportTest::pageLayout() {
  QFETCH(int, ppi);
  QFETCH(int, pageHeight);
  QFETCH(int, lineHeight);
  QFETCH(int, lineCount);
  const PageLayout layout = ComputePageLayout(ppi, pageHeight, lineHeight, lineCount);
  QTEST(layout.LeftMargin, "leftMargin");
  // Top and bottom margins are one inch, the left margin half an inch.
  QCOMPARE(layout.TopMargin, ppi);
  QCOMPARE(layout.BottomMargin, ppi);
  QTEST(layout.PrintableHeight, "printableHeight");
  QTEST(layout.LinesPerPage, "linesPerPage");
  QCOMPARE(layout.LineCount, lineCount);
  QTEST(layout.PageCount, "pageCount");
  QTEST(ToPagePreset(layout), "toPreset");
}

void PrintReportTest::choosePages_data() {
  QTest::addColumn<int>("lineCount");
  QTest::addColumn<bool>("pageRange");
  QTest::addColumn<int>("fromPage");
  QTest::addColumn<int>("toPage");
  QTest::addColumn<int>("first");
  QTest::addColumn<int>("last");

  // Without a page range the from and to values are ignored: 2 to 2 still yields all three pages.
  QTest::newRow("all pages") << 109 << false << 2 << 2 << 1 << 3;
  QTest::newRow("pages 2 to 2") << 109 << true << 2 << 2 << 2 << 2;
  QTest::newRow("pages 3 to 9 of 4") << 216 << true << 3 << 9 << 3 << 4;
  // The last page is cut to the page count but the first is left as given. A first page above the
  // last, here 6 to 4, means that no page is printed.
  QTest::newRow("first page after the last") << 216 << true << 6 << 9 << 6 << 4;
  QTest::newRow("all pages of an empty list") << 0 << false << 0 << 0 << 1 << 0;
}

void PrintReportTest::choosePages() {
  QFETCH(int, lineCount);
  QFETCH(bool, pageRange);
  QFETCH(int, fromPage);
  QFETCH(int, toPage);
  const PageRange range =
      ChoosePages(ComputePageLayout(600, 6600, 100, lineCount), pageRange, fromPage, toPage);
  QTEST(range.First, "first");
  QTEST(range.Last, "last");
}

void PrintReportTest::printList_data() {
  QTest::addColumn<QString>("heading");
  QTest::addColumn<bool>("printSource");
  QTest::addColumn<QStringList>("expected");

  QTest::newRow("no heading") << "" << false << QStringList{" a", " b"};
  // An empty heading and a single blank both count as none; any other heading is followed by a
  // line of one blank.
  QTest::newRow("a single blank is no heading") << " " << false << QStringList{" a", " b"};
  QTest::newRow("two blanks are a heading") << "  " << false << QStringList{"  ", " ", " a", " b"};
  QTest::newRow("heading") << "Klasse 3b, Ærø" << false << QStringList{"Klasse 3b, Ærø", " ", " a", " b"};
  QTest::newRow("waiting-time report") << "H" << true << QStringList{"H", " ", " w"};
}

void PrintReportTest::printList() {
  QFETCH(QString, heading);
  QFETCH(bool, printSource);
  AppState state;
  state.ResultLines = {" a", " b"};
  state.AltResultLines = {" w"};
  // Leftovers from an earlier print must be replaced, not added to.
  state.PrintLines = {"left from the last print"};
  state.PrintSource = printSource;
  RecordingPrinter printer;

  PrintReport(state, heading.toStdString(), printer);

  QStringList printed;
  for (const RecordingPrinter::Line& line : printer.lines) printed << QString::fromStdString(line.text);
  // The same expected list is held against the paper and against state.PrintLines, so the two
  // cannot drift apart.
  QTEST(printed, "expected");
  QStringList list;
  for (const std::string& line : state.PrintLines) list << QString::fromStdString(line);
  QTEST(list, "expected");
}

void PrintReportTest::pages_data() {
  QTest::addColumn<int>("lineCount");
  QTest::addColumn<bool>("pageRange");
  QTest::addColumn<int>("fromPage");
  QTest::addColumn<int>("toPage");
  QTest::addColumn<int>("presetTo");
  QTest::addColumn<int>("largest");
  QTest::addColumn<int>("firstLine");  // index of the first line printed
  QTest::addColumn<int>("linesPrinted");
  QTest::addColumn<int>("newPages");

  // 54 lines a page.
  QTest::newRow("worked example, pages 2 to 2") << 109 << true << 2 << 2 << 2 << 3 << 54 << 54 << 0;
  QTest::newRow("LinesPerPage + 1 lines, all pages") << 55 << false << 0 << 0 << 1 << 2 << 0 << 55 << 1;
  QTest::newRow("pages 3 to 9 of a 4-page list") << 216 << true << 3 << 9 << 4 << 4 << 108 << 108 << 1;
  QTest::newRow("first page after the last") << 216 << true << 6 << 9 << 4 << 4 << 0 << 0 << 0;
  QTest::newRow("empty list, all pages") << 0 << false << 0 << 0 << 0 << 0 << 0 << 0 << 0;
  QTest::newRow("one line, all pages") << 1 << false << 0 << 0 << 0 << 1 << 0 << 1 << 0;
}

// Compares the dialog presets, the job calls and the place of each printed line with the row.
void PrintReportTest::pages() {
  QFETCH(int, lineCount);
  QFETCH(bool, pageRange);
  QFETCH(int, fromPage);
  QFETCH(int, toPage);
  QFETCH(int, firstLine);
  AppState state;
  state.ResultLines = NumberedLines(lineCount);
  RecordingPrinter printer;
  printer.answer = {pageRange, fromPage, toPage};

  QCOMPARE(PrintReport(state, "", printer), PrintOutcome::Printed);

  QCOMPARE(printer.presetFrom, 1);
  QTEST(printer.presetTo, "presetTo");
  QTEST(printer.presetLargest, "largest");
  // A job is begun and ended once even when no line is printed, as with an empty list or a first
  // page after the last.
  QCOMPARE(printer.begun, 1);
  QCOMPARE(printer.ended, 1);
  QTEST(printer.newPages, "newPages");
  QTEST(int(printer.lines.size()), "linesPrinted");
  const int firstPage = firstLine / 54;
  for (size_t k = 0; k < printer.lines.size(); ++k) {
    const int index = firstLine + int(k);
    const RecordingPrinter::Line& line = printer.lines[k];
    QCOMPARE(line.text, std::to_string(index));
    QCOMPARE(line.page, index / 54 - firstPage);
    QCOMPARE(line.x, 300);
    // The height starts again at the top margin on each page; the 54th line is at 600 + 53 * 100 =
    // 5900 and ends at 6000, where the bottom margin begins.
    QCOMPARE(line.y, 600 + (index % 54) * 100);
  }
}

void PrintReportTest::cancelStartsNoJob() {
  AppState state;
  state.ResultLines = NumberedLines(3);
  RecordingPrinter printer;
  printer.accept = false;

  QCOMPARE(PrintReport(state, "Overskrift", printer), PrintOutcome::Cancelled);

  QCOMPARE(printer.dialogRuns, 1);
  QCOMPARE(printer.begun, 0);
  QCOMPARE(printer.ended, 0);
  QVERIFY(printer.lines.empty());
  // The print list is already built when the dialog is cancelled, heading included.
  QCOMPARE(state.PrintLines, (LineList{"Overskrift", " ", "0", "1", "2"}));
}

void PrintReportTest::printerChosenInTheDialogGovernsThePages() {
  AppState state;
  state.ResultLines = NumberedLines(109);
  RecordingPrinter printer;
  printer.pageHeightAfterDialog = 3600;  // 24 lines a page

  PrintReport(state, "", printer);

  QCOMPARE(printer.presetLargest, 3);
  QCOMPARE(printer.newPages, 4);
  QCOMPARE(int(printer.lines.size()), 109);
  QCOMPARE(printer.lines[24].page, 1);
  QCOMPARE(printer.lines[24].y, 600);
}

void PrintReportTest::failedJobIsReported() {
  AppState state;
  state.ResultLines = NumberedLines(3);
  RecordingPrinter printer;
  printer.beginFails = true;

  QCOMPARE(PrintReport(state, "", printer), PrintOutcome::Failed);
  QVERIFY(printer.lines.empty());
  // A job that did not begin must not be ended either.
  QCOMPARE(printer.ended, 0);
}

ZERBO_TEST_GUILESS_MAIN(PrintReportTest)
#include "PrintReportTest.moc"

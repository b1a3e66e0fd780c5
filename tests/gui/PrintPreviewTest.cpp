// The print preview: it shows the very pages a print to PDF makes of the same report, prints from
// itself through its own print dialog, and opens from the preview button of a report window.
#include <QAction>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>

#include "GuiTestSupport.h"
#include "PdfText.h"
#include "output/Overskr.h"
#include "output/QtReportPrinter.h"
#include "output/ReportOutput.h"
#include "result/Unit2.h"
#include "tests/gui/WindowTestMain.h"
#include "widgets/ReportMemo.h"

namespace {

QPrintPreviewWidget* PreviewWidget(QWidget* dialog) { return dialog->findChild<QPrintPreviewWidget*>(); }

// The pages as the preview shows them: each page of its scene drawn into a page of a PDF file the
// size of the paper, read back as text.
QList<QStringList> PreviewedPages(QWidget* dialog, const QString& pdf) {
  // The scene lists its items by stacking order, topmost first, which says nothing about page
  // numbers. Sorting by y and then x puts them in reading order, row by row.
  QGraphicsView* view = PreviewWidget(dialog)->findChild<QGraphicsView*>();
  QList<QGraphicsItem*> pages = view->scene()->items();
  std::sort(pages.begin(), pages.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
    return std::pair(a->pos().y(), a->pos().x()) < std::pair(b->pos().y(), b->pos().x());
  });
  // The pages are in printer pixels; the preview scales them to a screen of 96 pixels an inch,
  // where its page pictures keep their size, and so does this.
  const QPrinter* printer = static_cast<QPrintPreviewDialog*>(dialog)->printer();
  constexpr int screenDpi = 96;
  QPdfWriter writer(pdf);
  writer.setResolution(screenDpi);
  writer.setPageLayout(printer->pageLayout());
  // Has to follow setPageLayout, which brings the printer's margins along. With none, the painter
  // starts at the corner of the paper, as the page pictures do.
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter(&writer);
  // Turns printer pixels into screen pixels. At 1200 pixels an inch the factor is 96 / 1200 =
  // 0.08, so a point at 600 lands at 48, half an inch in both.
  painter.scale(double(screenDpi) / printer->resolution(), double(screenDpi) / printer->resolution());
  for (qsizetype i = 0; i < pages.size(); ++i) {
    // The writer begins with its first page open, so a new one is wanted only between pages;
    // otherwise the file would start with an empty page.
    if (i > 0) writer.newPage();
    QStyleOptionGraphicsItem option;
    // No view fills in the option here, so the whole page is named as the part to paint.
    option.exposedRect = pages[i]->boundingRect();
    // Whatever a page does to the painter's transform or clipping is undone before the next page
    // is drawn.
    painter.save();
    pages[i]->paint(&painter, &option, nullptr);
    painter.restore();
  }
  // Finishes the PDF file, which must be complete before pdftotext reads it.
  painter.end();
  return PdfPages(pdf);
}

// The preview's own print command, which opens Qt's print dialog over the preview.
QAction* PrintAction(QWidget* dialog) {
  // Looked up in Qt's own translation, so the action is found whichever language is installed.
  // Without a match the result is null.
  const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
  for (QAction* action : dialog->findChildren<QAction*>())
    if (action->text() == print) return action;
  return nullptr;
}

// Recognises the dialog by its type, since Qt's preview makes it and it does not carry the name
// PrintDialog1 that the report's own dialog has.
void WhenPrintDialog(std::function<void(QPrintDialog*)> answer) {
  WhenModalWindow(
      "QPrintDialog", [](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; },
      [answer](QWidget* w) { answer(static_cast<QPrintDialog*>(w)); });
}

// Each line carries its number, so a lost, repeated or swapped line shows up when pages are
// compared. A count of zero gives an empty report.
LineList NumberedLines(int count) {
  LineList lines;
  for (int i = 0; i < count; ++i) lines.push_back(" Linje " + std::to_string(i));
  return lines;
}

}  // namespace

// Compares what the preview shows with what a print of the same report puts on paper, both as text
// read back from PDF files. PrintedPages makes the reference by accepting the report's print
// dialog, and Preview opens the preview and draws its pages into a second file. Both work on the
// same state and the same output printer, so a range mode set by one is seen by the other. The
// last test does the same through the buttons of a running program, which brings its own state and
// printer.
class PrintPreviewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init();
  void cleanup() {
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
  }
  void previewShowsThePagesAPrintMakes_data();
  void previewShowsThePagesAPrintMakes();
  void previewShowsEveryPageAndKeepsTheRangeMode();
  void printingFromThePreviewPrintsTheChosenPages();
  void previewButtonOfTheResultWindow();

 private:
  QTemporaryDir dir;
  QString pdf;
  AppState state;
  std::unique_ptr<TOverskrif> heading;
  std::unique_ptr<ReportOutput> output;

  int LinesPerPage();
  QList<QStringList> PrintedPages(std::function<void(QPrintDialog*)> answer);
  // Opens the preview and reads its pages; answer, when given, then acts on it, else it is closed.
  QList<QStringList> Preview(int* pageCount, std::function<void(QWidget*)> answer = {});
};

void PrintPreviewTest::init() {
  ModalMissed() = false;
  pdf = dir.filePath(QString("%1.pdf").arg(QTest::currentTestFunction()));
  state = AppState();
  output = std::make_unique<ReportOutput>(state, nullptr);
  heading = std::make_unique<TOverskrif>(*output);
  output->Printer().setOutputFormat(QPrinter::PdfFormat);
  output->Printer().setOutputFileName(pdf);
}

// Measured with the output's own printer and font, so the tests can ask for full pages without
// knowing the paper size.
int PrintPreviewTest::LinesPerPage() {
  QtReportPrinter device(output->Printer(), output->PrintFont(), nullptr);
  return ComputePageLayout(state, device).LinesPerPage;
}

QList<QStringList> PrintPreviewTest::PrintedPages(std::function<void(QPrintDialog*)> answer) {
  WhenModal("PrintDialog1", [answer](QWidget* w) { answer(static_cast<QPrintDialog*>(w)); });
  // A cancelled or failed print gives no pages, so it shows up as a wrong page count in the
  // caller.
  if (output->PrintReport() != PrintOutcome::Printed) return {};
  return PdfPages(pdf);
}

// The handler runs inside PreviewReport, so the locals it captures by reference are still alive.
// If it never runs, pageCount keeps the caller's value and the result is empty.
QList<QStringList> PrintPreviewTest::Preview(int* pageCount, std::function<void(QWidget*)> answer) {
  QList<QStringList> pages;
  WhenModal("PreviewDialog", [&](QWidget* w) {
    *pageCount = PreviewWidget(w)->pageCount();
    // A file of its own, so the printed PDF stays as it was for the comparison.
    pages = PreviewedPages(w, dir.filePath("preview.pdf"));
    if (answer) {
      // The answer must lead to the preview being closed, because PreviewReport returns only then.
      answer(w);
    } else {
      w->close();
    }
  });
  output->PreviewReport();
  return pages;
}

void PrintPreviewTest::previewShowsThePagesAPrintMakes_data() {
  QTest::addColumn<QString>("headingText");
  QTest::addColumn<int>("fullPages");
  QTest::addColumn<int>("moreLines");
  QTest::addColumn<int>("pages");

  // The total is fullPages full pages plus moreLines lines, heading included. An empty report
  // still makes one page, and a single line beyond a full page makes a second.
  QTest::newRow("empty report") << "" << 0 << 0 << 1;
  QTest::newRow("one line") << "" << 0 << 1 << 1;
  QTest::newRow("heading and a short report") << "Klasse 3b, Ærø" << 0 << 5 << 1;
  QTest::newRow("one page and one line") << "" << 1 << 1 << 2;
  QTest::newRow("heading and three pages") << "Klasse 3b" << 2 << 7 << 3;
}

void PrintPreviewTest::previewShowsThePagesAPrintMakes() {
  QFETCH(QString, headingText);
  QFETCH(int, fullPages);
  QFETCH(int, moreLines);
  if (!headingText.isEmpty()) {
    WhenModal("Overskrif", [headingText](QWidget* w) {
      auto* d = static_cast<TOverskrif*>(w);
      d->Edit1->setText(headingText);
      d->BitBtn1->click();
    });
    output->ShowHeadingDialog();
  }
  // A heading takes two lines, itself and the blank line below it. They are taken off the report
  // so that the total stays as the table says: in the last row, at 50 lines a page, 105 report
  // lines and 2 heading lines make 107.
  const int headingLines = headingText.isEmpty() ? 0 : 2;
  state.ResultLines = NumberedLines(fullPages * LinesPerPage() + moreLines - headingLines);

  const QList<QStringList> printed = PrintedPages([](QPrintDialog* d) { d->accept(); });
  int pageCount = 0;
  const QList<QStringList> previewed = Preview(&pageCount);

  QTEST(int(printed.size()), "pages");
  QCOMPARE(pageCount, printed.size());
  QCOMPARE(previewed, printed);
  // The page of an empty report has no text lines, so there is no last line to look at.
  if (moreLines > 0)
    QCOMPARE(previewed.last().last().trimmed(), QString::fromStdString(state.PrintLines.back()).trimmed());
}

// The preview shows every page even when the last print chose a range, and closing it leaves that
// range mode for the next print.
void PrintPreviewTest::previewShowsEveryPageAndKeepsTheRangeMode() {
  const int perPage = LinesPerPage();
  state.ResultLines = NumberedLines(2 * perPage + 3);
  // Printing page 2 alone leaves the printer in range mode, the state in which the preview must
  // still show all three pages.
  const QList<QStringList> second = PrintedPages([](QPrintDialog* d) {
    ChoosePages(d, 2, 2);
    d->accept();
  });
  QCOMPARE(second.size(), 1);

  int pageCount = 0;
  const QList<QStringList> previewed = Preview(&pageCount);
  QCOMPARE(pageCount, 3);
  QCOMPARE(previewed.size(), 3);
  // The second page shown is the only page printed, so index 1 is matched with index 0.
  QCOMPARE(previewed[1], second[0]);
  QCOMPARE(output->Printer().printRange(), QPrinter::PageRange);
}

void PrintPreviewTest::printingFromThePreviewPrintsTheChosenPages() {
  state.ResultLines = NumberedLines(2 * LinesPerPage() + 3);
  const QList<QStringList> second = PrintedPages([](QPrintDialog* d) {
    ChoosePages(d, 2, 2);
    d->accept();
  });
  // Removes the reference print, so the file read at the end can only come from the preview's own
  // print.
  QFile::remove(pdf);
  // Puts the mode back to all pages, so that the range mode found at the end was set by the print
  // dialog over the preview.
  output->Printer().setPrintRange(QPrinter::AllPages);

  int pageCount = 0;
  Preview(&pageCount, [](QWidget* preview) {
    // Armed before the action is triggered, since the print dialog opens at once when the trigger
    // runs.
    WhenPrintDialog([](QPrintDialog* d) {
      ChoosePages(d, 2, 2);
      d->accept();
    });
    // Triggering here directly would run the print dialog inside this handler. The timer lets the
    // handler return first. Once the print dialog is accepted, Qt prints and closes the preview,
    // which ends PreviewReport.
    QTimer::singleShot(0, PrintAction(preview), &QAction::trigger);
  });

  QCOMPARE(pageCount, 3);
  QCOMPARE(PdfPages(pdf), second);
  QCOMPARE(output->Printer().printRange(), QPrinter::PageRange);
}

void PrintPreviewTest::previewButtonOfTheResultWindow() {
  std::unique_ptr<Program> program = StartedProgram();
  TForm2* form2 = program->Form2();
  form2->show();
  const LineList report = {" Antal terninger: 2", " ", " Øjentalsum: 7",
                           "      Sandsynlighed: 6/36= 1/6  ( 0.167 )"};
  ShowLines(form2->Memo1, report);
  auto* button = Find<QToolButton>(form2, "PreviewButton");
  QVERIFY(button);
  QCOMPARE(button->toolTip(), QString("Vis udskrift"));
  // x() counts from the parent widget, so the positions below can be compared only when the
  // buttons share one.
  QCOMPARE(button->parentWidget(), form2->SpeedButton1->parentWidget());
  QVERIFY(button->x() > form2->SpeedButton1->x() && button->x() < form2->SpeedButton2->x());

  QPrinter& printer = program->Form1()->Output().Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  WhenModal("PrintDialog1", [](QWidget* d) { static_cast<QPrintDialog*>(d)->accept(); });
  QTest::mouseClick(form2->SpeedButton1, Qt::LeftButton);
  const QList<QStringList> printed = PdfPages(pdf);
  QCOMPARE(printed.size(), 1);
  // The first report line starts with a blank, so its A stands one column right of the margin: an
  // A in column 6 means a margin of 5.
  QCOMPARE(printed[0], OnPaper(report, printed[0][0].indexOf('A') - 1));

  // Empties what the print left behind, so the lines found after the preview must have been taken
  // from the memo again by the preview button.
  program->state.ResultLines.clear();
  program->state.PrintLines.clear();
  int pageCount = 0;
  QList<QStringList> previewed;
  QString title;
  WhenModal("PreviewDialog", [&](QWidget* w) {
    pageCount = PreviewWidget(w)->pageCount();
    previewed = PreviewedPages(w, dir.filePath("window-preview.pdf"));
    // Read while the preview is open, together with its pages, because it is closed right after.
    title = w->windowTitle();
    w->close();
  });
  QTest::mouseClick(button, Qt::LeftButton);

  QCOMPARE(program->state.PrintLines, report);
  QCOMPARE(pageCount, 1);
  // The same report through two buttons: the preview must show just what the print button put on
  // paper.
  QCOMPARE(previewed, printed);
  QVERIFY(title.endsWith(": Zerbo"));
}

ZERBO_TEST_MAIN(PrintPreviewTest)
#include "PrintPreviewTest.moc"

// Real prints through the platform's print dialog to a PDF file, read back with pdftotext.
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "GuiTestSupport.h"
#include "PdfText.h"
#include "output/Overskr.h"
#include "output/QtReportPrinter.h"
#include "output/ReportOutput.h"
#include "tests/gui/WindowTestMain.h"

// Prints reports to a PDF file and compares the text read back with the lines expected on paper.
// Print arms the answer to the print dialog and then runs PrintReport, which fills
// state.PrintLines and returns the outcome. PdfPages needs the pdftotext program; without it the
// page list is empty and the page count checks fail. The other tests cover a cancelled dialog and
// a job that cannot write its file.
class PrintPdfTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init();
  void cleanup() {
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
  }
  void printsHeadingBlankLineAndReport();
  void printsTheChosenPages();
  void cancelStartsNoJob();
  void failedJobShowsAMessage();

 private:
  // One folder serves all tests of the class and is deleted with the test object.
  QTemporaryDir dir;
  QString pdf;
  AppState state;
  std::unique_ptr<TOverskrif> heading;
  std::unique_ptr<ReportOutput> output;
  PrintOutcome Print(std::function<void(QPrintDialog*)> answer);
};

void PrintPdfTest::init() {
  ModalMissed() = false;
  // Named after the running test, so cancelStartsNoJob can check that its file is missing without
  // finding the print of another test.
  pdf = dir.filePath(QString("print-%1.pdf").arg(QTest::currentTestFunction()));
  state = AppState();
  output = std::make_unique<ReportOutput>(state, nullptr);
  heading = std::make_unique<TOverskrif>(*output);
  output->Printer().setOutputFormat(QPrinter::PdfFormat);
  output->Printer().setOutputFileName(pdf);
}

// The answer has to accept or reject the dialog, since PrintReport goes on only after that.
PrintOutcome PrintPdfTest::Print(std::function<void(QPrintDialog*)> answer) {
  WhenModal("PrintDialog1", [answer](QWidget* w) { answer(static_cast<QPrintDialog*>(w)); });
  return output->PrintReport();
}

void PrintPdfTest::printsHeadingBlankLineAndReport() {
  WhenModal("Overskrif", [](QWidget* w) {
    auto* d = static_cast<TOverskrif*>(w);
    d->Edit1->setText("Klasse 3b, Ærø");
    d->BitBtn1->click();
  });
  output->ShowHeadingDialog();
  state.ResultLines = {" Øjentalsum: 7", " ", " P = 6/36 = 1/6 = 0.1667", " Bredde:  2..5   Max: 6"};

  QCOMPARE(Print([](QPrintDialog* d) { d->accept(); }), PrintOutcome::Printed);

  const QList<QStringList> pages = PdfPages(pdf);
  QCOMPARE(pages.size(), 1);
  QVERIFY(!pages[0].isEmpty());
  // The margin is measured on the page itself: the heading starts in the first column, so the
  // column of its K is the margin. A missing K would give -1, which the next check also catches.
  const int margin = pages[0][0].indexOf('K');
  QVERIFY(margin > 0);
  QCOMPARE(pages[0], OnPaper({"Klasse 3b, Ærø", " ", " Øjentalsum: 7", " ", " P = 6/36 = 1/6 = 0.1667",
                              " Bredde:  2..5   Max: 6"},
                             margin));
}

void PrintPdfTest::printsTheChosenPages() {
  QtReportPrinter device(output->Printer(), output->PrintFont(), nullptr);
  // Asked of the same printer and font the print will use, so the test holds for any paper size.
  const int perPage = ComputePageLayout(state, device).LinesPerPage;
  // Three pages, the last with three lines. With 50 lines a page this makes 103 lines, and page 2
  // holds "Linje 50" to "Linje 99".
  for (int i = 0; i < 2 * perPage + 3; ++i) state.ResultLines.push_back("Linje " + std::to_string(i));

  QCOMPARE(Print([](QPrintDialog* d) {
             ChoosePages(d, 2, 2);
             d->accept();
           }),
           PrintOutcome::Printed);

  const QList<QStringList> pages = PdfPages(pdf);
  QCOMPARE(pages.size(), 1);
  // PrintLines holds the whole report even when one page is printed, so the second page is cut out
  // of it by index.
  const LineList second(state.PrintLines.begin() + perPage, state.PrintLines.begin() + 2 * perPage);
  const int margin = pages[0][0].indexOf('L');
  QCOMPARE(pages[0], OnPaper(second, margin));

  // The range mode chosen stays for the next print.
  bool rangeKept = false;
  // Opened only to read which range button is set, then rejected, so nothing more is printed.
  Print([&](QPrintDialog* d) {
    rangeKept = d->findChild<QRadioButton*>("printRange")->isChecked();
    d->reject();
  });
  QVERIFY(rangeKept);
}

void PrintPdfTest::cancelStartsNoJob() {
  state.ResultLines = {" a"};
  QCOMPARE(Print([](QPrintDialog* d) { d->reject(); }), PrintOutcome::Cancelled);
  QVERIFY(!QFile::exists(pdf));
  // The print lines are built although the dialog was cancelled; only the job is left out.
  QCOMPARE(state.PrintLines, LineList{" a"});
}

void PrintPdfTest::failedJobShowsAMessage() {
  // The folders in this path are never made, so the PDF file cannot be opened and the job fails.
  output->Printer().setOutputFileName(dir.filePath("missing/folder/print.pdf"));
  state.ResultLines = {" a"};
  QString caption, text;
  WhenModal("PrintDialog1", [&](QWidget* d) {
    // Armed before the accept, because the message comes up while PrintReport is still running.
    AnswerMessage(&caption, &text);
    static_cast<QPrintDialog*>(d)->accept();
  });
  QCOMPARE(output->PrintReport(), PrintOutcome::Failed);
  QCOMPARE(caption, QString("Ups "));
  QCOMPARE(text, QString(" Udskrivningen mislykkedes "));
}

ZERBO_TEST_MAIN(PrintPdfTest)
#include "PrintPdfTest.moc"

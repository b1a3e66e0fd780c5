// The result window's print, heading and copy buttons, end to end through the running program.
#include <QClipboard>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "PdfText.h"
#include "output/Overskr.h"
#include "output/ReportOutput.h"
#include "result/Unit2.h"
#include "tests/gui/WindowTestMain.h"
#include "widgets/ReportMemo.h"

namespace {

// The report itself starts with a blank line, so below a heading two blank lines follow each
// other.
const LineList Report = {" ", " Antal terninger: 2", " ", " Øjentalsum: 7",
                         "      Sandsynlighed: 6/36= 1/6  ( 0.167 )"};

}  // namespace

// Drives the result window with mouse clicks: SpeedButton1 prints, SpeedButton2 asks for the
// heading and SpeedButton3 copies. Each test starts a new program and puts Report in the memo, so
// no heading carries over. Modal dialogs are answered by handlers armed before the click, as the
// click returns only after the dialog has closed. Results are read from the clipboard, the PDF
// file and program->state.
class ResultWindowOutputTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  // Points to a window taken from program, so init fetches it again for each program it starts.
  TForm2* form2 = nullptr;
  QTemporaryDir dir;

  // The heading button, answered by typing text and pressing Enter twice.
  void GiveHeading(const QString& text) {
    WhenModal("Overskrif", [text](QWidget* w) {
      auto* d = static_cast<TOverskrif*>(w);
      QVERIFY(QTest::qWaitForWindowActive(d));
      QTest::keyClicks(d->Edit1, text);
      QTest::keyClick(d->Edit1, Qt::Key_Return);
      // The first Enter moved the focus away from Edit1, so this one goes to the widget that holds
      // it now, the OK button.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::mouseClick(form2->SpeedButton2, Qt::LeftButton);
  }

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() {
    ModalMissed() = false;
    program = StartedProgram();
    form2 = program->Form2();
    form2->show();
    ShowLines(form2->Memo1, Report);
  }
  void cleanup() {
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
    program.reset();
  }

  // The dialog exists from the start but stays hidden, and the heading is empty until the user
  // gives one.
  void headingDialogIsCreatedAtStart() {
    QVERIFY(program->Overskrif());
    QCOMPARE(program->Overskrif()->objectName(), QString("Overskrif"));
    QVERIFY(!program->Overskrif()->isVisible());
    QCOMPARE(program->Form1()->Output().Heading(), "");
  }

  void copyButtonPutsHeadingAndReportOnTheClipboard() {
    QTest::mouseClick(form2->SpeedButton3, Qt::LeftButton);
    // Without a heading the text begins with the blank line of Report itself; with one, the
    // heading and its own blank line come before that.
    QCOMPARE(
        QGuiApplication::clipboard()->text(),
        QString(" \n Antal terninger: 2\n \n Øjentalsum: 7\n      Sandsynlighed: 6/36= 1/6  ( 0.167 )\n"));

    GiveHeading("Klasse 3b");
    QTest::mouseClick(form2->SpeedButton3, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("Klasse 3b\n \n \n Antal terninger: 2\n \n Øjentalsum: 7\n"
                     "      Sandsynlighed: 6/36= 1/6  ( 0.167 )\n"));
    // The heading went to the clipboard only; the result lines are still those of the memo.
    QCOMPARE(program->state.ResultLines, Report);
  }

  void printButtonPrintsHeadingAndReport() {
    const QString pdf = dir.filePath("result.pdf");
    // The print button uses this same printer, so setting the format and file here sends its job
    // to the PDF.
    QPrinter& printer = program->Form1()->Output().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    GiveHeading("Klasse 3b");

    WhenModal("PrintDialog1", [](QWidget* d) { static_cast<QPrintDialog*>(d)->accept(); });
    QTest::mouseClick(form2->SpeedButton1, Qt::LeftButton);

    // Heading, one blank line and the five report lines make seven lines in all.
    LineList expected = {"Klasse 3b", " "};
    expected.insert(expected.end(), Report.begin(), Report.end());
    QCOMPARE(program->state.PrintLines, expected);
    const QList<QStringList> pages = PdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    // The heading starts in the first column, so the column of its K is the left margin.
    QCOMPARE(pages[0], OnPaper(expected, pages[0][0].indexOf('K')));
  }

  void cancelledPrintWritesNothing() {
    const QString pdf = dir.filePath("cancelled.pdf");
    QPrinter& printer = program->Form1()->Output().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);

    WhenModal("PrintDialog1", [](QWidget* d) { static_cast<QPrintDialog*>(d)->reject(); });
    QTest::mouseClick(form2->SpeedButton1, Qt::LeftButton);

    QVERIFY(!QFile::exists(pdf));
    // The button had already taken the lines from the memo when the dialog was cancelled. No
    // heading was given, so they equal Report.
    QCOMPARE(program->state.PrintLines, Report);
  }
};

ZERBO_TEST_MAIN(ResultWindowOutputTest)
#include "ResultWindowOutputTest.moc"

// The heading dialog's rules, the clipboard copy and CopyMemoToResultLines.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "output/Overskr.h"
#include "output/ReportOutput.h"
#include "reports/ReportLines.h"
#include "tests/gui/WindowTestMain.h"

// Each test starts from a new AppState, ReportOutput and TOverskrif built in init, so a heading
// stored by one test is gone in the next. The dialog is modal, so Show arms a handler that plays
// the user before output->ShowHeadingDialog() runs. Afterwards a test reads two texts that may
// differ: the heading stored in output and the text left in Edit1. The later tests check how that
// heading enters the clipboard and print lines, and the last one needs no dialog at all.
class OverskrifTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init();
  // QTest calls this after each test, a failed one too. ModalMissed is cleared in init, so a flag
  // seen here belongs to the test that just ran.
  void cleanup() {
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
  }
  void startsWithoutHeading();
  void enterMovesToOkAndEnterAgainStores();
  void fortrydRestoresTheTextOfTheLastShowing();
  void escapeIsFortrydAndTheCloseBoxChangesNothing();
  void clipboardHoldsHeadingBlockAndReport_data();
  void clipboardHoldsHeadingBlockAndReport();
  void copyAndPrintTakeTheSameLines();
  void memoLinesBecomeResultLines();

 private:
  // Shows the heading dialog modally and lets answer act as the user.
  int Show(std::function<void(TOverskrif*)> answer);
  std::string Heading() const { return std::string(output->Heading()); }

  // Declared before output, which is built on it, so it is destroyed after output.
  AppState state;
  std::unique_ptr<TOverskrif> dialog;
  std::unique_ptr<ReportOutput> output;
};

void OverskrifTest::init() {
  ModalMissed() = false;
  state = AppState();
  output = std::make_unique<ReportOutput>(state, nullptr);
  // Building the dialog on output is the only link made here between the two;
  // output->ShowHeadingDialog() is called without naming a dialog.
  dialog = std::make_unique<TOverskrif>(*output);
}

// The handler must be armed first, because the call that shows the dialog comes back only when it
// is closed. The test owns the dialog, so its result can still be read after that.
int OverskrifTest::Show(std::function<void(TOverskrif*)> answer) {
  WhenModal("Overskrif", [answer](QWidget* w) {
    auto* d = static_cast<TOverskrif*>(w);
    // Typed keys and focusWidget() need an active window. A failing QVERIFY leaves only this
    // lambda, and answer is then not run.
    QVERIFY(QTest::qWaitForWindowActive(d));
    answer(d);
  });
  output->ShowHeadingDialog();
  return dialog->result();
}

void OverskrifTest::startsWithoutHeading() {
  QCOMPARE(dialog->objectName(), QString("Overskrif"));
  QCOMPARE(dialog->windowTitle(), QString("   Overskrift"));
  QCOMPARE(dialog->Label1->text(), QString(" Navn eller overskrift til udskrifter: "));
  QCOMPARE(dialog->BitBtn2->text(), QString("&Fortryd"));
  QCOMPARE(Heading(), "");
  QCOMPARE(dialog->Edit1->text(), QString());
}

void OverskrifTest::enterMovesToOkAndEnterAgainStores() {
  const int result = Show([](TOverskrif* d) {
    QCOMPARE(QApplication::focusWidget(), d->Edit1);
    QTest::keyClicks(d->Edit1, " Klasse 3b ");
    QTest::keyClick(d->Edit1, Qt::Key_Return);
    // The first Enter only moves the focus from the field to BitBtn1; the second presses that
    // button and closes the dialog.
    QVERIFY(d->isVisible());
    QCOMPARE(QApplication::focusWidget(), d->BitBtn1);
    QCOMPARE(d->Edit1->text(), QString(" Klasse 3b "));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!d->isVisible());
  });
  QCOMPARE(result, int(QDialog::Accepted));
  // The blanks at both ends are stored too; nothing is trimmed on the way from field to heading.
  QCOMPARE(Heading(), " Klasse 3b ");
}

// Fortryd stores the text the field held when the dialog was shown and leaves the field itself as
// typed. Here that is "" at the first showing and "Navn" at the second.
void OverskrifTest::fortrydRestoresTheTextOfTheLastShowing() {
  Show([](TOverskrif* d) {
    QTest::keyClicks(d->Edit1, "Navn");
    d->BitBtn2->click();
  });
  QCOMPARE(dialog->result(), int(QDialog::Rejected));
  QCOMPARE(Heading(), "");
  QCOMPARE(dialog->Edit1->text(), QString("Navn"));

  // The field held "Navn" when the dialog was shown again, so Fortryd at once stores it.
  Show([](TOverskrif* d) { d->BitBtn2->click(); });
  QCOMPARE(Heading(), "Navn");
}

void OverskrifTest::escapeIsFortrydAndTheCloseBoxChangesNothing() {
  Show([](TOverskrif* d) {
    QTest::keyClicks(d->Edit1, "Første");
    QTest::keyClick(d->Edit1, Qt::Key_Escape);
    QVERIFY(!d->isVisible());
  });
  // At the first showing the field was empty, so Escape stores "". "Første" stays in the field and
  // is the starting text of the second showing, where Escape stores it.
  QCOMPARE(Heading(), "");
  Show([](TOverskrif* d) { QTest::keyClick(d->Edit1, Qt::Key_Escape); });
  QCOMPARE(Heading(), "Første");

  // The close box: neither OK nor Fortryd.
  Show([](TOverskrif* d) {
    // End puts the cursor behind the text and drops any selection, so the next keys append to
    // "Første" and do not replace it.
    QTest::keyClick(d->Edit1, Qt::Key_End);
    QTest::keyClicks(d->Edit1, " og anden");
    d->close();
  });
  QCOMPARE(dialog->result(), int(QDialog::Rejected));
  // The longer text stays in the field but does not reach the heading; OK would have stored
  // "Første og anden".
  QCOMPARE(Heading(), "Første");
  QCOMPARE(dialog->Edit1->text(), QString("Første og anden"));
}

// A heading is followed by a line of one blank, and each line, the last too, ends in a newline. An
// empty field and a single blank add nothing, while two blanks count as a heading and give "  \n
// \n" before the report.
void OverskrifTest::clipboardHoldsHeadingBlockAndReport_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("clipboard");

  QTest::newRow("no heading") << ""
                              << " Øjentalsum: 7\n P = 1/6\n";
  QTest::newRow("one blank is no heading") << " "
                                           << " Øjentalsum: 7\n P = 1/6\n";
  QTest::newRow("two blanks are a heading") << "  "
                                            << "  \n \n Øjentalsum: 7\n P = 1/6\n";
  QTest::newRow("heading") << "7.b, Ærø Skole"
                           << "7.b, Ærø Skole\n \n Øjentalsum: 7\n P = 1/6\n";
}

void OverskrifTest::clipboardHoldsHeadingBlockAndReport() {
  QFETCH(QString, field);
  Show([field](TOverskrif* d) {
    d->Edit1->setText(field);
    d->BitBtn1->click();
  });
  state.ResultLines = {" Øjentalsum: 7", " P = 1/6"};
  // Known other text, so that a copy that does nothing cannot pass on what an earlier row left on
  // the clipboard.
  QGuiApplication::clipboard()->setText("old content");

  output->CopyReportToClipboard();

  QTEST(QGuiApplication::clipboard()->text(), "clipboard");
  // The heading block belongs to the copied text only; the report lines must come out unchanged.
  QCOMPARE(state.ResultLines, (LineList{" Øjentalsum: 7", " P = 1/6"}));
}

void OverskrifTest::copyAndPrintTakeTheSameLines() {
  Show([](TOverskrif* d) {
    d->Edit1->setText("Hold 2");
    d->BitBtn1->click();
  });
  state.ResultLines = {" Kast  Svar", " 1234   Ja"};
  output->CopyReportToClipboard();
  // Builds the print lines directly, without a print dialog, from the same state and heading the
  // copy has just used.
  BuildPrintLines(state, output->Heading());
  QCOMPARE(output->Buffer().Lines(), state.PrintLines);
  QCOMPARE(state.PrintLines.front(), "Hold 2");
}

void OverskrifTest::memoLinesBecomeResultLines() {
  QPlainTextEdit memo;
  state.ResultLines = {"old"};
  CopyMemoToResultLines(state, memo);
  // An empty QPlainTextEdit still has one empty block, yet it must give no lines at all, and the
  // earlier "old" must be gone.
  QVERIFY(state.ResultLines.empty());

  memo.appendPlainText(" Øjentalsum: 7  ");
  memo.appendPlainText(" ");
  memo.appendPlainText("");
  memo.appendPlainText(" P = 6/36");
  CopyMemoToResultLines(state, memo);
  // Trailing blanks, a line of one blank and an empty line all survive as lines of their own.
  QCOMPARE(state.ResultLines, (LineList{" Øjentalsum: 7  ", " ", "", " P = 6/36"}));
}

ZERBO_TEST_MAIN(OverskrifTest)
#include "OverskrifTest.moc"

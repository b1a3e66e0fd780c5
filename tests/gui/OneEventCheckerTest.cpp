// The one-event throw checker TForm4: answers, focus, key filter, examples, report, print and
// copy, and the way there from the result window's "Tjek kast".
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "dialogs/Unit3.h"
#include "output/Overskr.h"
#include "output/ReportOutput.h"
#include "reports/OneEventReport.h"
#include "result/Unit2.h"
#include "tests/gui/WindowTestMain.h"
#include "tools/Unit4.h"
#include "tools/Unit6.h"
#include "widgets/FilteredLineEdit.h"

// Drives a live TForm4 with synthetic keys and mouse clicks, then checks field text, focus,
// clipboard and program state. init builds a new Program for each test, and most tests go through
// ReportAndShow first, since the answers depend on the dice count and event held in the state.
// Dialogs that block are answered by handlers armed before the click that opens them, and cleanup
// fails the test if one was missed.
class OneEventCheckerTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  // Borrowed from program, so it is valid only while that Program lives; init fetches it anew for
  // each test.
  TForm4* form4 = nullptr;

  // k counts from 1 as the control names do, while Edits is indexed from 0: Edit(8) is
  // Edits.at(7).
  FilteredLineEdit* Edit(int k) const { return form4->Edits.at(k - 1); }

  // The state a one-event report leaves, then the checker shown.
  void ReportAndShow(int dice, const std::string& pattern, const std::string& sum) {
    // Only the pattern and sum texts are set here; the other criteria keep the values the started
    // program gave them.
    AppState& s = program->state;
    s.EventMode = EventModes::OneEvent;
    s.DiceCount = dice;
    s.WorkingEvent.PatternText = pattern;
    s.WorkingEvent.SumText = sum;
    OneEventReportLines(s);
    form4->show();
    // Keyboard focus belongs to the active window, so the focus checks in the tests would be
    // unreliable before this. A failure here returns from this helper only, not from the calling
    // test.
    QVERIFY(QTest::qWaitForWindowActive(form4));
  }

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() {
    ModalMissed() = false;
    program = StartedProgram();
    form4 = program->Form4();
  }
  void cleanup() {
    // Disarming comes before the check, which returns early on failure, so no handler stays armed
    // for the next test.
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
    program.reset();
  }

  void createdHiddenWithItsControls() {
    QCOMPARE(form4->objectName(), QString("Form4"));
    QCOMPARE(form4->windowTitle(), QString("Kastetjekker"));
    QVERIFY(!form4->isVisible());
    QCOMPARE(form4->Label1->text(), QString("Eksempler:"));
    QCOMPARE(form4->Label2->text(), QString("Indtast øjental,"));
    QCOMPARE(form4->Label3->text(), QString("som ønskes afprøvet:"));
    QCOMPARE(form4->SpeedButton1->toolTip(), QString("Udskriv"));
    QCOMPARE(form4->SpeedButton2->toolTip(), QString("Navn eller overskrift til udskrifter"));
    QCOMPARE(form4->SpeedButton3->toolTip(), QString("Kopier til Klippebordet"));
    QCOMPARE(form4->SpeedButton4->toolTip(), QString());
    QCOMPARE(form4->SpeedButton5->toolTip(), QString("Rens felterne"));
    QVERIFY(form4->Memo1->isReadOnly());
    // Ties the object names Edit1 to Edit8 to the order of Edits, which the Edit(k) helper relies
    // on.
    for (int k = 1; k <= 8; ++k)
      QCOMPARE(Find<FilteredLineEdit>(form4, qPrintable(QString("Edit%1").arg(k))), Edit(k));
  }

  void completeThrowIsAnsweredAndTheFocusMovesOn() {
    ReportAndShow(3, "", "6");
    QCOMPARE(QApplication::focusWidget(), Edit(1));
    QTest::keyClicks(Edit(2), "45");  // unfinished: no answer
    Edit(1)->setFocus();
    Type("12");
    QCOMPARE(Edit(1)->text(), QString("12"));
    QCOMPARE(QApplication::focusWidget(), Edit(1));
    // The third character completes the throw: 1+2+3 = 6 fits the sum, so " Ja" is added, the
    // focus moves on and the text waiting in the next field is selected.
    Type("3");
    QCOMPARE(Edit(1)->text(), QString("123 Ja"));
    QCOMPARE(QApplication::focusWidget(), Edit(2));
    QCOMPARE(Edit(2)->selectedText(), QString("45"));
    // 1+1+1 = 3 misses the sum 6, hence "Nej".
    Type("111");  // replaces the selected text
    QCOMPARE(Edit(2)->text(), QString("111 Nej"));
    QCOMPARE(QApplication::focusWidget(), Edit(3));
  }

  void lastFieldPassesTheFocusToTheFirst() {
    ReportAndShow(2, "", "7");
    // Fills the first field, so that there is a text to select when the focus comes round from the
    // eighth.
    Type("16");
    Edit(8)->setFocus();
    Type("25");
    QCOMPARE(Edit(8)->text(), QString("25 Ja"));
    QCOMPARE(QApplication::focusWidget(), Edit(1));
    QCOMPARE(Edit(1)->selectedText(), QString("16 Ja"));
    Type("11");
    QCOMPARE(Edit(1)->text(), QString("11 Nej"));
  }

  void deletingBackToAThrowAnswersAgain() {
    ReportAndShow(3, "", "6");
    Type("123");
    Edit(1)->setFocus();
    // Puts the cursor behind the answer, so the backspaces take "a", then "J". That leaves "123 "
    // with four characters, which is not yet a throw of three dice.
    QTest::keyClick(Edit(1), Qt::Key_End);
    QTest::keyClick(Edit(1), Qt::Key_Backspace);
    QTest::keyClick(Edit(1), Qt::Key_Backspace);
    QCOMPARE(Edit(1)->text(), QString("123 "));
    QCOMPARE(QApplication::focusWidget(), Edit(1));
    // Removing the blank brings the length back to DiceCount, and the change is answered just as
    // if the throw had been typed.
    QTest::keyClick(Edit(1), Qt::Key_Backspace);
    QCOMPARE(Edit(1)->text(), QString("123 Ja"));
    QCOMPARE(QApplication::focusWidget(), Edit(2));

    // DiceCount characters that are not all pips get no answer and keep the focus.
    Edit(1)->setFocus();
    QTest::keyClick(Edit(1), Qt::Key_Home);
    // Takes "123" off the front of "123 Ja". The rest, " Ja", is three characters long, so length
    // alone must not count as a throw.
    for (int i = 0; i < 3; ++i) QTest::keyClick(Edit(1), Qt::Key_Delete);
    QCOMPARE(Edit(1)->text(), QString(" Ja"));
    QCOMPARE(QApplication::focusWidget(), Edit(1));
  }

  void onlyPipDigitsAndBackspaceAreTyped() {
    ReportAndShow(3, "", "6");
    QTest::keyClicks(Edit(1), "70a -.9");
    QCOMPARE(Edit(1)->text(), QString());
    QTest::keyClicks(Edit(1), "1");
    QTest::keyClick(Edit(1), Qt::Key_Backspace);
    QTest::keyClicks(Edit(1), "6");
    QCOMPARE(Edit(1)->text(), QString("6"));

    // Pasted text is refused when it holds a character the field does not take, answered or not.
    QGuiApplication::clipboard()->setText("1x");
    // The whole paste is dropped, not just the "x"; otherwise the field would now hold "61".
    Edit(1)->paste();
    QCOMPARE(Edit(1)->text(), QString("6"));
    QGuiApplication::clipboard()->setText("15");
    // The paste completes 615, and 6+1+5 = 12 is not 6, so pasted text is answered like typed
    // text.
    Edit(1)->paste();
    QCOMPARE(Edit(1)->text(), QString("615 Nej"));
    QGuiApplication::clipboard()->setText("0");
    Edit(1)->end(false);
    Edit(1)->paste();
    QCOMPARE(Edit(1)->text(), QString("615 Nej"));
  }

  void clickSelectsTheWholeText() {
    ReportAndShow(3, "", "6");
    Type("123");
    QTest::mouseClick(Edit(1), Qt::LeftButton, {}, QPoint(5, Edit(1)->height() / 2));
    QCOMPARE(Edit(1)->selectedText(), QString("123 Ja"));
  }

  void testingLeavesTheExamplesAndCountersAlone() {
    ReportAndShow(3, "11", "4");
    // Two ones and a sum of 4 leave a 2 for the third die, which can lie in three places.
    const QStringList examples = {"112", "121", "211"};
    QCOMPARE(MemoLines(form4->Memo1), examples);
    const auto counters = program->state.HitCounters;
    // Twelve characters make four throws, 112, 211, 666 and 121. Each completed throw moves the
    // focus on, so they land in fields 1 to 4.
    Type("112211666121");
    QCOMPARE(Edit(4)->text(), QString("121 Ja"));
    QCOMPARE(Edit(3)->text(), QString("666 Nej"));
    QCOMPARE(MemoLines(form4->Memo1), examples);
    QCOMPARE(program->state.HitCounters, counters);
    QCOMPARE(program->state.EventCount, 3);
  }

  // A report lists its example throws in the hidden checker as one change of the memo, not one a
  // throw: a screen reader that is told a hundred changes at once drops what comes after them.
  void theExamplesComeInOneChange() {
    // ReportAndShow is not used, because the checker has to stay hidden and the signal must be
    // connected before the report runs.
    AppState& s = program->state;
    s.EventMode = EventModes::OneEvent;
    s.DiceCount = 3;
    s.WorkingEvent = EventOf({.sum = "10"});
    int insertions = 0;  // of throws: emptying the memo adds its one empty line
    connect(form4->Memo1->document(), &QTextDocument::contentsChange, this,
            [&insertions](int, int, int added) { insertions += added > 1 ? 1 : 0; });
    OneEventReportLines(s);
    // The memo is filled through the event loop, so it is read only after pending events have run.
    QCoreApplication::processEvents();
    QCOMPARE(MemoLines(form4->Memo1).size(), ExampleLimit);
    // With a sum of 10 the lowest first throw is 1+3+6, since 11 and 12 would need an 8 or a 7 to
    // follow.
    QCOMPARE(MemoLines(form4->Memo1).first(), QString("136"));
    QCOMPARE(insertions, 1);
    // What the engine reads back of the list is the same before the memo shows it.
    OneEventReportLines(s);
    QCOMPARE(form4->Examples().Count(), ExampleLimit);
    QCOMPARE(form4->Examples().Line(ExampleLimit - 1), MemoLines(form4->Memo1).last().toStdString());
    // The lambda refers to the local insertions, while the memo lives on until cleanup; a later
    // change would write to a variable that is gone.
    disconnect(form4->Memo1->document(), nullptr, this, nullptr);
  }

  void showingAgainEmptiesTheFieldsOnly() {
    ReportAndShow(2, "", "7");
    Type("16");
    QTest::mouseClick(form4->SpeedButton4, Qt::LeftButton);
    QVERIFY(!form4->isVisible());
    form4->show();
    QVERIFY(QTest::qWaitForWindowActive(form4));
    QCOMPARE(Edit(1)->text(), QString());
    QCOMPARE(QApplication::focusWidget(), Edit(1));
    // The six throws of two dice that add up to 7 are still listed; only the fields were emptied.
    QCOMPARE(MemoLines(form4->Memo1).size(), 6);

    Type("16");
    // An unfinished throw further down, so that clearing is tried on more than answered fields.
    QTest::keyClicks(Edit(5), "3");
    QTest::mouseClick(form4->SpeedButton5, Qt::LeftButton);
    for (FilteredLineEdit* field : form4->Edits) QCOMPARE(field->text(), QString());
    QCOMPARE(QApplication::focusWidget(), Edit(1));
  }

  void reportListsTheGivenFieldsInFieldOrder() {
    ReportAndShow(3, "11", "4");
    // The fields are filled in the order 5, 2, 7, while the report must list them as 2, 5, 7.
    Edit(5)->setFocus();
    Type("112");
    Edit(2)->setFocus();
    Type("666");
    // Two characters are no complete throw of three dice; the report lists them without an answer.
    QTest::keyClicks(Edit(7), "12");
    // The key filter takes no blank, so the text has to be set past it.
    Edit(8)->SetTextUnfiltered(" ");  // one blank is not given
    QTest::mouseClick(form4->SpeedButton3, Qt::LeftButton);
    const LineList expected = {
        " ", " Antal terninger: 3", " Hændelse: 11", " ",           "112",    "121", "211",
        " ", " Undersøgelse:",      "     666 Nej",  "     112 Ja", "     12"};
    QCOMPARE(program->state.ResultLines, expected);
  }

  void printAndCopyGiveTheSameLinesUnderTheHeading() {
    QTemporaryDir dir;
    ReportAndShow(2, "", "7");
    Type("34");
    // Armed before the click, because the click does not return until the modal dialog has closed.
    WhenModal("Overskrif", [](QWidget* w) {
      auto* d = static_cast<TOverskrif*>(w);
      d->Edit1->setText("Klasse 3b");
      d->BitBtn1->click();
    });
    QTest::mouseClick(form4->SpeedButton2, Qt::LeftButton);

    QTest::mouseClick(form4->SpeedButton3, Qt::LeftButton);
    const LineList copied = program->Output().Buffer().Lines();
    QCOMPARE(copied.at(0), "Klasse 3b");
    QCOMPARE(copied.at(1), " ");
    QCOMPARE(copied.back(), "     34 Ja");
    // Each line ends in a line break, so splitting leaves one empty piece at the end: three lines
    // give four pieces.
    QCOMPARE(QGuiApplication::clipboard()->text().split('\n').size(), qsizetype(copied.size() + 1));

    QPrinter& printer = program->Output().Printer();
    // Printing goes to a PDF in the temporary directory, so the test needs no paper printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("checker.pdf"));
    Edit(2)->clear();  // printing builds the report again from the fields as they are now
    WhenModal("PrintDialog1", [](QWidget* d) { static_cast<QPrintDialog*>(d)->accept(); });
    QTest::mouseClick(form4->SpeedButton1, Qt::LeftButton);
    QCOMPARE(program->state.PrintLines, copied);
  }

  void resultWindowOpensTheCheckerAfterAOneEventReport() {
    WhenModal("Form3", [](QWidget* w) {
      auto* d = static_cast<TForm3*>(w);
      QTest::keyClicks(d->Edit2, "2");
      QTest::keyClicks(d->Edit3, "7");
      QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    Action(*program, "nhndelse1")->trigger();
    // Carried out of the handler, because the checker is closed again before the click on
    // SpeedButton6 returns.
    QString answer;
    WhenModal("Form4", [&answer](QWidget* w) {
      auto* checker = static_cast<TForm4*>(w);
      QVERIFY(QTest::qWaitForWindowActive(checker));
      QCOMPARE(MemoLines(checker->Memo1), QStringList({"16", "25", "34", "43", "52", "61"}));
      // 4+3 = 7 fits the sum entered in the dialog, so the event has reached the checker through
      // the report.
      Type("43");
      answer = checker->Edits.at(0)->text();
      QTest::mouseClick(checker->SpeedButton4, Qt::LeftButton);
    });
    QTest::mouseClick(program->Form2()->SpeedButton6, Qt::LeftButton);
    QCOMPARE(answer, QString("43 Ja"));
    QVERIFY(!form4->isVisible());
    QVERIFY(!program->Form6()->isVisible());
  }
};

ZERBO_TEST_MAIN(OneEventCheckerTest)
#include "OneEventCheckerTest.moc"

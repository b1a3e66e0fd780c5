// The two-event throw checker TForm6: the three columns with their tests and successors, the tab
// order, the clear buttons, the report of columns A and B, and the way there from "Tjek kast".
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "dialogs/Unit5.h"
#include "reports/TwoEventReport.h"
#include "result/Unit2.h"
#include "tests/gui/WindowTestMain.h"
#include "tools/Unit4.h"
#include "tools/Unit6.h"
#include "widgets/FilteredLineEdit.h"

// Each test runs on its own Program: init starts one and cleanup destroys it, so the state one
// test leaves behind never reaches the next.
class TwoEventCheckerTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  // Borrowed from program and fetched again in init; it must not be used after cleanup has reset
  // program.
  TForm6* form6 = nullptr;

  // Finds a field by its object name. Fields 1 to 8 are column A, 9 to 16 column B and 17 to 24
  // column A*B, so a test can loop over k or work out a column from its first field.
  FilteredLineEdit* Edit(int k) const {
    return Find<FilteredLineEdit>(form6, qPrintable(QString("Edit%1").arg(k)));
  }

  // Two dice, A: sum 7, B: pattern "6" (at least one six), as the two-event report leaves them;
  // then the checker shown.
  void ReportAndShow() {
    // The state is filled directly instead of through the dialog. TwoEventReportLines is called
    // for what it leaves in s, and has to run before show, because the window then lists that
    // report's outcomes.
    AppState& s = program->state;
    s.EventMode = EventModes::TwoEvents;
    s.DiceCount = 2;
    s.EventA.SumText = std::string("7");
    s.EventB.PatternText = std::string("6");
    TwoEventReportLines(s);
    form6->show();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // tests that type or follow the focus depend on this wait.
    QVERIFY(WaitForKeyWindow(form6));
  }

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() {
    // Cleared before each test, so that the check in cleanup speaks for this test alone.
    ModalMissed() = false;
    program = StartedProgram();
    form6 = program->Form6();
  }
  void cleanup() {
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
    program.reset();
  }

  void createdHiddenWithItsControls() {
    QCOMPARE(form6->objectName(), QString("Form6"));
    QCOMPARE(form6->windowTitle(), QString("Kastetjekker"));
    QVERIFY(!form6->isVisible());
    QCOMPARE(form6->Label2->text(), QString("A        B       A*B"));
    QCOMPARE(form6->Label3->text(), QString("Indtast de øjental, som ønskes afprøvet:"));
    QCOMPARE(form6->Label6->text(), QString("Hændelse A*B"));
    QCOMPARE(form6->SpeedButton4->toolTip(), QString());
    for (QToolButton* clear : {form6->SpeedButton5, form6->SpeedButton6, form6->SpeedButton7}) {
      QCOMPARE(clear->toolTip(), QString("Rens felterne"));
    }
    // The user may edit the list; the report button takes the edited text, as
    // reportHoldsColumnsAAndBWithEventBTwice shows for Memo2.
    QVERIFY(!form6->Memo1->isReadOnly());
  }

  void examplesAreTheReportsAndTestingChangesNothing() {
    ReportAndShow();
    // With two dice, six outcomes have the sum 7. Eleven contain a six (36 - 25 without one), and
    // only 16 and 61 are in both lists.
    const QStringList a = {"16", "25", "34", "43", "52", "61"};
    const QStringList ab = {"16", "61"};
    QCOMPARE(MemoLines(form6->Memo1), a);
    QCOMPARE(MemoLines(form6->Memo2).size(), 11);
    QCOMPARE(MemoLines(form6->Memo3), ab);
    const AppState& s = program->state;
    // A copy, whereas s is a reference: the comparison below sets the values from before the
    // typing against the live state.
    const auto counters = s.HitCounters;
    const int events = s.EventCount;
    Edit(1)->setFocus();
    // Four digits fill two fields: 16 is answered in Edit1, the focus moves on, and 25 goes into
    // Edit2. All three columns are used this way, with outcomes that occur and outcomes that
    // don't.
    Type("1625");
    Edit(9)->setFocus();
    Type("6611");
    Edit(17)->setFocus();
    Type("1666");
    QCOMPARE(MemoLines(form6->Memo1), a);
    QCOMPARE(MemoLines(form6->Memo2).size(), 11);
    QCOMPARE(MemoLines(form6->Memo3), ab);
    QCOMPARE(s.HitCounters, counters);
    QCOMPARE(s.EventCount, events);
    QCOMPARE(s.CountAB, 2);
  }

  void openingEmptiesEveryFieldAndFocusesEdit17() {
    ReportAndShow();
    // One digit with two dice is an unfinished outcome, so the text stays as typed with no answer
    // after it. The first field of each column and the very last field stand for the rest.
    for (int k : {1, 9, 17, 24}) QTest::keyClicks(Edit(k), "1");
    form6->close();
    form6->show();
    QVERIFY(WaitForKeyWindow(form6));
    for (int k = 1; k <= 24; ++k) QCOMPARE(Edit(k)->text(), QString());
    QCOMPARE(QApplication::focusWidget(), Edit(17));
  }

  void eachColumnAnswersForItsEvent() {
    ReportAndShow();
    const AppState& s = program->state;
    Edit(1)->setFocus();
    // 25 has the sum 7 and no six, 66 the sum 12 and two sixes. The two columns must therefore
    // give opposite answers to the same keys.
    Type("2566");
    QCOMPARE(Edit(1)->text(), QString("25 Ja"));
    QCOMPARE(Edit(2)->text(), QString("66 Nej"));
    Edit(9)->setFocus();
    Type("2566");
    QCOMPARE(Edit(9)->text(), QString("25 Nej"));
    QCOMPARE(Edit(10)->text(), QString("66 Ja"));

    // A*B: B decides only when A occurs; otherwise " Nej" and B is not even loaded.
    Edit(17)->setFocus();
    Type("16");
    QCOMPARE(Edit(17)->text(), QString("16 Ja"));
    Type("25");
    QCOMPARE(Edit(18)->text(), QString("25 Nej"));
    // 25 satisfies A, so B was loaded after it and its pattern is what WorkingEvent still holds.
    QCOMPARE(s.WorkingEvent.PatternText, "6");
    // 66 has the sum 12, so A fails although B would occur. WorkingEvent still holding A's sum and
    // no pattern shows that B was not loaded.
    Type("66");
    QCOMPARE(Edit(19)->text(), QString("66 Nej"));
    QCOMPARE(s.WorkingEvent.SumText, "7");
    QCOMPARE(s.WorkingEvent.PatternText, "");
  }

  // Each column is a ring of eight fields: an answer in its last field leads back to its first,
  // never into the next column.
  void answerMovesTheFocusWithinItsColumn_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("successor");
    QTest::newRow("A, down") << 3 << 4;
    QTest::newRow("A, last to first") << 8 << 1;
    QTest::newRow("B, first down") << 9 << 10;
    QTest::newRow("B, last to first") << 16 << 9;
    QTest::newRow("A*B, Edit20 down") << 20 << 21;
    QTest::newRow("A*B, last to first") << 24 << 17;
  }
  void answerMovesTheFocusWithinItsColumn() {
    QFETCH(int, field);
    QFETCH(int, successor);
    ReportAndShow();
    // Text in the successor makes the selection visible: on arrival it must be selected, so that
    // the next key replaces it. A single digit starts no test there.
    QTest::keyClicks(Edit(successor), "3");
    Edit(field)->setFocus();
    Type("34");
    // Only the start is compared, since the answer depends on the column: 34 has the sum 7 but no
    // six, so it is Ja in A and Nej in B.
    QVERIFY(Edit(field)->text().startsWith("34 "));
    QCOMPARE(QApplication::focusWidget(), Edit(successor));
    QCOMPARE(Edit(successor)->selectedText(), QString("3"));
  }

  // The Tab order differs from the order in which answers move the focus: Tab goes from Edit20 to
  // Edit22 and reaches Edit21 last, before wrapping round to Edit1, while an answer in Edit20
  // leads to Edit21.
  void tabRunsThroughEdit22ToEdit24AndEndsInEdit21() {
    ReportAndShow();
    Edit(19)->setFocus();
    QList<QWidget*> visited;
    for (int i = 0; i < 6; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget();
    }
    QCOMPARE(visited, (QList<QWidget*>{Edit(20), Edit(22), Edit(23), Edit(24), Edit(21), Edit(1)}));
  }

  void eachClearButtonEmptiesItsOwnColumn_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("first");
    QTest::newRow("A") << 5 << 1;
    QTest::newRow("B") << 6 << 9;
    QTest::newRow("A*B") << 7 << 17;
  }
  void eachClearButtonEmptiesItsOwnColumn() {
    QFETCH(int, button);
    QFETCH(int, first);
    ReportAndShow();
    for (int k = 1; k <= 24; ++k) QTest::keyClicks(Edit(k), "5");
    QTest::mouseClick(Find<QToolButton>(form6, qPrintable(QString("SpeedButton%1").arg(button))),
                      Qt::LeftButton);
    for (int k = 1; k <= 24; ++k) {
      // The eight fields from first on must be empty and all others untouched: for button 6, first
      // is 9, so fields 9 to 16 are cleared while 8 and 17 keep their 5.
      const bool inColumn = k >= first && k < first + 8;
      QCOMPARE(Edit(k)->text(), inColumn ? QString() : QString("5"));
    }
    QCOMPARE(QApplication::focusWidget(), Edit(first));
  }

  void reportHoldsColumnsAAndBWithEventBTwice() {
    ReportAndShow();
    // Starting in Edit2 leaves Edit1 blank, and the expected lines have no entry for blank fields.
    // The lone digit in Edit5 is listed as it stands, without an answer.
    Edit(2)->setFocus();
    Type("34");
    QTest::keyClicks(Edit(5), "1");
    Edit(16)->setFocus();
    Type("66");
    Edit(17)->setFocus();
    Type("16");
    form6->Memo3->appendPlainText("99");     // the A*B column is not reported, edited or not
    form6->Memo2->setPlainText("66\n61\n");  // the user's edits of a list are
    QTest::mouseClick(form6->SpeedButton3, Qt::LeftButton);
    // The line for B stands above A's list and again above B's own. Memo2 contributes just the two
    // lines set above, not the eleven outcomes of the report.
    const LineList expected = {" ",
                               " Antal terninger: 2",
                               " ",
                               " Hændelse A: ",
                               " Hændelse B: 6",
                               "16",
                               "25",
                               "34",
                               "43",
                               "52",
                               "61",
                               " ",
                               " Undersøgelse af A:",
                               "     34 Ja",
                               "     1",
                               " ",
                               " Hændelse B: 6",
                               "66",
                               "61",
                               " ",
                               " Undersøgelse af B:",
                               "     66 Ja"};
    QCOMPARE(program->state.ResultLines, expected);
    // 16 Ja is the answer in Edit17, so the A*B column must not reach the clipboard either.
    QVERIFY(!QGuiApplication::clipboard()->text().contains("16 Ja"));
  }

  void resultWindowOpensTheCheckerByMode() {
    // The handler has to be armed before the action is triggered, because the modal dialog holds
    // up trigger() until it is closed.
    WhenModal("Form5", [](QWidget* w) {
      auto* d = static_cast<TForm5*>(w);
      QTest::keyClicks(d->Edit2, "2");
      QTest::keyClicks(d->Edit3, "7");
      // Edit13 is B's maximum. A highest pip of 6 means at least one six, so the common outcomes
      // are again 16 and 61.
      QTest::keyClicks(d->Edit13, "6");
      QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    Action(*program, "ohndelser1")->trigger();
    QString answer;
    WhenModal("Form6", [&answer](QWidget* w) {
      auto* checker = static_cast<TForm6*>(w);
      QVERIFY(WaitForKeyWindow(checker));
      QCOMPARE(MemoLines(checker->Memo3), QStringList({"16", "61"}));
      // No field is given the focus first: the keys reach the first A*B field because opening the
      // window puts the focus there.
      Type("61");
      answer = checker->ColumnAB.at(0)->text();
      checker->close();
    });
    QTest::mouseClick(program->Form2()->SpeedButton6, Qt::LeftButton);
    QCOMPARE(answer, QString("61 Ja"));
    // In two-event mode the button must lead to Form6 and leave Form4 closed.
    QVERIFY(!program->Form4()->isVisible());
  }
};

ZERBO_TEST_MAIN(TwoEventCheckerTest)
#include "TwoEventCheckerTest.moc"

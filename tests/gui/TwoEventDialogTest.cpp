// The two-event dialog: its two groups, key filters, the input flags that enable OK, its message
// and how it closes.
#include <QGroupBox>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "dialogs/Unit5.h"
#include "result/Unit2.h"
#include "tests/gui/WindowTestMain.h"
#include "widgets/FilteredLineEdit.h"

namespace {

// Opens the dialog through "To hændelser" and runs inside on it; inside closes the dialog.
void WithDialog(Program& program, std::function<void(TForm5*)> inside) {
  // The handler keeps its own copy of inside and is armed before the trigger, which returns only
  // once the dialog has closed. Tests can therefore read the state right after WithDialog, and
  // inside must close the dialog on every path.
  WhenModal("Form5", [=](QWidget* dialog) { inside(static_cast<TForm5*>(dialog)); });
  Action(program, "ohndelser1")->trigger();
}

// The same through the result window's new-event button, which keeps the dice count.
void WithDialogAgain(Program& program, std::function<void(TForm5*)> inside) {
  WhenModal("Form5", [=](QWidget* dialog) { inside(static_cast<TForm5*>(dialog)); });
  // Needs the result window's button to be enabled, so a report must have been made through
  // WithDialog first.
  QTest::mouseClick(program.Form2()->SpeedButton4, Qt::LeftButton);
}

// The six criterion fields of group A in the order pattern, sum, variation, width, max, min. Edit2
// is left out because it holds the dice count that both groups share.
QList<QLineEdit*> FieldsA(const TForm5* d) {
  return {d->Edit1, d->Edit3, d->Edit4, d->Edit5, d->Edit6, d->Edit7};
}

// The same order for group B; the numbering skips Edit9.
QList<QLineEdit*> FieldsB(const TForm5* d) {
  return {d->Edit8, d->Edit10, d->Edit11, d->Edit12, d->Edit13, d->Edit14};
}

}  // namespace

// Each test that needs a Program starts its own as a local variable, so no dialog texts or flags
// carry over between tests or data rows.
class TwoEventDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() { ModalMissed() = false; }
  // Handlers are disarmed before the check, so that none is left waiting for a dialog of the next
  // test, even when the check fails.
  void cleanup() {
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
  }

  void firstShowingNeedsDiceAndInputInBothGroups() {
    auto program = StartedProgram();
    WithDialog(*program, [&](TForm5* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("Samspil mellem to hændelser"));
      QCOMPARE(d->GroupBox1->title(), QStringLiteral("Hændelse A:"));
      QCOMPARE(d->GroupBox2->title(), QStringLiteral("Hændelse B:"));
      QVERIFY(d->GroupBox1->isAncestorOf(d->Edit7) && d->GroupBox1->isAncestorOf(d->SpeedButton1));
      QVERIFY(d->GroupBox2->isAncestorOf(d->Edit14) && d->GroupBox2->isAncestorOf(d->SpeedButton2));
      QVERIFY(d->Edit2->text().isEmpty());
      // Without a dice count no criterion can be typed; a valid count in Edit2 enables all twelve
      // fields at once.
      QVERIFY(AllEnabled(FieldsA(d) + FieldsB(d), false));
      QVERIFY(!d->BitBtn1->isEnabled());
      QCOMPARE(d->focusWidget(), d->Edit2);

      QTest::keyClicks(d->Edit2, "2");
      QVERIFY(AllEnabled(FieldsA(d) + FieldsB(d), true));
      QTest::keyClicks(d->Edit3, "7");
      QVERIFY(d->AHasInput);
      // OK needs input in both groups, so the sum in A is not enough until a key arrives in B.
      QVERIFY(!d->BitBtn1->isEnabled());
      QTest::keyClicks(d->Edit13, "6");
      QVERIFY(d->BitBtn1->isEnabled());
      QTest::keyClick(d->Edit13, Qt::Key_Return);  // the default button
    });
    const AppState& s = program->state;
    QCOMPARE(s.DiceCount, 2);
    QCOMPARE(s.EventA.SumText, "7");
    QCOMPARE(s.EventB.MaxText, "6");
    // One text for each event is no combination; combinedFlagsCountTheGivenTexts has the case with
    // two.
    QVERIFY(!s.CombinedA && !s.CombinedB);
    QVERIFY(!s.CancelFlag && !s.RetryFlag);
  }

  // A rejected key counts as input to its group but does not enable OK; the next accepted key does.
  void rejectedKeyInBSetsItsFlagOnly() {
    auto program = StartedProgram();
    WithDialog(*program, [](TForm5* d) {
      QTest::keyClicks(d->Edit2, "2");
      QTest::keyClicks(d->Edit3, "7");
      // 7 is no pip, so the field refuses it and stays empty. The group's flag is set all the
      // same, while OK waits for an accepted key.
      QTest::keyClicks(d->Edit14, "7");
      QVERIFY(d->BHasInput);
      QVERIFY(d->Edit14->text().isEmpty());
      QVERIFY(!d->BitBtn1->isEnabled());
      // Backspace counts as an accepted key even in an empty field, and with both flags set it
      // enables OK.
      QTest::keyClick(d->Edit14, Qt::Key_Backspace);
      QVERIFY(d->BitBtn1->isEnabled());
      d->BitBtn1->click();
    });
    const AppState& s = program->state;
    QCOMPARE(s.EventA.SumText, "7");
    QVERIFY(!IsGiven(s.EventB.MinText));
    QVERIFY(!s.CombinedB);
    // B has no criterion: it occurs in every outcome, so A and B together is A.
    QCOMPARE(
        MemoLines(program->Form2()->Memo1).mid(8),
        QStringList({" ", QString(43, '_'), " ", " P(A*B)=        6/36=          1/6    ( 0.167 )", " "}));

    // Shown again with texts in A only: OK waits for the first accepted key in a B field.
    WithDialogAgain(*program, [](TForm5* d) {
      // On a repeated showing the flags follow the texts still in the fields: A has its sum 7, B
      // has nothing.
      QVERIFY(d->AHasInput);
      QVERIFY(!d->BHasInput);
      QVERIFY(!d->BitBtn1->isEnabled());
      // These keys are accepted but belong to A, whose flag is already set, so they cannot enable
      // OK.
      QTest::keyClicks(d->Edit3, ",8");
      QVERIFY(!d->BitBtn1->isEnabled());
      QTest::keyClicks(d->Edit8, "a");
      QVERIFY(d->BitBtn1->isEnabled());
      d->BitBtn2->click();
    });
  }

  void keyFilters_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // 1 and 7 lie outside the range and a is no digit, so 3 is the first key the field takes.
    QTest::newRow("dice: only 2 to 6") << "Edit2"
                                       << "17a3"
                                       << "3";
    // The capital A, the 7 and the space are refused, while the small letters, the signs and 0
    // pass.
    QTest::newRow("A pattern") << "Edit1"
                               << "6aA-/07 z"
                               << "6a-/0z";
    QTest::newRow("B pattern") << "Edit8"
                               << "-1/2b8"
                               << "-1/2b";
    // Nine digits and eight commas make 17 characters. The field is full after 15, so the last
    // comma and the 9 are dropped.
    QTest::newRow("A sum: 15 characters") << "Edit3"
                                          << "1,2,3,4,5,6,7,8,9"
                                          << "1,2,3,4,5,6,7,8";
    QTest::newRow("B sum: 15 characters") << "Edit10"
                                          << "1,2,3,4,5,6,7,8,9"
                                          << "1,2,3,4,5,6,7,8";
    QTest::newRow("B variation") << "Edit11"
                                 << "..3,x"
                                 << "..3,";
    QTest::newRow("B width") << "Edit12"
                             << "0..1/"
                             << "0..1";
    // 0 is refused without using up the single place, 6 fills it, and 5 no longer fits.
    QTest::newRow("A max: one pip") << "Edit6"
                                    << "065"
                                    << "6";
    QTest::newRow("A min: one pip") << "Edit7"
                                    << "12"
                                    << "1";
    QTest::newRow("B max: one pip") << "Edit13"
                                    << "76"
                                    << "6";
    QTest::newRow("B min: one pip") << "Edit14"
                                    << "1a27"
                                    << "1";
  }

  void keyFilters() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    auto program = StartedProgram();
    QString text;
    WithDialog(*program, [&](TForm5* d) {
      // The criterion fields are disabled until a dice count is given. In the row for Edit2
      // itself, a count typed here would already fill the field under test.
      if (field != "Edit2") QTest::keyClicks(d->Edit2, "2");
      auto* edit = Find<QLineEdit>(d, qPrintable(field));
      QTest::keyClicks(edit, typed);
      // Read before the dialog is cancelled and compared after it has closed.
      text = edit->text();
      d->BitBtn2->click();
    });
    QCOMPARE(text, kept);
  }

  void combinedFlagsCountTheGivenTexts() {
    auto program = StartedProgram();
    WithDialog(*program, [](TForm5* d) {
      QTest::keyClicks(d->Edit2, "3");
      // A gets a pattern and a sum, so its flag must be set; B gets a pattern alone, so its flag
      // stays clear.
      QTest::keyClicks(d->Edit1, "aa");
      QTest::keyClicks(d->Edit3, "9");
      QTest::keyClicks(d->Edit8, "6");
      d->BitBtn1->click();
    });
    QVERIFY(program->state.CombinedA);
    QVERIFY(!program->state.CombinedB);
    QCOMPARE(program->state.EventA.PatternText, "aa");
    QCOMPARE(program->state.EventB.PatternText, "6");
  }

  void eachClearButtonEmptiesItsOwnGroupOnly() {
    auto program = StartedProgram();
    WithDialog(*program, [](TForm5* d) {
      QCOMPARE(d->SpeedButton1->toolTip(), QStringLiteral("Rens felterne"));
      QCOMPARE(d->SpeedButton2->toolTip(), QStringLiteral("Rens felterne"));
      QTest::keyClicks(d->Edit2, "4");
      // 1 is a key that all twelve fields accept, whatever their filter.
      for (QLineEdit* field : FieldsA(d) + FieldsB(d)) QTest::keyClicks(field, "1");
      d->SpeedButton1->click();
      for (QLineEdit* field : FieldsA(d)) QVERIFY(field->text().isEmpty());
      for (QLineEdit* field : FieldsB(d)) QCOMPARE(field->text(), QStringLiteral("1"));
      // Clearing removes the texts but not the input flag, so OK stays enabled even for a group
      // that is now empty.
      QVERIFY(d->AHasInput && d->BitBtn1->isEnabled());
      d->SpeedButton2->click();
      for (QLineEdit* field : FieldsB(d)) QVERIFY(field->text().isEmpty());
      QCOMPARE(d->Edit2->text(), QStringLiteral("4"));
      QVERIFY(d->BHasInput && d->BitBtn1->isEnabled());
      d->BitBtn2->click();
    });
  }

  void okWithEveryFieldBlankAsksForACriterion() {
    auto program = StartedProgram();
    QString caption, text;
    bool stayedOpen = false;
    WithDialog(*program, [&](TForm5* d) {
      QTest::keyClicks(d->Edit2, "2");
      // A key typed and deleted again leaves the field blank but A's flag set. With the refused
      // space in B, OK can be pressed although no criterion is given.
      QTest::keyClicks(d->Edit5, "1");
      QTest::keyClick(d->Edit5, Qt::Key_Backspace);
      QTest::keyClicks(d->Edit12, " ");  // refused, yet input to B
      QTest::keyClick(d->Edit12, Qt::Key_Backspace);
      QVERIFY(d->BitBtn1->isEnabled());
      // Armed before the click, since the message is modal and click() returns only after it has
      // been answered.
      AnswerMessage(&caption, &text);
      d->BitBtn1->click();
      stayedOpen = d->isVisible();
      // The flag is set while the dialog waits for a correction; cancelling afterwards clears it
      // and sets CancelFlag instead.
      QVERIFY(program->state.RetryFlag);
      d->BitBtn2->click();
    });
    QVERIFY(stayedOpen);
    QCOMPARE(caption, QStringLiteral("  Ups"));
    QCOMPARE(text, QStringLiteral(" Du må udfylde et af felterne "));
    QVERIFY(program->state.CancelFlag);
    QVERIFY(!program->state.RetryFlag);
  }

  void invalidDiceCountKeepsTheDialogOpenWithoutAMessage() {
    auto program = StartedProgram();
    bool stayedOpen = false;
    WithDialog(*program, [&](TForm5* d) {
      QTest::keyClicks(d->Edit2, "5");
      QTest::keyClicks(d->Edit3, "20");
      QTest::keyClicks(d->Edit10, "21");
      // Deleting the count disables the criterion fields but not OK, which the earlier input had
      // enabled. This is how OK can be pressed without a dice count.
      QTest::keyClick(d->Edit2, Qt::Key_Backspace);
      QVERIFY(AllEnabled(FieldsA(d) + FieldsB(d), false));
      QVERIFY(d->BitBtn1->isEnabled());
      d->BitBtn1->click();
      stayedOpen = d->isVisible();
      QCOMPARE(d->focusWidget(), d->Edit2);
      // The refused OK must not store anything: the sum 20 typed for A has not reached the state.
      QVERIFY(program->state.EventA.SumText.empty());
      d->BitBtn2->click();
    });
    QVERIFY(stayedOpen);
  }

  void closeBoxAndEscapeCancelLikeFortryd_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("close box") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("Fortryd") << 2;
  }

  void closeBoxAndEscapeCancelLikeFortryd() {
    QFETCH(int, how);
    auto program = StartedProgram();
    // Text in the memo beforehand makes the last check meaningful: cancelling has to empty it.
    program->Form2()->Memo1->setPlainText("an earlier report");
    WithDialog(*program, [how](TForm5* d) {
      QTest::keyClicks(d->Edit2, "2");
      QTest::keyClicks(d->Edit3, "7");
      QTest::keyClicks(d->Edit10, "8");
      if (how == 0) d->close();
      // Escape is sent to a criterion field, not to the dialog, so the field's key filter must let
      // it through.
      if (how == 1) QTest::keyClick(d->Edit10, Qt::Key_Escape);
      if (how == 2) QTest::mouseClick(d->BitBtn2, Qt::LeftButton);
    });
    QVERIFY(!program->Form5()->isVisible());
    QVERIFY(program->state.CancelFlag);
    QVERIFY(!program->state.RetryFlag);
    QVERIFY(program->Form2()->Memo1->toPlainText().isEmpty());
    QVERIFY(program->state.EventA.SumText.empty());
  }

  void f1InAFieldOfEitherGroupOpensTheHelp() {
    auto program = StartedProgram();
    WithDialog(*program, [&](TForm5* d) {
      QTest::keyClicks(d->Edit2, "2");
      // One field from each group stands for the rest.
      for (QLineEdit* field : {d->Edit1, d->Edit14}) {
        QTest::keyClick(field, Qt::Key_F1);
        QWidget* help = Find(d, "HelpWindow");
        QVERIFY(help && help->isVisible());
        // Closed in each round, so that the second field has to open the help itself.
        help->close();
      }
      QVERIFY(!d->AHasInput && !d->BHasInput);  // F1 is no input
      d->BitBtn2->click();
    });
  }
};

ZERBO_TEST_MAIN(TwoEventDialogTest)
#include "TwoEventDialogTest.moc"

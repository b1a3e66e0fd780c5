// The one-event dialog: key filters, enabling rules, its messages and how it closes.
#include <QClipboard>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "dialogs/Unit3.h"
#include "result/Unit2.h"
#include "tests/gui/WindowTestMain.h"
#include "widgets/FilteredLineEdit.h"

namespace {

// Opens the dialog through "Èn hændelse" and runs inside on it; inside closes the dialog.
void WithDialog(Program& program, std::function<void(TForm3*)> inside) {
  // The handler keeps its own copy of inside and must be armed first: trigger returns only once
  // the dialog has closed, so callers can check the outcome right after WithDialog.
  WhenModal("Form3", [=](QWidget* dialog) { inside(static_cast<TForm3*>(dialog)); });
  Action(program, "nhndelse1")->trigger();
}

// The order matters, since tests pair these fields by position with arrays of typed texts. Edit2
// is left out because it holds the dice count, which enables the others.
QList<QLineEdit*> CriterionFields(const TForm3* d) {
  return {d->Edit1, d->Edit3, d->Edit4, d->Edit5, d->Edit6, d->Edit7};
}

}  // namespace

// Opens the one-event dialog from its menu command and works it with keys and clicks inside a
// modal handler, then checks the program state once it has closed. Each test starts its own
// Program, so nothing typed carries over between tests. The dice count comes first throughout,
// because the criterion fields take no input without it. A handler has to close the dialog itself,
// or the menu command would not return.
class OneEventDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() { ModalMissed() = false; }
  void cleanup() {
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
  }

  void firstShowingEnablesStepByStep() {
    auto program = StartedProgram();
    WithDialog(*program, [](TForm3* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("Én hændelse"));
      QVERIFY(d->Edit2->text().isEmpty());
      QVERIFY(AllEnabled(CriterionFields(d), false));
      QVERIFY(!d->BitBtn1->isEnabled());
      // Asks the dialog for its own focus child, which does not depend on the window being active.
      QCOMPARE(d->focusWidget(), d->Edit2);
      QTest::keyClicks(d->Edit1, "6");  // disabled: nothing arrives
      QVERIFY(d->Edit1->text().isEmpty());

      QTest::keyClicks(d->Edit2, "3");
      QVERIFY(AllEnabled(CriterionFields(d), true));
      // A dice count alone is not enough; OK waits until a criterion has been typed as well.
      QVERIFY(!d->BitBtn1->isEnabled());
      QTest::keyClicks(d->Edit4, "2");
      QVERIFY(d->BitBtn1->isEnabled());
      d->BitBtn2->click();
    });
    // The count is stored while it is typed, so it stays 3 although the dialog was cancelled.
    QCOMPARE(program->state.DiceCount, 3);
  }

  void keyFilters_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Tries the neighbours on both sides of the range, 1 and 7, along with 0, 9 and a letter.
    QTest::newRow("dice: only 2 to 6") << "Edit2"
                                       << "0179a"
                                       << "";
    QTest::newRow("dice: one character") << "Edit2"
                                         << "45"
                                         << "4";
    // Capital A, 7, blank, full stop and comma fall out. Of the two digits next to the pips, 0 is
    // kept and 7 is not.
    QTest::newRow("pattern") << "Edit1"
                             << "6aA-/07 .,z"
                             << "6a-/0z";
    QTest::newRow("pattern: no limit") << "Edit1"
                                       << "12345612345612345612345612345612345"
                                       << "12345612345612345612345612345612345";
    // Blank, "a" and "-" are dropped one by one, which leaves 5 and 9 side by side as "59".
    QTest::newRow("sum list") << "Edit3"
                              << "1,2..5 a-9"
                              << "1,2..59";
    // Twenty digits are typed and the last five are lost.
    QTest::newRow("sum: 15 characters") << "Edit3"
                                        << "12345678901234567890"
                                        << "123456789012345";
    QTest::newRow("variation list") << "Edit4"
                                    << "..3,x"
                                    << "..3,";
    QTest::newRow("width list") << "Edit5"
                                << "0..1/"
                                << "0..1";
    QTest::newRow("max: pips only") << "Edit6"
                                    << "0978"
                                    << "";
    QTest::newRow("max: one character") << "Edit6"
                                        << "65"
                                        << "6";
    QTest::newRow("min: pips only") << "Edit7"
                                    << "a1"
                                    << "1";
  }

  void keyFilters() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    auto program = StartedProgram();
    QString text;
    WithDialog(*program, [&](TForm3* d) {
      // The criterion fields are disabled until a dice count is given. Edit2 itself is skipped,
      // since it holds one character and a "2" would leave no room for the text under test.
      if (field != "Edit2") QTest::keyClicks(d->Edit2, "2");
      auto* edit = Find<QLineEdit>(d, qPrintable(field));
      QTest::keyClicks(edit, typed);
      // Copied out so that the comparison can run after the dialog has closed; a failing check
      // inside the handler would return before the Fortryd click.
      text = edit->text();
      d->BitBtn2->click();
    });
    QCOMPARE(text, kept);
  }

  void pastedTextWithRefusedCharactersIsRefused() {
    auto program = StartedProgram();
    WithDialog(*program, [](TForm3* d) {
      QTest::keyClicks(d->Edit2, "2");
      // Typed keys are filtered one at a time, but a paste is taken or refused whole: the valid
      // "6" does not get through either.
      QGuiApplication::clipboard()->setText("6 A");
      d->Edit1->paste();
      QVERIFY(d->Edit1->text().isEmpty());
      QGuiApplication::clipboard()->setText("6-a");
      d->Edit1->paste();
      QCOMPARE(d->Edit1->text(), QStringLiteral("6-a"));
      d->BitBtn2->click();
    });
  }

  void typingAndDeletingEnablesOkAndOkThenAsksForACriterion() {
    auto program = StartedProgram();
    QString caption, text;
    bool stayedOpen = false;
    WithDialog(*program, [&](TForm3* d) {
      QTest::keyClicks(d->Edit2, "2");
      QTest::keyClicks(d->Edit5, "1");
      // The field is empty again, yet OK stays enabled, so the missing criterion has to be caught
      // when OK is clicked.
      QTest::keyClick(d->Edit5, Qt::Key_Backspace);
      QVERIFY(d->BitBtn1->isEnabled());
      // Armed before the click, because the message box blocks inside it.
      AnswerMessage(&caption, &text);
      d->BitBtn1->click();
      stayedOpen = d->isVisible();
      // The refused OK sets RetryFlag; cancelling afterwards clears it and sets CancelFlag, as
      // checked below.
      QVERIFY(program->state.RetryFlag);
      d->BitBtn2->click();
    });
    QVERIFY(stayedOpen);
    QCOMPARE(caption, QStringLiteral("  Ups"));
    QCOMPARE(text, QStringLiteral(" Du skal udfylde et af felterne "));
    QVERIFY(program->state.CancelFlag);
    QVERIFY(!program->state.RetryFlag);
  }

  void deletingTheDiceCountDisablesFieldsButNotOk() {
    auto program = StartedProgram();
    bool stayedOpen = false;
    WithDialog(*program, [&](TForm3* d) {
      QTest::keyClicks(d->Edit2, "4");
      QTest::keyClicks(d->Edit3, "12");
      // Emptying the dice count sets DiceCount to 0 and disables the criteria, but leaves OK as it
      // was.
      QTest::keyClick(d->Edit2, Qt::Key_Backspace);
      QVERIFY(AllEnabled(CriterionFields(d), false));
      QVERIFY(d->BitBtn1->isEnabled());
      QCOMPARE(program->state.DiceCount, 0);
      // OK without a dice count keeps the dialog open and goes back to Edit2. The "12" still
      // standing in Edit3 must not reach the event.
      d->BitBtn1->click();
      stayedOpen = d->isVisible();
      QCOMPARE(d->focusWidget(), d->Edit2);
      QVERIFY(program->state.WorkingEvent.SumText.empty());  // nothing stored
      d->BitBtn2->click();
    });
    QVERIFY(stayedOpen);
  }

  void rensFelterneClearsTheCriteriaOnly() {
    auto program = StartedProgram();
    WithDialog(*program, [](TForm3* d) {
      QCOMPARE(d->SpeedButton1->toolTip(), QStringLiteral("Rens felterne"));
      QTest::keyClicks(d->Edit2, "5");
      // One text for each entry of CriterionFields, in the same order: "aa" goes to Edit1, "7" to
      // Edit3, and so on to "1" in Edit7.
      const char* typed[] = {"aa", "7", "2", "1", "6", "1"};
      int i = 0;
      for (QLineEdit* field : CriterionFields(d)) QTest::keyClicks(field, typed[i++]);
      QVERIFY(d->BitBtn1->isEnabled());
      d->SpeedButton1->click();
      for (QLineEdit* field : CriterionFields(d)) QVERIFY(field->text().isEmpty());
      QCOMPARE(d->Edit2->text(), QStringLiteral("5"));
      // Clearing by button acts like deleting by hand: OK does not go back to disabled.
      QVERIFY(d->BitBtn1->isEnabled());
      d->BitBtn2->click();
    });
  }

  void okStoresTheTextsAsTypedAndTheyStayForTheNextShowing() {
    auto program = StartedProgram();
    WithDialog(*program, [](TForm3* d) {
      QTest::keyClicks(d->Edit2, "3");
      const char* typed[] = {"6-5", "3,5..7", "2", "..2", "6", "1"};
      int i = 0;
      for (QLineEdit* field : CriterionFields(d)) QTest::keyClicks(field, typed[i++]);
      // Return is pressed in the last criterion field, so OK is reached without being clicked.
      QTest::keyClick(d->Edit7, Qt::Key_Return);  // the default button
    });
    const EventSpec& event = program->state.WorkingEvent;
    QCOMPARE(event.PatternText, "6-5");
    // Lists and ranges are kept as text; "3,5..7" is not expanded into 3, 5, 6, 7 here.
    QCOMPARE(event.SumText, "3,5..7");
    QCOMPARE(event.VariationText, "2");
    QCOMPARE(event.WidthText, "..2");
    QCOMPARE(event.MaxText, "6");
    QCOMPARE(event.MinText, "1");
    QCOMPARE(program->state.DiceCount, 3);

    WithDialog(*program, [](TForm3* d) {
      QVERIFY(d->Edit2->text().isEmpty());  // the menu command starts without a dice count
      QCOMPARE(d->Edit1->text(), QStringLiteral("6-5"));
      QCOMPARE(d->Edit7->text(), QStringLiteral("1"));
      // The criteria are still filled in, but without a dice count OK is not available.
      QVERIFY(!d->BitBtn1->isEnabled());
      d->BitBtn2->click();
    });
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
    // Gives the result window something to lose, so that the check for an empty memo after
    // cancelling means something.
    program->Form2()->Memo1->setPlainText("an earlier report");
    WithDialog(*program, [how](TForm3* d) {
      QTest::keyClicks(d->Edit2, "2");
      QTest::keyClicks(d->Edit3, "7");
      if (how == 0) d->close();
      if (how == 1) QTest::keyClick(d->Edit3, Qt::Key_Escape);
      if (how == 2) QTest::mouseClick(d->BitBtn2, Qt::LeftButton);
    });
    QVERIFY(!program->Form3()->isVisible());
    QVERIFY(program->state.CancelFlag);
    QVERIFY(!program->state.RetryFlag);
    QVERIFY(program->Form2()->Memo1->toPlainText().isEmpty());
    // The "7" typed in Edit3 is dropped, as texts are stored by OK and not while typing.
    QVERIFY(program->state.WorkingEvent.SumText.empty());
  }

  void f1InAFieldOpensTheHelpOverTheDialog() {
    auto program = StartedProgram();
    // Kept outside the handler, because the window is checked again after the dialog has closed.
    QWidget* help = nullptr;
    WithDialog(*program, [&](TForm3* d) {
      QTest::keyClick(d->Edit2, Qt::Key_F1);
      help = Find(d, "HelpWindow");
      QVERIFY(help && help->isVisible());
      // Closing only hides the window: the same pointer is used again after the next F1.
      help->close();
      QTest::keyClicks(d->Edit2, "2");
      QTest::keyClick(d->Edit6, Qt::Key_F1);
      QVERIFY(help->isVisible());
      // F1 opens the help without leaving anything in the field.
      QVERIFY(d->Edit6->text().isEmpty());
      d->BitBtn2->click();
    });
    QVERIFY(help);
    QVERIFY(help->isVisible());  // the help outlives the dialog it was opened from
  }
};

ZERBO_TEST_MAIN(OneEventDialogTest)
#include "OneEventDialogTest.moc"

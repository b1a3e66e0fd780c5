// "To hændelser" and "Ny Hændelse" in two-event mode end to end: dialog, report, the five buttons
// of the combined probabilities, pattern errors, cancelling and the enabling rules.
#include <QScrollBar>
#include <QTextBlock>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "LineLists.h"
#include "dialogs/Unit5.h"
#include "result/Unit2.h"
#include "tests/gui/WindowTestMain.h"
#include "widgets/FilteredLineEdit.h"

namespace {

// The member order is the order of the fields in each group of the dialog. The tests fill it by
// position, so {"", "7", "", "", "", ""} is a sum of 7, and moving a member would silently change
// what they type.
struct TypedEvent {
  QString pattern, sum, variation, width, max, min;
};

// Types both events into the open dialog, replacing what its fields held, and presses OK.
void TypeEventsAndOk(TForm5* d, const QString& dice, const TypedEvent& a, const TypedEvent& b) {
  // The dice count comes first because the criterion fields are disabled without a valid one.
  Retype(d->Edit2, dice);
  // fields and texts run in parallel, six entries for A and then six for B: index 6 pairs Edit8
  // with b.pattern. A change to one list needs the same change in the other.
  const QList<QLineEdit*> fields = {d->Edit1, d->Edit3,  d->Edit4,  d->Edit5,  d->Edit6,  d->Edit7,
                                    d->Edit8, d->Edit10, d->Edit11, d->Edit12, d->Edit13, d->Edit14};
  const QStringList texts = {a.pattern, a.sum, a.variation, a.width, a.max, a.min,
                             b.pattern, b.sum, b.variation, b.width, b.max, b.min};
  for (qsizetype i = 0; i < fields.size(); ++i) Retype(fields[i], texts[i]);
  QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
}

// Arms a handler for the next two-event dialog and returns at once; the command that opens the
// dialog has to follow.
void WhenDialog(std::function<void(TForm5*)> answer) {
  WhenModal("Form5", [answer](QWidget* dialog) { answer(static_cast<TForm5*>(dialog)); });
}

// The order is that of the report lines P(A/B), P(A-B), P(B-A), P(A|B), P(B|A). The lists of
// enabled states below rely on it: index 3 is P(A|B) and index 4 is P(B|A).
QList<QToolButton*> CombinedButtons(const TForm2* f) {
  return {f->SpeedButton9, f->SpeedButton10, f->SpeedButton11, f->SpeedButton12, f->SpeedButton13};
}

// Returns the states as a list, so that one comparison covers a whole row of buttons and a failure
// shows which index differs.
QList<bool> Enabled(const QList<QToolButton*>& buttons) {
  QList<bool> enabled;
  for (const QToolButton* button : buttons) enabled << button->isEnabled();
  return enabled;
}

}  // namespace

class TwoEventFlowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  // Belongs to program and is fetched anew in init; not valid once cleanup has reset program.
  TForm2* form2 = nullptr;

  void Menu() { Action(*program, "ohndelser1")->trigger(); }
  void NewEvent() { QTest::mouseClick(form2->SpeedButton4, Qt::LeftButton); }
  // Arms the answer first and then runs command, which returns when the dialog has closed. Passing
  // the command in lets the same events be stated through Menu or NewEvent, whose effects on the
  // buttons differ.
  void State(const std::function<void()>& command, const QString& dice, const TypedEvent& a,
             const TypedEvent& b) {
    WhenDialog([=](TForm5* d) { TypeEventsAndOk(d, dice, a, b); });
    command();
  }
  void Cancel(const std::function<void()>& command) {
    WhenDialog([](TForm5* d) { d->BitBtn2->click(); });
    command();
  }

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() {
    ModalMissed() = false;
    program = StartedProgram();
    form2 = program->Form2();
  }
  void cleanup() {
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
    program.reset();
  }

  void exampleOneWithEveryButtonPressedInOrder() {
    State([this] { Menu(); }, "2", {"", "7", "", "", "", ""}, {"", "", "", "", "6", ""});
    QStringList expected = {
        " ",
        " Antal terninger: 2",
        Separator,
        " ",
        " A: Øjentalsum: 7",
        " P(A): 6/36= 1/6  ( 0.167 )",
        " ",
        Separator,
        " ",
        " B: Max: 6",
        " P(B): 11/36  ( 0.306 )",
        " ",
        Separator,
        " ",
        " P(A*B)=        2/36=          1/18   ( 0.0556 )",
        " ",
    };
    QCOMPARE(MemoLines(form2->Memo1), expected);
    QVERIFY(form2->Panel3->isVisible());
    QCOMPARE(program->state.EventMode, EventModes::TwoEvents);
    // Eight states: three event tools followed by the five buttons of the combined probabilities.
    QCOMPARE(Enabled(EventTools(form2) + CombinedButtons(form2)), QList<bool>(8, true));

    // Each press appends one line and disables its own button; the second click shows that the
    // line cannot be added twice.
    for (QToolButton* button : CombinedButtons(form2)) {
      QTest::mouseClick(button, Qt::LeftButton);
      QVERIFY(!button->isEnabled());
      QTest::mouseClick(button, Qt::LeftButton);  // a disabled button adds nothing
    }
    // A has 6 outcomes, B has 11 and both have 2. This gives 6 + 11 - 2 = 15 for P(A/B), 6 - 2 = 4
    // for P(A-B) and 11 - 2 = 9 for P(B-A). The conditional ones divide the common 2 by B's 11 or
    // A's 6.
    expected << " P(A/B)=       15/36=          5/12   ( 0.417 )"
             << " P(A-B)=        4/36=          1/9    ( 0.111 )"
             << " P(B-A)=        9/36=          1/4    ( 0.250 )"
             << " P(A|B)=        2/11                  ( 0.182 )"
             << " P(B|A)=        2/6=           1/3    ( 0.333 )";
    QCOMPARE(MemoLines(form2->Memo1), expected);

    // The next report enables the buttons again.
    State([this] { NewEvent(); }, "3", {"", "10", "", "", "", ""}, {"", "", "", "", "6", ""});
    QCOMPARE(Enabled(CombinedButtons(form2)), QList<bool>(5, true));
  }

  // The report disables a conditional probability whose condition never occurs; the menu command
  // enables it again afterwards, the new-event button leaves it as the report set it.
  void conditionalButtonsAfterAnImpossibleEvent() {
    const TypedEvent sum7{"", "7", "", "", "", ""};
    // The last two members are max 1 and min 2: the highest pip would have to be lower than the
    // lowest, so no outcome fits.
    const TypedEvent impossible{"", "", "", "", "1", "2"};
    State([this] { Menu(); }, "2", sum7, impossible);
    QVERIFY(MemoLines(form2->Memo1).contains("    P(B): 0"));
    QCOMPARE(Enabled(CombinedButtons(form2)), QList<bool>(5, true));

    State([this] { NewEvent(); }, "2", sum7, impossible);
    // B never occurs, so P(A|B) at index 3 has no condition to rest on and stays disabled after
    // the new-event button.
    QCOMPARE(Enabled(CombinedButtons(form2)), QList<bool>({true, true, true, false, true}));
    QCOMPARE(Enabled(EventTools(form2)), QList<bool>(3, true));
    QTest::mouseClick(form2->SpeedButton13, Qt::LeftButton);
    // The reverse is still defined: A can occur, and none of its six outcomes is in B.
    QCOMPARE(MemoLines(form2->Memo1).last(), QStringLiteral(" P(B|A)=   0"));

    // With the events swapped, A is the one that never occurs, and P(B|A) at index 4 is disabled
    // instead.
    State([this] { NewEvent(); }, "2", impossible, sum7);
    QCOMPARE(Enabled(CombinedButtons(form2)), QList<bool>({true, true, true, true, false}));
  }

  // A's unreadable pattern shows its message after loading A and again after loading B; the report
  // is completed and the dialog opens again with the texts typed.
  void patternErrorInAShowsTwoMessagesAndTheDialogAgain() {
    QStringList captions, texts, memoWhileOpen;
    QString patternShown;
    // Arms a handler for one message box. It runs then before pressing OK, so the handler for the
    // next modal window is in place before this one closes and lets the program go on.
    auto answer = [&](const std::function<void()>& then) {
      WhenModal("MessageBox", [&, then](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        captions << box->windowTitle();
        texts << box->text();
        then();
        box->button(QMessageBox::Ok)->click();
      });
    };
    // The nesting follows the order of the windows: the message after A, the message after B, then
    // the dialog again. Each step arms the next, and State below supplies the first answer to the
    // dialog.
    answer([&] {
      answer([&] {
        WhenDialog([&](TForm5* d) {
          // Read while the dialog is open for the second time, which shows that the report was
          // already written in full by then.
          memoWhileOpen = MemoLines(form2->Memo1);
          patternShown = d->Edit1->text();
          Retype(d->Edit1, "6");
          d->BitBtn1->click();
        });
      });
    });
    State([this] { Menu(); }, "2", {"-1/2", "", "", "", "", ""}, {"5", "", "", "", "", ""});

    QCOMPARE(captions, QStringList({"Ups ", "Ups "}));
    QCOMPARE(texts, QStringList(2, "Ikke minus i skråstregudtryk"));
    QCOMPARE(patternShown, QStringLiteral("-1/2"));
    QCOMPARE(memoWhileOpen.mid(4, 2), QStringList({" A: Øjental: -1/2", " P(A): 0"}));
    // B's pattern is readable, yet the report made after the error in A gives 0 for it as well.
    QCOMPARE(memoWhileOpen.mid(9, 2), QStringList({" B: Øjental: 5", " P(B): 0"}));
    const QStringList lines = MemoLines(form2->Memo1);
    QCOMPARE(lines.mid(4, 2), QStringList({" A: Øjental: 6", " P(A): 11/36  ( 0.306 )"}));
    // With A corrected to 6 and B still 5, the common outcomes are 56 and 65, which gives 2/36.
    QCOMPARE(lines.at(14), QStringLiteral(" P(A*B)=        2/36=          1/18   ( 0.0556 )"));
    QVERIFY(!program->state.RetryFlag);
    QCOMPARE(Enabled(EventTools(form2) + CombinedButtons(form2)), QList<bool>(8, true));
  }

  void cancellingDisablesTheButtonsTheWayEachCommandSays() {
    // Cancelling from the menu disables all eight buttons, but the result window and its two-event
    // panel still appear, with an empty memo.
    Cancel([this] { Menu(); });
    QVERIFY(form2->isVisible() && form2->Panel3->isVisible());
    QVERIFY(form2->Memo1->toPlainText().isEmpty());
    QCOMPARE(Enabled(EventTools(form2) + CombinedButtons(form2)), QList<bool>(8, false));

    State([this] { NewEvent(); }, "2", {"", "7", "", "", "", ""}, {"", "", "", "", "6", ""});
    QCOMPARE(Enabled(EventTools(form2) + CombinedButtons(form2)), QList<bool>(8, true));

    // "P(A|B)" and "P(B|A)" keep their state and still hold the last report's lines.
    Cancel([this] { NewEvent(); });
    QVERIFY(form2->Memo1->toPlainText().isEmpty());
    QCOMPARE(Enabled(EventTools(form2) + CombinedButtons(form2)),
             QList<bool>({false, false, false, false, false, false, true, true}));
    QTest::mouseClick(form2->SpeedButton12, Qt::LeftButton);
    QCOMPARE(MemoLines(form2->Memo1), QStringList({" P(A|B)=        2/11                  ( 0.182 )"}));

    // Cancelling the one-event dialog is enough: the command switches the mode and hides the
    // two-event panel even without a new event.
    WhenModal("Form3", [](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    Action(*program, "nhndelse1")->trigger();
    QVERIFY(form2->Panel3->isHidden());
    QCOMPARE(program->state.EventMode, EventModes::OneEvent);
  }

  // In a window too low for the report, each appended line is scrolled into view.
  void anAppendedLineComesIntoView() {
    // The window is made too low on purpose. Without that, every line would be visible anyway and
    // the checks in the loop would prove nothing.
    program->Form1()->resize(700, 330);
    State([this] { Menu(); }, "2", {"", "7", "", "", "6", ""}, {"", "", "", "", "6", ""});
    QPlainTextEdit* memo = form2->Memo1;
    QCOMPARE(memo->verticalScrollBar()->value(), 0);  // the report shows its first line
    for (QToolButton* button : CombinedButtons(form2)) {
      QTest::mouseClick(button, Qt::LeftButton);
      // cursorRect is given in viewport coordinates, so the last line is in view when the
      // viewport's own rectangle contains it.
      const QRect line = memo->cursorRect(QTextCursor(memo->document()->lastBlock()));
      QVERIFY2(memo->viewport()->rect().contains(line), qPrintable(button->text()));
    }
    // Confirms that the report really outgrew the window and the memo had to scroll; sideways it
    // must not have moved.
    QVERIFY(memo->verticalScrollBar()->value() > 0);
    QCOMPARE(memo->horizontalScrollBar()->value(), 0);
  }

  void newEventKeepsTheDiceCountAndTheTexts() {
    State([this] { Menu(); }, "4", {"aa", "", "", "", "", ""}, {"", "", "", "", "", "3"});
    QString dice, patternA, minB;
    bool okAtOnce = false;
    WhenDialog([&](TForm5* d) {
      dice = d->Edit2->text();
      patternA = d->Edit1->text();
      minB = d->Edit14->text();
      // Both groups still hold a text, so OK is enabled without a key being pressed.
      okAtOnce = d->BitBtn1->isEnabled();
      d->BitBtn1->click();
    });
    NewEvent();
    QCOMPARE(dice, QStringLiteral("4"));
    QCOMPARE(patternA, QStringLiteral("aa"));
    QCOMPARE(minB, QStringLiteral("3"));
    QVERIFY(okAtOnce);
    QCOMPARE(MemoLines(form2->Memo1).at(1), QStringLiteral(" Antal terninger: 4"));

    WhenDialog([&](TForm5* d) {
      dice = d->Edit2->text();
      d->BitBtn2->click();
    });
    // The menu command starts afresh: unlike the new-event button, it shows the dialog without the
    // earlier dice count.
    Menu();
    QVERIFY(dice.isEmpty());
  }
};

ZERBO_TEST_MAIN(TwoEventFlowTest)
#include "TwoEventFlowTest.moc"

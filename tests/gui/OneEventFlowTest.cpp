// "Èn hændelse" and "Ny Hændelse" end to end: dialog, report, pattern errors, cancelling, toolbar.
#include <QToolButton>

#include "GuiTestSupport.h"
#include "dialogs/Unit3.h"
#include "result/Unit2.h"
#include "tests/gui/WindowTestMain.h"
#include "tools/ThrowPicture.h"
#include "tools/Unit4.h"
#include "widgets/FilteredLineEdit.h"

namespace {

// One event as the strings typed into the dialog, with an empty string leaving its field blank.
// The tests fill it by position, so the member order is part of each call: {"2", "", "7", "", "",
// "6", ""} means two dice, pip sum 7 and max 6. Members of the same type can be swapped without a
// compile error, so a reordering has to be carried through the initialisers below.
struct Event {
  QString dice, pattern, sum, variation, width, max, min;
};

// Types the event into the open dialog, replacing what its fields held, and presses OK.
void TypeEventAndOk(TForm3* d, const Event& e) {
  // Edit1 and Edit2 are crossed compared with their numbers: the dice count goes into Edit2 and
  // the pattern into Edit1. The array order is also the typing order, dice count first.
  const std::pair<QLineEdit*, QString> fields[] = {
      {d->Edit2, e.dice},  {d->Edit1, e.pattern}, {d->Edit3, e.sum}, {d->Edit4, e.variation},
      {d->Edit5, e.width}, {d->Edit6, e.max},     {d->Edit7, e.min}};
  for (const auto& [field, text] : fields) {
    // Selecting all and pressing Backspace empties the field through real key events. keyClicks
    // sends nothing for an empty text, so without this a blank member would leave the field's old
    // contents standing.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }
  QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
}

// Runs a command that opens the dialog, and states the event there.
void StateEvent(const std::function<void()>& command, const Event& e) {
  // The handler is armed before the command runs, because the dialog is already open and waiting
  // for an answer by the time control could come back here. The event is captured by value, so the
  // handler does not depend on the caller's temporary.
  WhenModal("Form3", [e](QWidget* dialog) { TypeEventAndOk(static_cast<TForm3*>(dialog), e); });
  command();
}

// Same order as in StateEvent, arm first and then run, but it presses BitBtn2 and leaves the
// fields untouched.
void Cancel(const std::function<void()>& command) {
  WhenModal("Form3", [](QWidget* dialog) { static_cast<TForm3*>(dialog)->BitBtn2->click(); });
  command();
}

}  // namespace

// Qt Test calls init before and cleanup after each test function and each data row, so a test
// starts with a fresh Program and sees no report, dice count or flag left by another one.
class OneEventFlowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  // Borrowed from program and valid only as long as that Program lives; init fetches it again
  // after each start.
  TForm2* form2 = nullptr;

  // Menu and NewEvent both lead to the same dialog, Form3, but not with the same contents: see
  // newEventKeepsTheDiceCountAndTheMenuDoesNot.
  void Menu() { Action(*program, "nhndelse1")->trigger(); }
  void NewEvent() { QTest::mouseClick(form2->SpeedButton4, Qt::LeftButton); }

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() {
    // ModalMissed gives access to a shared flag, so it is reset here; otherwise a miss in one test
    // would also fail the next one in cleanup.
    ModalMissed() = false;
    program = StartedProgram();
    form2 = program->Form2();
  }
  void cleanup() {
    // Handlers still armed are dropped before the check and before the program goes, so they
    // cannot carry over into the next test.
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
    program.reset();
  }

  void exampleReportLineForLine() {
    StateEvent([this] { Menu(); }, {"2", "", "7", "", "", "6", ""});
    // Of 36 throws, six have the sum 7 and eleven have a highest die of 6. Only 1-6 and 6-1
    // satisfy both, which gives the combined 2/36.
    const QStringList expected = {
        " ",
        " Antal terninger: 2",
        " ",
        " Øjentalsum: 7",
        "      Sandsynlighed: 6/36= 1/6  ( 0.167 )",
        " ",
        " Max: 6",
        "      Sandsynlighed: 11/36  ( 0.306 )",
        " ",
        " ",
        " Kombineret hændelse:",
        "      Sandsynlighed: 2/36= 1/18  ( 0.0556 )",
    };
    QCOMPARE(MemoLines(form2->Memo1), expected);
    QVERIFY(form2->isVisible());
    QVERIFY(form2->Panel3->isHidden());
    QCOMPARE(program->state.EventMode, EventModes::OneEvent);
    // With several criteria the state holds the probability of the combination, 2/36, not that of
    // the last single criterion, 11/36.
    QCOMPARE(program->state.Probability, 2.0 / 36);
    QVERIFY(program->state.CombinedEvent);
    for (QToolButton* tool : EventTools(form2)) QVERIFY(tool->isEnabled());
  }

  void patternErrorsShowTheirMessageAndTheDialogAgain() {
    QStringList captions, texts, memoWhileOpen, patternsShown;
    // Arms an answer to the next message box. "then" runs before OK is clicked, so whatever it
    // arms is ready when the box closes and the dialog returns. It is captured by value because
    // the callables passed in are temporaries that are gone when the handler runs.
    auto answerError = [&](const std::function<void()>& then) {
      WhenModal("MessageBox", [&, then](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        captions << box->windowTitle();
        texts << box->text();
        then();
        box->button(QMessageBox::Ok)->click();
      });
    };
    // Arms an answer to the dialog's return: it notes what the report and the fields show at that
    // moment, then types the new pattern and presses OK. "next" must run before that OK, since
    // another bad pattern brings up the next message box at once.
    auto reopened = [&](const QString& fixed, const std::function<void()>& next) {
      WhenModal("Form3", [&, fixed, next](QWidget* w) {
        auto* d = static_cast<TForm3*>(w);
        memoWhileOpen << form2->Memo1->toPlainText();
        patternsShown << d->Edit1->text() + "|" + d->Edit2->text();
        if (next) next();
        d->Edit1->clear();
        QTest::keyClicks(d->Edit1, fixed);
        d->BitBtn1->click();
      });
    };
    // Read from the outside in: message for "abc", dialog again with "-1/2" typed, second message,
    // dialog again with "aa". The last step passes nullptr because "aa" is readable and no further
    // box follows.
    answerError([&] { reopened("-1/2", [&] { answerError([&] { reopened("aa", nullptr); }); }); });
    StateEvent([this] { Menu(); }, {"2", "abc", "", "", "", "", ""});

    QCOMPARE(captions, QStringList({"Ups ", "Ups "}));
    QCOMPARE(texts,
             QStringList({"Udtrykket kan ikke fortolkes med 2 terninger", "Ikke minus i skråstregudtryk"}));
    // Each entry is pattern|dice as found on return, so the refused pattern and the dice count
    // both survive the error. The report holds a single blank line meanwhile.
    QCOMPARE(patternsShown, QStringList({"abc|2", "-1/2|2"}));
    QCOMPARE(memoWhileOpen, QStringList({" ", " "}));
    const QStringList lines = MemoLines(form2->Memo1);
    // mid(3) skips the blank line, the dice count and the next blank line. Two dice are equal in 6
    // of 36 throws.
    QCOMPARE(lines.mid(3), QStringList({" Øjental: aa", "      Sandsynlighed: 6/36= 1/6  ( 0.167 )", " "}));
    QVERIFY(!program->state.RetryFlag);
    for (QToolButton* tool : EventTools(form2)) QVERIFY(tool->isEnabled());
  }

  // A long run of letters once wrote past its group and crashed on the second OK.
  void aSeventhLetterIsRefusedAgainAndAgainUntilThePatternIsFixed() {
    QStringList texts;
    int reopenings = 0;
    // A std::function rather than auto, because the lambda calls itself. The handlers hold it and
    // the counters by reference, which works because StateEvent returns only after the last dialog
    // has closed.
    std::function<void(const QString&)> answerThenReopen = [&](const QString& next) {
      WhenModal("MessageBox", [&, next](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        texts << box->text();
        WhenModal("Form3", [&, next](QWidget* d) {
          auto* dialog = static_cast<TForm3*>(d);
          ++reopenings;
          // "again" is a marker, not a pattern to type: the refused text is left as it is and OK
          // is pressed a second time. The next round is armed first, because that click brings up
          // the message box.
          if (next == "again") {
            QCOMPARE(dialog->Edit1->text(), QString("abcdefghiai"));
            answerThenReopen("aa");
            dialog->BitBtn1->click();
          } else {
            dialog->Edit1->clear();
            QTest::keyClicks(dialog->Edit1, next);
            dialog->BitBtn1->click();
          }
        });
        box->button(QMessageBox::Ok)->click();
      });
    };
    answerThenReopen("again");
    StateEvent([this] { Menu(); }, {"6", "abcdefghiai", "", "", "", "", ""});

    // The first OK and the unchanged second OK each give one message, so there are two equal texts
    // and two reopenings, the second of which types "aa".
    QCOMPARE(texts, QStringList(2, "Udtrykket kan ikke fortolkes med 6 terninger"));
    QCOMPARE(reopenings, 2);
    QVERIFY(!program->state.RetryFlag);
    // Six dice have 6^6 = 46656 outcomes, and 6! = 720 of them show six different faces, leaving
    // 45936.
    QCOMPARE(program->state.EventCount, 46656 - 720);  // "aa": some two dice equal
  }

  void cancellingLeavesAnEmptyReportAndTheToolsDisabled() {
    Cancel([this] { Menu(); });
    QVERIFY(form2->isVisible());
    QVERIFY(form2->Memo1->toPlainText().isEmpty());
    for (QToolButton* tool : EventTools(form2)) QVERIFY(!tool->isEnabled());

    StateEvent([this] { NewEvent(); }, {"3", "", "10", "", "", "", ""});
    for (QToolButton* tool : EventTools(form2)) QVERIFY(tool->isEnabled());
    // Six lines for a single criterion: blank, dice count, blank, the sum, its probability, blank.
    QCOMPARE(MemoLines(form2->Memo1).size(), 6);

    // Cancelling over a finished report empties it as well; the earlier report does not come back.
    Cancel([this] { NewEvent(); });
    QVERIFY(form2->Memo1->toPlainText().isEmpty());
    for (QToolButton* tool : EventTools(form2)) QVERIFY(!tool->isEnabled());
    for (QToolButton* button : {form2->SpeedButton9, form2->SpeedButton10, form2->SpeedButton11}) {
      QVERIFY(!button->isEnabled());
    }
  }

  void newEventKeepsTheDiceCountAndTheMenuDoesNot() {
    StateEvent([this] { Menu(); }, {"4", "", "", "", "", "", "3"});
    bool okAtOnce = false, fieldsEnabled = false;
    QString dice, min;
    // The handler only records, and the checks follow after NewEvent. A failing QVERIFY returns
    // from the function it stands in, so inside the handler it would skip the click that closes
    // the dialog.
    WhenModal("Form3", [&](QWidget* w) {
      auto* d = static_cast<TForm3*>(w);
      okAtOnce = d->BitBtn1->isEnabled();
      fieldsEnabled = d->Edit1->isEnabled();
      dice = d->Edit2->text();
      min = d->Edit7->text();
      QTest::keyClicks(d->Edit1, "aa");
      d->BitBtn1->click();
    });
    NewEvent();
    QVERIFY(okAtOnce);
    QVERIFY(fieldsEnabled);
    QCOMPARE(dice, QStringLiteral("4"));
    QCOMPARE(min, QStringLiteral("3"));
    QCOMPARE(program->state.DiceCount, 4);
    QCOMPARE(MemoLines(form2->Memo1).at(1), QStringLiteral(" Antal terninger: 4"));
    // Only "aa" was typed, so a combined block shows that the min of 3 from the first report still
    // counted.
    QVERIFY(MemoLines(form2->Memo1).contains(" Kombineret hændelse:"));

    WhenModal("Form3", [&](QWidget* w) {
      auto* d = static_cast<TForm3*>(w);
      dice = d->Edit2->text();
      d->BitBtn2->click();
    });
    Menu();
    // dice still held "4" from the first handler, so an empty string shows that the second one ran
    // and found the field blank.
    QVERIFY(dice.isEmpty());
    QCOMPARE(program->state.DiceCount, 0);
  }

  void waitingTimeNeedsAProbabilityBetweenZeroAndOne_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("min");
    QTest::addColumn<bool>("refused");
    // With two dice, a highest die of 1 excludes a lowest die of 2, so the probability is 0. The
    // row "always" gives 1, and "sometimes" gives 11/36, the only one that allows a waiting time.
    QTest::newRow("never") << ""
                           << "1"
                           << "2" << true;
    QTest::newRow("always") << "0..5"
                            << ""
                            << "" << true;
    QTest::newRow("sometimes") << ""
                               << "6"
                               << "" << false;
  }

  void waitingTimeNeedsAProbabilityBetweenZeroAndOne() {
    QFETCH(QString, width);
    QFETCH(QString, max);
    QFETCH(QString, min);
    QFETCH(bool, refused);
    StateEvent([this] { Menu(); }, {"2", "", "", "", width, max, min});
    QString caption, text, opened;
    // The click leads either to a message or to StatForm, so the matching handler has to be chosen
    // before it.
    if (refused) {
      AnswerMessage(&caption, &text);
    } else {
      WhenModal("StatForm", [&opened](QWidget* w) {
        opened = w->objectName();
        w->close();
      });
    }
    QTest::mouseClick(form2->SpeedButton7, Qt::LeftButton);
    if (refused) {
      QCOMPARE(caption, QStringLiteral("Ups "));
      QCOMPARE(text, QStringLiteral(" Ikke noget at lave statistik på "));
    } else {
      QCOMPARE(opened, QStringLiteral("StatForm"));
    }
  }

  // A distribution table counts its own dice into the shared state; the report's tools still work
  // on the report's: three dice for the pip sum 10, not the six of the table made since.
  void theToolsWorkOnTheReportsDiceAfterADistribution() {
    StateEvent([this] { Menu(); }, {"3", "", "10", "", "", "", ""});
    // Leaves the shared dice count at 6 while the report stands on 3. It is repeated before each
    // tool, so that none of them profits from a count an earlier tool may have set.
    auto tableOfSixDice = [this] {
      WhenModal("Form9", [](QWidget* w) {
        Enter(static_cast<TForm9*>(w)->Edit1, "6");
        w->close();
      });
      Action(*program, "jentalsum1")->trigger();
      QCOMPARE(program->state.DiceCount, 6);
    };

    tableOfSixDice();
    QString probability;
    WhenModal("StatForm", [&probability](QWidget* w) {
      // value(1) yields an empty string if the line is absent, so a short memo fails the
      // comparison below instead of reading out of range.
      probability = MemoLines(static_cast<TStatForm*>(w)->Memo1).value(1);
      w->close();
    });
    QTest::mouseClick(form2->SpeedButton7, Qt::LeftButton);
    QCOMPARE(probability, QStringLiteral(" Sandsynlighed: p = 27/216 = 0.125"));

    tableOfSixDice();
    QString answer;
    WhenModal("Form4", [&answer](QWidget* w) {
      auto* checker = static_cast<TForm4*>(w);
      QTest::keyClicks(checker->Edits[0], "136");
      answer = checker->Edits[0]->text();
      w->close();
    });
    QTest::mouseClick(form2->SpeedButton6, Qt::LeftButton);
    // 1 + 3 + 6 = 10 fits the report's event, and three digits are a whole throw only if the
    // checker counts three dice.
    QCOMPARE(answer, QStringLiteral("136 Ja"));

    tableOfSixDice();
    std::vector<int> thrown;
    WhenModal("Form8", [&thrown](QWidget* w) {
      auto* simulation = static_cast<TForm8*>(w);
      Enter(simulation->Edit1, "10");
      thrown = simulation->Dice->Shown();
      w->close();
    });
    QTest::mouseClick(form2->SpeedButton8, Qt::LeftButton);
    QCOMPARE(thrown.size(), size_t{3});
  }

  void toolbarButtonsCarryTheirHints() {
    const std::pair<QToolButton*, const char*> hints[] = {
        {form2->SpeedButton1, "Udskriv"},
        {form2->SpeedButton2, "Navn eller overskrift til udskrifter"},
        {form2->SpeedButton3, "Kopier til Klippebordet"},
        {form2->SpeedButton4, "Ny Hændelse"},
        {form2->SpeedButton5, ""},
        {form2->SpeedButton6, "Tjek kast"},
        {form2->SpeedButton7, "Ventetid"},
        {form2->SpeedButton8, "Udfør kast"},
        {form2->SpeedButton9, "Sandsynligheden P(A eller B)"},
        {form2->SpeedButton13, "Betinget sandsynlighed P( B givet A)"},
    };
    // The hints are plain char literals with Danish letters, hence the decoding from UTF-8. The
    // empty entry for SpeedButton5 demands that it has no hint.
    for (const auto& [button, hint] : hints) QCOMPARE(button->toolTip(), QString::fromUtf8(hint));
    for (QToolButton* button : {form2->SpeedButton1, form2->SpeedButton4, form2->SpeedButton8}) {
      QVERIFY(!button->icon().isNull());
    }
    QCOMPARE(form2->SpeedButton12->text(), QStringLiteral("P(A|B)"));
  }

  // A keyboard user tabs to "Tjek kast" and presses Space.
  void theKeyboardReachesTheToolbar() {
    StateEvent([this] { Menu(); }, {"2", "", "7", "", "", "", ""});
    // A widget has keyboard focus only while its window is active, so the activation is awaited
    // before setFocus.
    program->Form1()->activateWindow();
    QVERIFY(WaitForKeyWindow(program->Form1()));
    form2->SpeedButton1->setFocus(Qt::TabFocusReason);
    // Each Tab goes to the widget that holds the focus at that moment. The limit of 12 ends the
    // loop if the button is never reached, and the check below then reports where the focus
    // stopped.
    for (int tab = 0; tab < 12 && !form2->SpeedButton6->hasFocus(); ++tab) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QWidget* focus = QApplication::focusWidget();
    QVERIFY2(form2->SpeedButton6->hasFocus(),
             qPrintable(QStringLiteral("focus on %1 in %2, active window %3")
                            .arg(focus ? focus->objectName() : QStringLiteral("nothing"),
                                 focus && focus->window() ? focus->window()->objectName() : QString(),
                                 QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                              : QStringLiteral("none"))));
    bool opened = false;
    WhenModal("Form4", [&](QWidget* w) {
      opened = true;
      w->close();
    });
    QTest::keyClick(form2->SpeedButton6, Qt::Key_Space);
    QVERIFY(opened);
  }
};

// The class with Q_OBJECT is defined in a .cpp file, so the .moc include below has to stay for its
// meta-object code to be built.
ZERBO_TEST_MAIN(OneEventFlowTest)
#include "OneEventFlowTest.moc"

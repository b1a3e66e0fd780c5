// What both event dialogs share: Enter on the focused button, and the close box and Escape while
// the message asking for a criterion is pending.
#include <QAbstractButton>
#include <QWindow>

#include "GuiTestSupport.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit5.h"
#include "result/Unit2.h"
#include "tests/gui/WindowTestMain.h"
#include "widgets/FilteredLineEdit.h"

namespace {

// Opens the dialog of one or two events from the menu and runs inside on it.
void WithDialog(Program& program, int events, std::function<void(EventDialog*)> inside) {
  // The cast relies on both forms being EventDialogs, which lets one test body drive either of
  // them. As the dialog is modal, the handler is armed before the menu item is triggered.
  WhenModal(events == 1 ? "Form3" : "Form5",
            [=](QWidget* dialog) { inside(static_cast<EventDialog*>(dialog)); });
  Action(program, events == 1 ? "nhndelse1" : "ohndelser1")->trigger();
}

// Two dice, a sum of 7 (event A), and in the two-event dialog a highest pip of 6 for B.
void FillIn(EventDialog* d) {
  QTest::keyClicks(d->Edit2, "2");
  QTest::keyClicks(Find(d, "Edit3"), "7");
  // Edit13 is found only in the two-event dialog; in the other findChild gives null and the step
  // is skipped.
  if (auto* b = d->findChild<QWidget*>("Edit13")) QTest::keyClicks(b, "6");
}

// Presses Tab in the focused widget until the widget named name has the focus.
bool TabTo(QWidget* d, const QString& name) {
  // The focus is checked before each Tab, so a widget that already has it costs no key press. The
  // limit of 40 ends the round when the name is never reached.
  for (int i = 0; i < 40; ++i) {
    if (d->focusWidget() && d->focusWidget()->objectName() == name) return true;
    QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
  }
  return false;
}

// Types a character and deletes it in the criterion fields named, so OK is enabled with all blank.
void TypeAndDelete(EventDialog* d, const QStringList& fields) {
  // The dice count stays filled in, so the criteria are all that is lacking when OK is pressed and
  // the message asks for one of them.
  QTest::keyClicks(d->Edit2, "3");
  for (const QString& name : fields) {
    QWidget* field = Find(d, qPrintable(name));
    QTest::keyClicks(field, "1");
    QTest::keyClick(field, Qt::Key_Backspace);
  }
}

}  // namespace

class EventDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  // Only the modal flag is reset here, as each test starts a program of its own in a local
  // variable that ends with the test function.
  void init() { ModalMissed() = false; }
  void cleanup() {
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
  }

  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<int>("events");
    QTest::addColumn<QStringList>("tabs");  // the widgets Tab goes to, one after the other
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("outcome");  // "cancelled", "reported" or "cleared" (still open)
    for (int events : {1, 2}) {
      const QString prefix = events == 1 ? "one event: " : "two events: ";
      QTest::addRow("%sEnter on Fortryd", qPrintable(prefix))
          << events << QStringList{"BitBtn2"} << int(Qt::Key_Return) << "cancelled";
      // The keypad sends Key_Enter, a key code other than the Key_Return of the main keyboard, so
      // both need a row.
      QTest::addRow("%skeypad Enter on Fortryd", qPrintable(prefix))
          << events << QStringList{"BitBtn2"} << int(Qt::Key_Enter) << "cancelled";
      QTest::addRow("%sEnter on OK", qPrintable(prefix))
          << events << QStringList{"BitBtn1"} << int(Qt::Key_Return) << "reported";
      QTest::addRow("%sEnter on Rens felterne", qPrintable(prefix))
          << events << QStringList{"SpeedButton1"} << int(Qt::Key_Return) << "cleared";
      // Tab goes on from Fortryd round to a field. Enter there must make the report, so a button
      // that had the focus earlier must not keep Enter for itself.
      QTest::addRow("%sEnter in a field after Fortryd had the focus", qPrintable(prefix))
          << events << QStringList{"BitBtn2", "Edit4"} << int(Qt::Key_Return) << "reported";
    }
  }

  void enterPressesTheFocusedButton() {
    QFETCH(int, events);
    QFETCH(QStringList, tabs);
    QFETCH(int, key);
    QFETCH(QString, outcome);
    auto program = StartedProgram();
    // With text in the memo beforehand, an empty memo afterwards shows that cancelling cleared it.
    program->Form2()->Memo1->setPlainText("an earlier report");
    bool open = false;
    bool sumCleared = false;
    WithDialog(*program, events, [&](EventDialog* d) {
      FillIn(d);
      for (const QString& name : tabs) QVERIFY2(TabTo(d, name), qPrintable(name));
      QTest::keyClick(d->focusWidget(), Qt::Key(key));
      // Both values are taken before the dialog is closed below. In the "cleared" rows it is still
      // open at this point, and Fortryd has to close it or the menu command would not return.
      open = d->isVisible();
      sumCleared = Find<QLineEdit>(d, "Edit3")->text().isEmpty();
      if (open) d->BitBtn2->click();
    });
    const QString memo = program->Form2()->Memo1->toPlainText();
    if (outcome == "cancelled") {
      QVERIFY(!open);
      QVERIFY(program->state.CancelFlag);
      QVERIFY(memo.isEmpty());
    } else if (outcome == "reported") {
      QVERIFY(!open);
      QVERIFY(!program->state.CancelFlag);
      // The 2 is the dice count typed by FillIn, so the report was made from the dialog's fields
      // and is not the earlier text.
      QVERIFY2(memo.contains("Antal terninger: 2"), qPrintable(memo));
    } else {
      QVERIFY(open);
      QVERIFY(sumCleared);
    }
  }

  void closingWhileACriterionIsAskedForAsksAgain_data() {
    QTest::addColumn<int>("events");
    QTest::addColumn<QStringList>("touched");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QString>("message");
    // The two dialogs word the message differently, "skal" for one event and "må" for two, so each
    // row carries its own text.
    const QString one = " Du skal udfylde et af felterne ";
    const QString two = " Du må udfylde et af felterne ";
    QTest::newRow("one event: close box") << 1 << QStringList{"Edit5"} << false << one;
    QTest::newRow("one event: Escape") << 1 << QStringList{"Edit5"} << true << one;
    QTest::newRow("two events: close box") << 2 << QStringList{"Edit3", "Edit10"} << false << two;
    QTest::newRow("two events: Escape") << 2 << QStringList{"Edit3", "Edit10"} << true << two;
  }

  void closingWhileACriterionIsAskedForAsksAgain() {
    QFETCH(int, events);
    QFETCH(QStringList, touched);
    QFETCH(bool, escape);
    QFETCH(QString, message);
    auto program = StartedProgram();
    QString captions[2], texts[2];
    bool openAfterClosing = false;
    bool retryKept = false;
    WithDialog(*program, events, [&](EventDialog* d) {
      TypeAndDelete(d, touched);
      QVERIFY(d->BitBtn1->isEnabled());
      // Each answer is armed before the step that brings up its message: the first for OK with
      // blank criteria, the second for the try to close the dialog.
      AnswerMessage(&captions[0], &texts[0]);
      d->BitBtn1->click();
      AnswerMessage(&captions[1], &texts[1]);
      if (escape) {
        QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
      } else {
        d->windowHandle()->close();  // as the window manager's close box does
      }
      // Read before Fortryd is clicked, because that closes the dialog and takes back RetryFlag,
      // as the checks at the end show.
      openAfterClosing = d->isVisible();
      retryKept = program->state.RetryFlag;
      d->BitBtn2->click();  // "Fortryd" always closes
    });
    QVERIFY(openAfterClosing);
    QVERIFY(retryKept);
    // Closing must bring the very same message as OK did, caption included.
    for (int i : {0, 1}) {
      QCOMPARE(texts[i], message);
      QCOMPARE(captions[i], QStringLiteral("  Ups"));
    }
    QVERIFY(!program->Form3()->isVisible());
    QVERIFY(!program->Form5()->isVisible());
    QVERIFY(program->state.CancelFlag);
    QVERIFY(!program->state.RetryFlag);
  }

  void closeBoxCancelsWhenNothingIsAskedFor_data() {
    QTest::addColumn<int>("events");
    QTest::newRow("one event") << 1;
    QTest::newRow("two events") << 2;
  }

  void closeBoxCancelsWhenNothingIsAskedFor() {
    QFETCH(int, events);
    auto program = StartedProgram();
    program->Form2()->Memo1->setPlainText("an earlier report");
    WithDialog(*program, events, [](EventDialog* d) {
      // With a criterion filled in and OK not pressed, no message is pending, so the close box
      // acts as Fortryd does: the dialog goes, CancelFlag is set and the old report is cleared.
      FillIn(d);
      d->windowHandle()->close();
    });
    QVERIFY(!program->Form3()->isVisible());
    QVERIFY(!program->Form5()->isVisible());
    QVERIFY(program->state.CancelFlag);
    QVERIFY(program->Form2()->Memo1->toPlainText().isEmpty());
  }
};

ZERBO_TEST_MAIN(EventDialogTest)
#include "EventDialogTest.moc"

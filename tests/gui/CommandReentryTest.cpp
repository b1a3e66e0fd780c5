// No command runs inside another: a click or key that arrives while a modal window is running or
// closing is dropped, and the command under way ends with what the user confirmed.
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit5.h"
#include "result/Unit2.h"
#include "tests/TestEvents.h"
#include "tests/gui/WindowTestMain.h"
#include "widgets/CommandGate.h"
#include "widgets/FilteredLineEdit.h"

namespace {

// A mouse click posted to widget at pos: it waits for the next pass of the event loop, with any
// other click posted before that pass.
void PostClick(QWidget* widget, QPoint pos) {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QCoreApplication::postEvent(
        widget,
        new QMouseEvent(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
  }
}

void PostMenuClick(const Program& program, const char* action) {
  QMenuBar* bar = program.Form1()->menuBar();
  PostClick(bar, bar->actionGeometry(Action(program, action)).center());
}

// Counts the showings of the program's modal windows.
class ShowCounter : public QObject {
 public:
  ShowCounter() { qApp->installEventFilter(this); }
  ~ShowCounter() override { qApp->removeEventFilter(this); }
  QStringList shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && widget && widget->isWindow() && widget->isModal())
      shown << widget->objectName();
    return false;
  }
};

}  // namespace

class CommandReentryTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;

 private slots:
  void initTestCase() {
    PrepareWindowTests();
    RecordQtWarnings();
  }
  void init() {
    ModalMissed() = false;
    QtWarnings().clear();
    program = StartedProgram();
  }
  void cleanup() {
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
    QVERIFY2(QtWarnings().isEmpty(), qPrintable(QtWarnings().join('\n')));
    QVERIFY(!CommandUnderWay());
    program.reset();
  }

  // OK and "Èn hændelse" clicked in the same pass of the dialog's loop: the event confirmed is
  // reported, and the second command is dropped.
  void aMenuClickWhileTheDialogClosesIsDropped() {
    ShowCounter counter;
    WhenModal("Form3", [this](QWidget* w) {
      auto* d = static_cast<TForm3*>(w);
      QTest::keyClicks(d->Edit2, "3");
      QTest::keyClicks(d->Edit3, "12");
      PostClick(d->BitBtn1, d->BitBtn1->rect().center());
      PostMenuClick(*program, "nhndelse1");
    });
    Action(*program, "nhndelse1")->trigger();
    QTest::qWait(50);  // every posted event delivered

    const AppState& s = program->state;
    QCOMPARE(counter.shown, QStringList({"Form3"}));
    QCOMPARE(s.DiceCount, 3);
    const QStringList lines = MemoLines(program->Form2()->Memo1);
    QVERIFY(lines.size() > 4);
    QCOMPARE(lines[1], QStringLiteral(" Antal terninger: 3"));
    QCOMPARE(lines[4], QStringLiteral("      Sandsynlighed: 25/216  ( 0.116 )"));
    for (QToolButton* tool :
         {program->Form2()->SpeedButton6, program->Form2()->SpeedButton7, program->Form2()->SpeedButton8})
      QVERIFY(tool->isEnabled());
  }

  // A click that reaches the event dialog after it has closed, posted in the same pass as what
  // closed it, does nothing: after the close box, OK with no criterion shows no message and leaves
  // no retry behind; after OK, "Fortryd" leaves the report.
  void aClickOnTheClosedDialogDoesNothing_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("close box, then OK") << false;
    QTest::newRow("OK, then Fortryd") << true;
  }
  void aClickOnTheClosedDialogDoesNothing() {
    QFETCH(bool, confirmed);
    ShowCounter counter;
    WhenModal("Form3", [confirmed](QWidget* w) {
      auto* d = static_cast<TForm3*>(w);
      QTest::keyClicks(d->Edit2, "3");
      if (confirmed) {
        QTest::keyClicks(d->Edit3, "12");
        PostClick(d->BitBtn1, d->BitBtn1->rect().center());
        PostClick(d->BitBtn2, d->BitBtn2->rect().center());
      } else {
        QCoreApplication::postEvent(d, new QCloseEvent);
        d->BitBtn1->setEnabled(true);  // as a click already on its way finds it
        PostClick(d->BitBtn1, d->BitBtn1->rect().center());
      }
    });
    Action(*program, "nhndelse1")->trigger();
    QTest::qWait(50);  // every posted event delivered

    const AppState& s = program->state;
    QCOMPARE(counter.shown, QStringList({"Form3"}));
    QVERIFY(!s.RetryFlag);
    QCOMPARE(s.CancelFlag, !confirmed);
    const QStringList lines = MemoLines(program->Form2()->Memo1);
    QCOMPARE(lines.size() > 4, confirmed);
    if (confirmed) QCOMPARE(lines[1], QStringLiteral(" Antal terninger: 3"));
  }

  // Every command that opens a modal window, arriving while another modal window closes.
  void commandsWhileAModalWindowCloses_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("second");
    const QStringList openers = {"nhndelse1",     "ohndelser1",   "jentalsum1",
                                 "Omprogrammet1", "SpeedButton2", "SpeedButton8"};
    const QStringList seconds = {"nhndelse1",    "ohndelser1",   "Min1",         "Omprogrammet1",
                                 "SpeedButton1", "SpeedButton2", "SpeedButton4", "SpeedButton6",
                                 "SpeedButton8", "Udskriv1"};
    for (const QString& opener : openers) {
      for (const QString& second : seconds)
        QTest::newRow(qPrintable(opener + " then " + second)) << opener << second;
    }
  }
  void commandsWhileAModalWindowCloses() {
    QFETCH(QString, opener);
    QFETCH(QString, second);
    LowerDieThreeReported(program->state);
    program->Form2()->show();
    const auto command = [this](const QString& name) {
      if (QAction* action = program->Form1()->findChild<QAction*>(name)) {
        action->trigger();
      } else {
        Find<QToolButton>(program->Form2(), qPrintable(name))->click();
      }
    };
    ShowCounter counter;
    WhenModalWindow(
        opener, [](QWidget*) { return true; },
        [&](QWidget* modal) {
          // The window closes, and before its loop has returned the second command comes.
          static_cast<QDialog*>(modal)->reject();
          command(second);
        });
    const AppState before = program->state;
    command(opener);
    QCOMPARE(counter.shown.size(), 1);
    QVERIFY(program->Form1()->isVisible());
    // A dropped command changed nothing: the mode and dice stay as the report left them, or as the
    // cancelled dialog left them.
    QCOMPARE(program->state.EventMode, opener == "ohndelser1"  ? EventModes::TwoEvents
                                       : opener == "nhndelse1" ? EventModes::OneEvent
                                                               : before.EventMode);
  }
};

ZERBO_TEST_MAIN(CommandReentryTest)
#include "CommandReentryTest.moc"

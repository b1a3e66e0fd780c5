// The keyboard alone: access keys on every menu, F6 between fields, reports, charts and toolbar,
// PageUp/PageDown from a field through the report, Ctrl+R for "Rens felterne", and the toolbar's
// keys in the result window as in the tool windows, but for Ctrl+P.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

#include "app/Program.h"
#include "app/Unit1.h"
#include "dialogs/Unit5.h"
#include "engine/Distribution.h"
#include "reports/OneEventReport.h"
#include "result/Unit2.h"
#include "tests/TestEvents.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/gui/WindowTestMain.h"
#include "tools/CrossTableWindow.h"
#include "tools/DiceCountWindow.h"
#include "tools/OutcomeWindow.h"
#include "tools/Unit4.h"
#include "tools/Unit8.h"
#include "tools/Unit9.h"
#include "widgets/FilteredLineEdit.h"

class KeyboardTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;

  // The report of two dice, A the pip sum 7 and B the highest pip 6, and the main window active
  // again, so its keys reach the result window's commands; false when it did not become active.
  bool ReportSumSevenAndMaxSix() {
    AppState& s = program->state;
    s.EventMode = EventModes::TwoEvents;
    s.DiceCount = 2;
    s.EventA = EventOf({.sum = "7"});
    s.EventB = EventOf({.max = "6"});
    program->Form2()->show();
    program->Form2()->MakeTwoEventReport();
    program->Form1()->activateWindow();
    return WaitForKeyWindow(program->Form1());
  }

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() {
    ModalMissed() = false;
    program = StartedProgram();
  }
  void cleanup() {
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
    program.reset();
  }

  // Every menu and menu item has an access key, none twice in the same menu.
  void everyMenuHasItsOwnAccessKey() {
    QMenuBar* bar = program->Form1()->menuBar();
    QList<QList<QAction*>> menus = {bar->actions()};
    for (QAction* action : bar->actions()) {
      if (action->menu()) menus << action->menu()->actions();
    }
    for (const QList<QAction*>& actions : menus) {
      QSet<QKeySequence> keys;
      for (QAction* action : actions) {
        if (action->isSeparator()) continue;
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        QVERIFY2(!key.isEmpty(), qPrintable(action->text()));
        QVERIFY2(!keys.contains(key), qPrintable(action->text()));
        keys.insert(key);
      }
    }
  }

  // A table of six dice is longer than the window: PageDown in the field scrolls it, and F6 goes
  // from the field to the report, the chart and the toolbar, where Right moves along, and back.
  void f6AndPageDownReachTheWholeReport() {
    TForm9* form9 = program->Form9();
    program->state.DistributionKind = SumDistribution;
    program->state.DistributionTitle = "Øjentalsum-fordeling";
    form9->resize(700, 400);
    form9->show();
    QVERIFY(WaitForKeyWindow(form9));
    QTest::keyClicks(form9->Edit1, "6");
    QTest::keyClick(form9->Edit1, Qt::Key_Return);
    QScrollBar* scroll = form9->Memo1->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    const int top = scroll->value();
    QTest::keyClick(form9->Edit1, Qt::Key_PageDown);
    QVERIFY(scroll->value() > top);
    QTest::keyClick(form9->Edit1, Qt::Key_PageUp);
    QCOMPARE(scroll->value(), top);
    QCOMPARE(form9->focusWidget(), form9->Edit1);

    QTest::keyClick(form9, Qt::Key_F6);
    QCOMPARE(form9->focusWidget(), form9->Memo1);
    QTest::keyClick(form9, Qt::Key_F6);
    QCOMPARE(form9->focusWidget()->objectName(), QStringLiteral("Chart"));
    QTest::keyClick(form9, Qt::Key_F6);
    QCOMPARE(form9->focusWidget(), form9->SpeedButton1);
    QTest::keyClick(form9->SpeedButton1, Qt::Key_Right);
    QCOMPARE(form9->focusWidget()->objectName(), QStringLiteral("PreviewButton"));
    QTest::keyClick(form9, Qt::Key_F6);
    QCOMPARE(form9->focusWidget(), form9->Edit1);
    QTest::keyClick(form9, Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(form9->focusWidget()->objectName(), QStringLiteral("SpeedButton1"));
    form9->close();
  }

  // In every window with a table, its two commands answer their keys from a field, and F6 and the
  // arrow keys reach their buttons in the toolbar.
  void tableCommandsAnswerTheKeyboard_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : TableWindows) QTest::newRow(qPrintable(name)) << name;
  }
  void tableCommandsAnswerTheKeyboard() {
    QFETCH(QString, name);
    QWidget* window = ShowTableWindow(*program, name);
    auto* field = Find<FilteredLineEdit>(window, "Edit1");
    field->setFocus();
    for (int k = 0; k < 8 && !qobject_cast<QToolButton*>(window->focusWidget()); ++k)
      QTest::keyClick(window, Qt::Key_F6);
    QVERIFY(qobject_cast<QToolButton*>(window->focusWidget()));
    for (int k = 0; k < 12 && window->focusWidget()->objectName() != "SpeedButton3"; ++k)
      QTest::keyClick(window->focusWidget(), Qt::Key_Right);
    for (const char* next : {"TableCopyButton", "TableSaveButton"}) {
      QTest::keyClick(window->focusWidget(), Qt::Key_Right);
      QCOMPARE(window->focusWidget()->objectName(), QString(next));
    }

    field->setFocus();
    QGuiApplication::clipboard()->setText("tekst");
    QTest::keyClick(field, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());
    bool asked = false;
    WhenModalWindow(
        "file dialog", [](QWidget* modal) { return modal->inherits("QFileDialog"); },
        [&asked](QWidget* modal) {
          asked = true;
          modal->close();
        });
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(asked);
    window->close();
  }

  // Ctrl+R in a field of B empties B's fields and leaves A's.
  void ctrlRClearsTheFieldsOfTheFocusedEvent() {
    TForm5* form5 = program->Form5();
    form5->show();
    QVERIFY(WaitForKeyWindow(form5));
    QTest::keyClicks(form5->Edit2, "2");
    QTest::keyClick(form5->Edit2, Qt::Key_2, Qt::NoModifier);  // key up enables the criteria
    form5->Edit3->setText("7");
    form5->Edit10->setText("5");
    form5->Edit14->setText("3");
    QTest::keyClick(form5->Edit10, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(form5->Edit10->text(), QString());
    QCOMPARE(form5->Edit14->text(), QString());
    QCOMPARE(form5->Edit3->text(), QStringLiteral("7"));
    form5->reject();
  }

  // Ctrl+Z in a field undoes what was typed in this showing of its window and nothing of an earlier
  // one: the windows live for the whole run, and each showing begins their fields' undo histories
  // anew, so they do not grow with every showing. In each of two showings every field is edited:
  // a digit typed into an empty one, Backspace in one with text.
  void ctrlZUndoesOnlyTheEditsOfThisShowing_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("events");  // the report the window shows: of one event or of two
    const std::pair<const char*, int> windows[] = {{"Form3", 1}, {"Form5", 2},    {"Form4", 1},
                                                   {"Form6", 2}, {"StatForm", 1}, {"Form7", 2},
                                                   {"Form8", 1}, {"Form9", 1},    {"Overskrif", 1}};
    for (const auto& [window, events] : windows)
      QTest::newRow(window) << QString::fromLatin1(window) << events;
  }

  void ctrlZUndoesOnlyTheEditsOfThisShowing() {
    QFETCH(QString, window);
    QFETCH(int, events);
    auto* w = program->Form1()->findChild<QDialog*>(window);
    QVERIFY(w);
    if (events == 1) {
      LowerDieThreeReported(program->state);
    } else {
      SumSevenAndLowerDieThreeReported(program->state);
    }
    program->state.DistributionKind = SumDistribution;  // the distribution window's table
    // Ctrl+Z as the platform sends it, with the control character for its text.
    auto undo = [](QWidget* field) {
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Z, QString(QChar(0x1a)), Qt::ControlModifier);
    };
    auto edit = [](QLineEdit* field) {
      if (field->text().isEmpty()) {
        QTest::keyClicks(field, "2");
      } else {
        QTest::keyClick(field, Qt::Key_Backspace);
      }
    };
    auto fields = [w] {
      QList<QLineEdit*> open;
      for (QLineEdit* field : w->findChildren<QLineEdit*>()) {
        if (field->isVisible() && field->isEnabled()) open << field;
      }
      return open;
    };
    for (int showing = 1; showing <= 2; ++showing) {
      w->show();
      QVERIFY(WaitForKeyWindow(w));
      for (QLineEdit* field : fields()) {
        const QString shown = field->text();
        undo(field);
        QVERIFY2(field->text() == shown, qPrintable(QStringLiteral("showing %1: %2 \"%3\" became \"%4\"")
                                                        .arg(showing)
                                                        .arg(field->objectName(), shown, field->text())));
      }
      int edited = 0;
      for (QLineEdit* field : fields()) {
        const QString shown = field->text();
        edit(field);
        if (field->text() == shown) continue;  // a full field, or one that takes no digit
        ++edited;
        undo(field);
        QCOMPARE(field->text(), shown);
        edit(field);
      }
      QVERIFY(edited > 0);
      w->close();
    }
  }

  // The result window answers the tool windows' keys: Ctrl+H opens the heading dialog.
  void theResultWindowAnswersTheToolbarKeys() {
    TForm2* result = program->Form2();
    result->show();
    QVERIFY(QTest::qWaitForWindowActive(program->Form1()));
    QString title;
    WhenModal(QStringLiteral("Overskrif"), [&title](QWidget* w) {
      title = w->windowTitle();
      w->close();
    });
    QTest::keyClick(program->Form1(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!title.isEmpty());
    // F6 reaches its report and its toolbar.
    program->Form1()->activateWindow();
    QVERIFY(WaitForKeyWindow(program->Form1()));
    QTest::keyClick(program->Form1(), Qt::Key_F6);
    QCOMPARE(program->Form1()->focusWidget(), result->Memo1);
    QTest::keyClick(program->Form1(), Qt::Key_F6);
    QCOMPARE(program->Form1()->focusWidget(), result->SpeedButton1);
  }

  // Ctrl+P prints from the tool windows only: in the main window it is the key of the menu item
  // "Udskriv", which stays disabled. There F6 reaches the result window's print button through the
  // report, and Enter presses it.
  void ctrlPPrintsFromTheToolWindowsOnly() {
    TForm2* result = program->Form2();
    result->show();
    TForm1* form1 = program->Form1();
    form1->activateWindow();
    QVERIFY(WaitForKeyWindow(form1));
    QVERIFY(result->SpeedButton1->defaultAction()->shortcut().isEmpty());
    QCOMPARE(ModalOpenedBy([form1] { QTest::keyClick(form1, Qt::Key_P, Qt::ControlModifier); }), QString());

    QTest::keyClick(form1, Qt::Key_F6);
    QTest::keyClick(form1, Qt::Key_F6);
    QCOMPARE(form1->focusWidget(), result->SpeedButton1);
    QCOMPARE(ModalOpenedBy([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }),
             QStringLiteral("PrintDialog1"));

    TForm9* form9 = program->Form9();
    form9->show();
    QVERIFY(WaitForKeyWindow(form9));
    QCOMPARE(
        ModalOpenedBy([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier); }),
        QStringLiteral("PrintDialog1"));
    form9->close();
  }

  // In the simulation's notes Tab types no tab character but goes on to "Antal kast", as the help
  // says; Shift+Tab goes back to the slider, and F6 on to the charts.
  void inTheSimulationsNotesTabGoesOn() {
    TForm8* w = program->Form8();
    LowerDieThreeReported(program->state);
    w->show();
    QVERIFY(WaitForKeyWindow(w));
    w->Memo1->setFocus();
    QTest::keyClick(w->Memo1, Qt::Key_Tab);
    QCOMPARE(w->Memo1->toPlainText(), QString());
    QCOMPARE(QApplication::focusWidget(), w->Edit1);
    w->Memo1->setFocus();
    QTest::keyClick(w->Memo1, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w->SpeedSlider);
    w->Memo1->setFocus();
    QTest::keyClick(w->Memo1, Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), w->RunningChart);
    w->close();
  }

  // After a report Ctrl+U opens its outcomes; there F6 goes from the list to the toolbar, Tab
  // reaches the boxes, Alt+T shows the dice and Esc closes the window.
  void theOutcomesAreReachedByKeys() {
    QVERIFY(ReportSumSevenAndMaxSix());
    QStringList stops;
    bool closed = false;
    WhenModal(QStringLiteral("OutcomeWindow"), [&](QWidget* window) {
      auto* w = static_cast<OutcomeWindow*>(window);
      QVERIFY(WaitForKeyWindow(w));
      stops << w->focusWidget()->objectName();
      QTest::keyClick(w, Qt::Key_F6);
      stops << w->focusWidget()->objectName();
      QTest::keyClick(w->focusWidget(), Qt::Key_Right);
      stops << w->focusWidget()->objectName();
      QTest::keyClick(w, Qt::Key_F6);
      stops << w->focusWidget()->objectName();
      QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
      stops << w->focusWidget()->objectName();
      QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
      stops << w->focusWidget()->objectName();
      QTest::keyClick(w->focusWidget(), Qt::Key_T, Qt::AltModifier);
      QTRY_VERIFY(w->DiceBox->isChecked());  // a mnemonic clicks as the mouse does, a moment later
      QTest::keyClick(w, Qt::Key_F6);
      stops << w->focusWidget()->objectName();
      w->DiceBox->setChecked(false);
      QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
      closed = !w->isVisible();
    });
    QTest::keyClick(program->Form1(), Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(stops, QStringList({"OutcomeMemo", "SpeedButton1", "PreviewButton", "OutcomeMemo", "DiceBox",
                                 "NeitherBox", "DicePictures"}));
    QVERIFY(closed);
  }

  // After a two-event report Ctrl+Shift+K opens the cross table: its report has the focus and a
  // caret, F6 goes to the toolbar and Right along it, F6 back, and Esc closes the window. After a
  // one-event report Ctrl+Shift+E opens the table of 1 to 6 dice the same way.
  void theCrossTableAndTheDiceCountsAreReachedByKeys() {
    QVERIFY(ReportSumSevenAndMaxSix());
    AppState& s = program->state;
    TForm2* result = program->Form2();
    QStringList stops;
    QString caretLine;
    bool closed = false;
    WhenModal(QStringLiteral("CrossTableWindow"), [&](QWidget* window) {
      auto* w = static_cast<CrossTableWindow*>(window);
      QVERIFY(WaitForKeyWindow(w));
      stops << w->focusWidget()->objectName();
      QTest::keyClick(w->CrossMemo, Qt::Key_Home, Qt::ControlModifier);
      QTest::keyClick(w->CrossMemo, Qt::Key_Down);
      caretLine = w->CrossMemo->textCursor().block().text();
      QTest::keyClick(w, Qt::Key_F6);
      stops << w->focusWidget()->objectName();
      QTest::keyClick(w->focusWidget(), Qt::Key_Right);
      stops << w->focusWidget()->objectName();
      QTest::keyClick(w, Qt::Key_F6);
      stops << w->focusWidget()->objectName();
      QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
      closed = !w->isVisible();
    });
    QTest::keyClick(program->Form1(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(stops, QStringList({"CrossMemo", "SpeedButton1", "PreviewButton", "CrossMemo"}));
    QCOMPARE(caretLine, QStringLiteral(" Krydstabel     Antal terninger: 2"));
    QVERIFY(closed);

    s.EventMode = EventModes::OneEvent;
    s.DiceCount = 4;
    s.WorkingEvent = EventOf({.pattern = "6"});
    result->MakeOneEventReport();
    program->Form1()->activateWindow();
    QVERIFY(WaitForKeyWindow(program->Form1()));
    QString focus;
    closed = false;
    WhenModal(QStringLiteral("DiceCountWindow"), [&](QWidget* window) {
      QVERIFY(WaitForKeyWindow(window));
      focus = window->focusWidget()->objectName();
      QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
      closed = !window->isVisible();
    });
    QTest::keyClick(program->Form1(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(focus, QStringLiteral("DiceMemo"));
    QVERIFY(closed);
  }

  // A report reached with F6 takes a caret: the arrow keys walk it line by line, Shift+End selects
  // the rest of a line and Ctrl+C copies it; Tab and Shift+Tab leave it, which no Tab reaches.
  void aReportIsWalkedLineByLine_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("memo");
    QTest::newRow("result") << "Form1"
                            << "Memo1";
    QTest::newRow("distribution") << "Form9"
                                  << "Memo1";
    QTest::newRow("waiting time") << "StatForm"
                                  << "Memo1";
    QTest::newRow("throw checker's examples") << "Form4"
                                              << "Memo1";
  }
  void aReportIsWalkedLineByLine() {
    QFETCH(QString, window);
    QFETCH(QString, memo);
    AppState& s = program->state;
    QWidget* w = program->Form1();
    if (window == "Form1") {
      s.EventMode = EventModes::OneEvent;
      s.DiceCount = 3;
      s.WorkingEvent = EventOf({.sum = "10"});
      program->Form2()->show();
      program->Form2()->MakeOneEventReport();
    } else if (window == "Form9") {
      w = ShowTableWindow(*program, window);
    } else {
      LowerDieThreeReported(s);
      if (window == "Form4") {
        s.WorkingEvent = EventOf({.min = "3"});
        OneEventReportLines(s);
      }
      w = program->Form1()->findChild<QWidget*>(window);
      w->show();
    }
    QVERIFY(WaitForKeyWindow(w));
    auto* report = w->findChild<QPlainTextEdit*>(memo);
    QCOMPARE(report->focusPolicy(), Qt::ClickFocus);
    for (int k = 0; k < 6 && w->focusWidget() != report; ++k) QTest::keyClick(w, Qt::Key_F6);
    QCOMPARE(w->focusWidget(), report);
    QTest::keyClick(report, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(report, Qt::Key_Down);
    QTest::keyClick(report, Qt::Key_Down);
    QCOMPARE(report->textCursor().blockNumber(), 2);
    QTest::keyClick(report, Qt::Key_Home);
    QTest::keyClick(report, Qt::Key_End, Qt::ShiftModifier);
    const QString line = report->document()->findBlockByNumber(2).text();
    QCOMPARE(report->textCursor().selectedText(), line);
    QGuiApplication::clipboard()->setText("tekst");
    QTest::keyClick(report, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), line);
    QTest::keyClick(report, Qt::Key_Tab);
    QVERIFY(w->focusWidget() != report);
    QTest::keyClick(w->focusWidget(), Qt::Key_Backtab);
    QVERIFY(w->focusWidget() != report);
    if (w != program->Form1()) w->close();
  }

  // Tab runs through a window's controls, and F6 through its reports and charts, in the order
  // they are read. While a run plays, its pause button is a stop of its own, and the report, read
  // only meanwhile, passes Tab on (else Tab types into it).
  void tabAndF6GoThroughTheWindowInOrder_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("simulation, Tab") << "Form8" << false << Qt::Key_Tab
                                     << QStringList{"Edit1", "SeedEdit", "SpeedSlider", "Memo1", "Edit1"};
    QTest::newRow("simulation, Shift+Tab out of the report")
        << "Form8" << false << Qt::Key_Backtab << QStringList{"Memo1", "SpeedSlider", "SeedEdit"};
    QTest::newRow("simulation, Tab while a run plays")
        << "Form8" << true << Qt::Key_Tab
        << QStringList{"Edit1", "SeedEdit", "SpeedSlider", "PauseButton", "Memo1", "Edit1"};
    QTest::newRow("simulation, F6") << "Form8" << false << Qt::Key_F6
                                    << QStringList{"Edit1", "Memo1",        "RunningChart",
                                                   "Chart", "SpeedButton1", "Edit1"};
    QTest::newRow("distribution, F6")
        << "Form9" << false << Qt::Key_F6 << QStringList{"Edit1", "Memo1", "Chart", "SpeedButton1", "Edit1"};
  }
  void tabAndF6GoThroughTheWindowInOrder() {
    QFETCH(QString, window);
    QFETCH(bool, playing);
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, stops);
    auto* w = program->Form1()->findChild<QDialog*>(window);
    QVERIFY(w);
    LowerDieThreeReported(program->state);
    w->show();
    QVERIFY(WaitForKeyWindow(w));
    if (playing) {
      auto* form8 = static_cast<TForm8*>(w);
      form8->SpeedSlider->setValue(TForm8::SlowestSpeed);
      Enter(form8->Edit1, "100");
      QVERIFY(form8->Playing());
    }
    auto* first = w->findChild<QWidget*>(stops.first());
    first->setFocus();
    QStringList reached = {w->focusWidget()->objectName()};
    for (qsizetype i = 1; i < stops.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), key);
      reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, stops);
    w->close();
  }
};

ZERBO_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"

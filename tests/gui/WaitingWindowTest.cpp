// The waiting-time windows TStatForm and TForm7: activation, requests typed and clicked, the key
// filter, print and copy, and both windows opened from the result window's "Ventetid" button.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPrintDialog>
#include <QToolButton>
#include <QWindow>

#include "GuiTestSupport.h"
#include "LineLists.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit5.h"
#include "output/Overskr.h"
#include "result/Unit2.h"
#include "tests/gui/WindowTestMain.h"
#include "tools/Statunit.h"
#include "tools/Unit7.h"
#include "widgets/ChartPanel.h"
#include "widgets/FilteredLineEdit.h"

namespace {

const QStringList OneEventHeading = {
    " ", " ", " Procentværdi    Venstreområde    Midterområde    Indtastet område", " "};
const QStringList TwoEventHeading = {" ", " ", " Procent       Talområde", " "};
const QString NeverOccurs = " Hændelsen indtræffer ikke i nogen forsøg. ";

}  // namespace

class WaitingWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  TStatForm* stat = nullptr;
  TForm7* form7 = nullptr;

  // The state a one-event report leaves for two dice and the pip sum 7.
  void SumSeven() {
    AppState& s = program->state;
    s.EventMode = EventModes::OneEvent;
    s.EventCount = 6;
    s.OutcomeCount = 36;
    s.Probability = 6.0 / 36;
  }

  // The state a two-event report leaves for two dice, A: sum 7, B: a pair; A*B never occurs.
  void Disjoint() {
    AppState& s = program->state;
    s.EventMode = EventModes::TwoEvents;
    s.OutcomeCount = 36;
    s.ProbabilityA = s.ProbabilityB = s.Probability = 6.0 / 36;
    s.ProbabilityAB = 0;
    s.FractionTextA = s.FractionTextB = "6/36";
    s.FractionTextAB = "     0/36";
  }

  // What the window's report holds for the state as it is: the lines built without a window.
  QStringList OneEventReport() const {
    AppState copy = program->state;
    return Lines(OneEventWaitingReport(copy).lines);
  }
  QStringList TwoEventColumn(double p, const std::string& fraction) const {
    AppState copy = program->state;
    return Lines(TwoEventWaitingColumn(copy, p, fraction).lines);
  }

  // Shows the two-event window and answers the message its activation brings.
  void ShowForm7(QStringList* messages = nullptr) {
    QString caption, text;
    AnswerMessage(&caption, &text);
    form7->show();
    QTRY_VERIFY(!text.isEmpty());
    QCOMPARE(caption, QStringLiteral("Ups "));
    if (messages) *messages << text;
  }

  // Gives the heading through the heading button; owner gets the window the dialog belonged to.
  void GiveHeading(QToolButton* button, const QString& text, QWidget** owner = nullptr) {
    WhenModal("Overskrif", [text, owner](QWidget* w) {
      auto* d = static_cast<TOverskrif*>(w);
      if (owner) *owner = d->parentWidget();
      Retype(d->Edit1, text);
      QTest::keyClick(d->Edit1, Qt::Key_Return);
      // The dialog's own focus: the window system may not have made the dialog active yet.
      QTest::keyClick(d->focusWidget(), Qt::Key_Return);
    });
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // Prints from button and cancels in the print dialog; PrintLines holds what would be printed.
  void PrintCancelled(QToolButton* button) {
    WhenModal("PrintDialog1", [](QWidget* d) { static_cast<QPrintDialog*>(d)->reject(); });
    QTest::mouseClick(button, Qt::LeftButton);
  }

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() {
    ModalMissed() = false;
    program = StartedProgram();
    stat = program->StatForm();
    form7 = program->Form7();
  }
  void cleanup() {
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
    program.reset();
  }

  void windowsAreMadeAtStartHidden() {
    QCOMPARE(stat->objectName(), QStringLiteral("StatForm"));
    QCOMPARE(form7->objectName(), QStringLiteral("Form7"));
    for (QDialog* w : {static_cast<QDialog*>(stat), static_cast<QDialog*>(form7)}) {
      QCOMPARE(w->windowTitle(), QStringLiteral("Ventetid"));
      QVERIFY(!w->isVisible());
      QCOMPARE(Find<QToolButton>(w, "SpeedButton4")->toolTip(), QStringLiteral("Luk"));
    }
    // A modal child of the main window: over the program's windows, not over every program's.
    QVERIFY(!stat->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(stat->parentWidget(), program->Form1());
    stat->show();
    QCOMPARE(stat->windowHandle()->transientParent(), program->Form1()->windowHandle());
    stat->close();
    QVERIFY(stat->Memo1->isReadOnly());
    QVERIFY(!(stat->Memo1->focusPolicy() & Qt::TabFocus));
  }

  void oneEventReportAndRequests() {
    SumSeven();
    const QStringList report = OneEventReport();
    QCOMPARE(report.size(), 13);
    stat->show();
    QVERIFY(program->state.PrintSource);
    QCOMPARE(MemoLines(stat->Memo1), report);
    QCOMPARE(program->state.WaitLimit, 55);
    QVERIFY(stat->TableHeaderPending());

    Enter(stat->Edit1, "3..5");
    // A screen reader is told the answer with its numbers' columns named.
    QTRY_COMPARE(Told(stat), QStringLiteral("Indtastet område 3 .. 5: 29.26 %."));
    Retype(stat->Edit2, "50");
    QTest::mouseClick(stat->BitBtn2, Qt::LeftButton);
    Retype(stat->Edit1, "10..");
    QTest::mouseClick(stat->BitBtn1, Qt::LeftButton);
    QStringList expected = report + OneEventHeading;
    expected << "   29.26 %" + Blanks42 + "    3 .. 5"
             << "   50.00 %          1 .. 4          2 .. 8"
             << "   19.38 %" + Blanks42 + "   10 .. 55";
    QCOMPARE(MemoLines(stat->Memo1), expected);
    QCOMPARE(stat->Edit1->text(), QStringLiteral("10.."));  // fields keep their text

    // Showing the window again starts afresh; the fields keep their text.
    stat->close();
    QVERIFY(!program->state.PrintSource);
    stat->show();
    QCOMPARE(MemoLines(stat->Memo1), report);
    QCOMPARE(stat->Edit2->text(), QStringLiteral("50"));
    Enter(stat->Edit2, "90");
    QCOMPARE(MemoLines(stat->Memo1),
             report + OneEventHeading + QStringList("   90.00 %          1 .. 13         1 .. 17"));
    stat->close();
  }

  // A keyboard user who tabs to an OK button and presses Enter submits its field, in both windows.
  void enterOnAFocusedOkButtonSubmits() {
    SumSeven();
    stat->show();
    Retype(stat->Edit2, "50");
    stat->BitBtn2->setFocus();
    QTest::keyClick(stat->BitBtn2, Qt::Key_Return);
    QCOMPARE(MemoLines(stat->Memo1).size(), OneEventReport().size() + OneEventHeading.size() + 1);
    stat->close();

    Disjoint();
    ShowForm7();
    Retype(form7->Edit3, "2..3");
    form7->BitBtn3->setFocus();
    QTest::keyClick(form7->BitBtn3, Qt::Key_Enter);
    QVERIFY(MemoLines(form7->Memo2).last().endsWith(" *"));
    form7->close();
  }

  // Opened without the result window's guard: the message, no table, and no request is answered.
  void oneEventWindowForAnEventThatNeverOrAlwaysOccurs_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("message");
    QTest::newRow("never") << 0 << NeverOccurs;
    QTest::newRow("always") << 36 << " Hændelsen indtræffer i alle forsøg. ";
  }

  void oneEventWindowForAnEventThatNeverOrAlwaysOccurs() {
    QFETCH(int, count);
    QFETCH(QString, message);
    SumSeven();
    program->state.EventCount = count;
    program->state.Probability = count / 36.0;
    QString caption, text;
    AnswerMessage(&caption, &text);
    stat->show();
    QTRY_COMPARE(text, message);
    QCOMPARE(caption, QStringLiteral("Ups "));
    const QStringList lines = MemoLines(stat->Memo1);
    QCOMPARE(lines.size(), 3);
    for (QWidget* w : QList<QWidget*>{stat->Edit1, stat->Edit2, stat->BitBtn1, stat->BitBtn2})
      QVERIFY(!w->isEnabled());
    stat->Edit1->setText(QStringLiteral("3"));
    stat->BitBtn1->click();
    QCOMPARE(MemoLines(stat->Memo1), lines);
    stat->close();
  }

  // Digits, "." and "," reach the fields, "," as "."; everything else is swallowed.
  void keyFilterTurnsCommaIntoPoint() {
    SumSeven();
    stat->show();
    Retype(stat->Edit1, "2,,5ab -x");
    QCOMPARE(stat->Edit1->text(), QStringLiteral("2..5"));
    QTest::keyClick(stat->Edit1, Qt::Key_Return);
    Retype(stat->Edit2, "12,5%");
    QCOMPARE(stat->Edit2->text(), QStringLiteral("12.5"));
    QTest::mouseClick(stat->BitBtn2, Qt::LeftButton);
    const QStringList lines = MemoLines(stat->Memo1);
    QCOMPARE(lines.mid(lines.size() - 2), QStringList({"   43.15 %" + Blanks42 + "    2 .. 5",
                                                       "   12.50 %          1 .. 1          4 .. 5"}));

    stat->Edit1->clear();
    stat->Edit1->insert(QStringLiteral("7,,9"));  // pasted text is mapped too
    QCOMPARE(stat->Edit1->text(), QStringLiteral("7..9"));
    stat->close();
  }

  // A refused request, and Enter or OK on a field that is not given, change nothing.
  void refusedAndEmptyRequestsChangeNothing_data() {
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("message");
    QTest::newRow("range from 0") << "0..4"
                                  << ""
                                  << "Talområdet kan ikke starte ved 0";
    QTest::newRow("long range without dots") << "12345"
                                             << ""
                                             << "Fejl i indtastning.";
    QTest::newRow("percent above 99.9") << ""
                                        << "100"
                                        << "Højeste procent er 99.9";
    QTest::newRow("percent with two points") << ""
                                             << "1.2.3"
                                             << "Fejl i indtastning.";
  }

  void refusedAndEmptyRequestsChangeNothing() {
    QFETCH(QString, range);
    QFETCH(QString, percent);
    QFETCH(QString, message);
    SumSeven();
    stat->show();
    Enter(stat->Edit1, "7");
    const QStringList before = MemoLines(stat->Memo1);
    const std::string line = program->state.WaitLine;

    QString caption, text;
    AnswerMessage(&caption, &text);
    FilteredLineEdit* field = range.isEmpty() ? stat->Edit2 : stat->Edit1;
    Enter(field, range.isEmpty() ? percent : range);
    QCOMPARE(caption, QStringLiteral("Ups "));
    QCOMPARE(text, message);
    QCOMPARE(MemoLines(stat->Memo1), before);
    QCOMPARE(field->text(), range.isEmpty() ? percent : range);
    QCOMPARE(program->state.WaitLine, line);

    for (const QString& nothing : {QString(), QStringLiteral(" ")}) {
      stat->Edit1->setText(nothing);
      stat->Edit2->setText(nothing);
      QTest::keyClick(stat->Edit1, Qt::Key_Return);
      QTest::mouseClick(stat->BitBtn1, Qt::LeftButton);
      QTest::mouseClick(stat->BitBtn2, Qt::LeftButton);
    }
    QCOMPARE(MemoLines(stat->Memo1), before);
    stat->close();
  }

  void clicksSelectAndF1OpensTheHelp() {
    SumSeven();
    stat->show();
    stat->Edit1->setText(QStringLiteral("3..5"));
    stat->Edit2->setText(QStringLiteral("50"));
    QTest::mouseDClick(stat->Edit1, Qt::LeftButton);
    QCOMPARE(stat->Edit1->selectedText(), QStringLiteral("3..5"));
    QTest::mouseClick(stat->Edit2, Qt::LeftButton);
    QCOMPARE(stat->Edit2->selectedText(), QStringLiteral("50"));

    QTest::keyClick(stat->Edit2, Qt::Key_F1);  // the percent field has no help
    QVERIFY(!stat->findChild<QWidget*>(QStringLiteral("HelpWindow")));
    QTest::keyClick(stat->BitBtn2, Qt::Key_F1);
    QWidget* help = Find(stat, "HelpWindow");
    QVERIFY(help && help->isVisible());
    // A tool window of the waiting-time window: kept over it, and over no other program.
    QCOMPARE(help->windowType(), Qt::Tool);
    QVERIFY(!help->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(help->windowHandle()->transientParent(), stat->windowHandle());
    help->close();
    QTest::keyClick(stat->Edit1, Qt::Key_F1);
    QVERIFY(help->isVisible());
    help->close();
    stat->close();
    QTest::keyClick(program->Form1(), Qt::Key_F1);
    QCOMPARE(help->parentWidget(), program->Form1());
    QCOMPARE(help->windowHandle()->transientParent(), program->Form1()->windowHandle());
  }

  // F1 opens the help wherever the focus is in either window, also on a chart after a right click
  // has opened and closed its menu.
  void f1AnywhereInTheWindowOpensTheHelp_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("place");
    QTest::newRow("chart after its menu") << 1 << "Chart";
    QTest::newRow("report") << 1 << "Memo1";
    QTest::newRow("range OK button") << 1 << "BitBtn1";
    QTest::newRow("two events, chart after its menu") << 2 << "ChartA";
    QTest::newRow("two events, report") << 2 << "Memo2";
  }

  void f1AnywhereInTheWindowOpensTheHelp() {
    QFETCH(int, mode);
    QFETCH(QString, place);
    QDialog* window = stat;
    if (mode == 1) {
      SumSeven();
      stat->show();
    } else {
      Disjoint();
      ShowForm7();
      window = form7;
      window->activateWindow();  // again, after the message its showing brought
    }
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* target = Find(window, qPrintable(place));
    if (auto* chart = qobject_cast<ChartPanel*>(target)) {
      QWidget* surface = chart->viewport();
      const QPoint at = surface->rect().center();
      QTest::mousePress(surface, Qt::RightButton, {}, at);  // the press gives the chart the focus
      bool menuShown = false;
      QTimer::singleShot(50, [&menuShown] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
          menuShown = true;
          menu->close();
        }
      });
      QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at));
      QApplication::sendEvent(surface, &menuEvent);
      QTest::mouseRelease(surface, Qt::RightButton, {}, at);
      QVERIFY(menuShown);
      // The offscreen platform may leave no window active once the menu has closed, where a
      // window manager hands the activation back to the window.
      window->activateWindow();
      QVERIFY(WaitForKeyWindow(window));
    } else {
      target->setFocus();
    }
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_F1);
    QWidget* help = Find(window, "HelpWindow");
    QVERIFY(help && help->isVisible());
    help->close();
    window->close();
  }

  void oneEventPrintAndCopy() {
    SumSeven();
    stat->show();
    Enter(stat->Edit1, "3..5");
    const QStringList report = MemoLines(stat->Memo1);

    PrintCancelled(stat->SpeedButton1);
    QCOMPARE(program->state.AltResultLines, Std(QStringList(" ") + report));
    QCOMPARE(program->state.PrintLines, program->state.AltResultLines);

    QTest::mouseClick(stat->SpeedButton3, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), (QStringList(" ") + report).join('\n') + '\n');

    // The heading dialog stands over the waiting-time window, and goes back to its owner.
    QWidget* owner = nullptr;
    GiveHeading(stat->SpeedButton2, "Klasse 3b", &owner);
    QCOMPARE(owner, stat);
    QCOMPARE(program->Overskrif()->parentWidget(), program->Form1());
    QTest::mouseClick(stat->SpeedButton3, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             (QStringList({" ", "Klasse 3b", " "}) + report).join('\n') + '\n');
    PrintCancelled(stat->SpeedButton1);
    QCOMPARE(program->state.PrintLines, Std(QStringList({"Klasse 3b", " ", " "}) + report));

    QTest::mouseClick(stat->SpeedButton4, Qt::LeftButton);
    QVERIFY(!stat->isVisible());
    QVERIFY(!program->state.PrintSource);
  }

  void twoEventDisjointExample() {
    Disjoint();
    QStringList messages;
    ShowForm7(&messages);
    QCOMPARE(messages, QStringList(NeverOccurs));
    QVERIFY(program->state.PrintSource);
    QCOMPARE(program->state.Probability, 0.0);  // the column set last

    const QStringList column = TwoEventColumn(6.0 / 36, "6/36");
    QCOMPARE(column.last(), QStringLiteral("   Stand.afv.:      5.48"));
    QCOMPARE(MemoLines(form7->Memo1), column);
    QCOMPARE(MemoLines(form7->Memo2), column);
    const QStringList none = {" ", " Sandsynlighed: p =      0/36 = 0.0000000", " "};
    QCOMPARE(TwoEventColumn(0, "     0/36"), none);
    QCOMPARE(MemoLines(form7->Memo3), none);
    for (QWidget* w : QList<QWidget*>{form7->Edit5, form7->Edit6, form7->BitBtn5, form7->BitBtn6}) {
      QVERIFY(!w->isEnabled());
    }
    for (QWidget* w : QList<QWidget*>{form7->Edit1, form7->Edit2, form7->Edit3, form7->Edit4})
      QVERIFY(w->isEnabled());

    // A range open at its upper end ends at column A's own limit; nothing reaches B or A*B.
    Enter(form7->Edit1, "10..");
    QCOMPARE(MemoLines(form7->Memo1), column + TwoEventHeading + QStringList("   19.38 %      10 .. 55 *"));
    QTRY_COMPARE(Told(form7), QStringLiteral("Hændelse A. Talområde 10 .. 55: 19.38 %."));
    QCOMPARE(program->state.WaitLimit, 55);
    Retype(form7->Edit2, "50");
    QTest::mouseClick(form7->BitBtn2, Qt::LeftButton);
    QCOMPARE(MemoLines(form7->Memo1).last(), QStringLiteral("   50.00 %*      1 .. 4"));
    QCOMPARE(MemoLines(form7->Memo2), column);
    form7->Edit5->setText(QStringLiteral("3"));
    form7->BitBtn5->click();
    QCOMPARE(MemoLines(form7->Memo3), none);

    Enter(form7->Edit4, "90");
    QCOMPARE(MemoLines(form7->Memo2), column + TwoEventHeading + QStringList("   90.00 %*      1 .. 13"));
    QCOMPARE(program->state.Probability, 6.0 / 36);
    form7->close();
    QVERIFY(!program->state.PrintSource);
  }

  // Each column answers with its own probability: the same range gives what the one-event window
  // gives for that probability.
  void columnsUseTheirOwnProbability() {
    AppState& s = program->state;
    Disjoint();
    s.ProbabilityB = 0.5;
    s.FractionTextB = "18/36";
    s.ProbabilityAB = 1.0 / 36;
    s.FractionTextAB = "     1/36";
    form7->show();
    QCOMPARE(MemoLines(form7->Memo2).at(1), QStringLiteral(" Sandsynlighed: p = 18/36 = 0.500"));
    for (FilteredLineEdit* field : {form7->Edit5, form7->Edit3, form7->Edit1}) Enter(field, "2..");
    QCOMPARE(MemoLines(form7->Memo1).last(), QStringLiteral("   83.33 %       2 .. 55 *"));
    QCOMPARE(MemoLines(form7->Memo2).last(), QStringLiteral("   50.00 %       2 .. 15 *"));
    QCOMPARE(MemoLines(form7->Memo3).last(), QStringLiteral("   97.22 %       2 .. 352 *"));
    for (QPlainTextEdit* memo : {form7->Memo1, form7->Memo2, form7->Memo3}) {
      QCOMPARE(MemoLines(memo).count(" Procent       Talområde"), 1);
    }
    form7->close();
  }

  void twoEventPrintAndCopyHaveTheSections() {
    Disjoint();
    ShowForm7();
    Enter(form7->Edit3, "4");
    const QStringList a = MemoLines(form7->Memo1);
    const QStringList b = MemoLines(form7->Memo2);
    const QStringList ab = MemoLines(form7->Memo3);
    const QStringList sections = QStringList({" Hændelse A", " "}) + a +
                                 QStringList({" ", " Hændelse B", " "}) + b +
                                 QStringList({" ", " Hændelse A*B", " "}) + ab;

    GiveHeading(form7->SpeedButton2, "Klasse 3b");
    PrintCancelled(form7->SpeedButton1);
    QCOMPARE(program->state.AltResultLines, Std(sections));
    QCOMPARE(program->state.PrintLines, Std(QStringList({"Klasse 3b", " "}) + sections));

    QTest::mouseClick(form7->SpeedButton3, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             (QStringList({" ", "Klasse 3b", " ", " "}) + sections).join('\n') + '\n');
    form7->close();
  }

  // "Ventetid" in the result window: the guard's message for an impossible or certain event, else
  // the window of the mode, modal, over the report the event left.
  void fromTheResultWindowsButton_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("first");   // sum of the event (one event) or of A
    QTest::addColumn<QString>("second");  // variation of B (two events)
    QTest::addColumn<QString>("window");  // empty: the guard answers
    QTest::newRow("one event") << 1 << "7"
                               << ""
                               << "StatForm";
    QTest::newRow("one event never occurs") << 1 << "13"
                                            << ""
                                            << "";
    QTest::newRow("one event always occurs") << 1 << "2..12"
                                             << ""
                                             << "";
    QTest::newRow("two events") << 2 << "7"
                                << "1"
                                << "Form7";
    QTest::newRow("two events, B never occurs") << 2 << "7"
                                                << "3"
                                                << "";
    QTest::newRow("two events, B always occurs") << 2 << "13"
                                                 << "1,2"
                                                 << "";
  }

  void fromTheResultWindowsButton() {
    QFETCH(int, mode);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, window);
    if (mode == 1) {
      WhenModal("Form3", [first](QWidget* w) {
        auto* d = static_cast<TForm3*>(w);
        Retype(d->Edit2, "2");
        Retype(d->Edit3, first);
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
      });
      Action(*program, "nhndelse1")->trigger();
    } else {
      WhenModal("Form5", [first, second](QWidget* w) {
        auto* d = static_cast<TForm5*>(w);
        Retype(d->Edit2, "2");
        Retype(d->Edit3, first);
        Retype(d->Edit11, second);
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
      });
      Action(*program, "ohndelser1")->trigger();
    }
    TForm2* form2 = program->Form2();
    QVERIFY(form2->SpeedButton7->isEnabled());

    QString caption, text;
    QStringList seen;
    if (window.isEmpty()) {
      AnswerMessage(&caption, &text);
      QTest::mouseClick(form2->SpeedButton7, Qt::LeftButton);
      QCOMPARE(caption, QStringLiteral("Ups "));
      QCOMPARE(text, QStringLiteral(" Ikke noget at lave statistik på "));
      QVERIFY(!stat->isVisible() && !form7->isVisible());
      return;
    }
    auto inspect = [&seen](QWidget* w) {
      auto* memo = Find<QPlainTextEdit>(w, "Memo1");
      seen = MemoLines(memo);
      QVERIFY(QApplication::activeModalWidget() == w);
      QTest::mouseClick(Find<QToolButton>(w, "SpeedButton4"), Qt::LeftButton);
    };
    if (mode == 1) {
      WhenModal(window, inspect);
    } else {  // A and B of two dice are disjoint: one message first
      AnswerMessage(&caption, &text, [=] { WhenModal(window, inspect); });
    }
    QTest::mouseClick(form2->SpeedButton7, Qt::LeftButton);
    QCOMPARE(seen.mid(0, 4),
             QStringList({" ", " Sandsynlighed: p = 6/36 = 0.167", " ",
                          mode == 1 ? "    Fraktil          Talområde" : "    Fraktil     Talområde"}));
    if (mode == 2) QCOMPARE(text, NeverOccurs);
    QVERIFY(!program->state.PrintSource);
  }
};

ZERBO_TEST_MAIN(WaitingWindowTest)
#include "WaitingWindowTest.moc"

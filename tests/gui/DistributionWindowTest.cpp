// The distribution window: its controls, the dice-count field, computing, showing again, and the
// five "Fordelinger" commands end to end.
#include <QClipboard>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "engine/Distribution.h"
#include "reports/DistributionReport.h"
#include "tests/gui/WindowTestMain.h"
#include "tools/Unit9.h"
#include "widgets/FilteredLineEdit.h"

namespace {

// The two-dice pip-sum table as the engine builds it (its lines are pinned in the engine test).
QStringList TwoDicePipSum() {
  // The expected table comes from a state of its own, so the window and the program's state have
  // no part in it. Kind and title must match what the pip sum command shows, since the title is
  // part of the lines compared.
  AppState s;
  s.DistributionKind = SumDistribution;
  s.DistributionTitle = "Øjentalsum-fordeling";
  ComputeDistribution(s, *DistributionDice::Of(2));
  QStringList lines;
  for (const std::string& line : BuildDistributionTable(s)) lines.append(QString::fromStdString(line));
  return lines;
}

// Opens the window from the menu item named item and runs inside on it; inside closes the window.
void FromMenu(Program& program, const char* item, std::function<void(TForm9*)> inside) {
  // The handler is armed before the command is triggered, because the trigger returns only once
  // the modal window has closed. Callers depend on that: what inside stores through references is
  // complete when FromMenu returns.
  WhenModal("Form9", [=](QWidget* window) {
    auto* form9 = static_cast<TForm9*>(window);
    QVERIFY(QTest::qWaitForWindowActive(form9));
    inside(form9);
  });
  Action(program, item)->trigger();
}

// Pastes text over the field's whole text, as the context menu's "Paste" does.
void Paste(QLineEdit* field, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  // Selecting everything first makes the paste a replacement: over "4", a pasted "5" gives "5" and
  // not a try at "45".
  field->selectAll();
  field->paste();
}

}  // namespace

// Each test function, and each data row, runs on a newly started program, so dice counts, tables
// and field contents never carry over from one to the next.
class DistributionWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  // Borrowed from program and fetched again in init; not to be used after cleanup has reset
  // program.
  TForm9* form9 = nullptr;

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() {
    ModalMissed() = false;
    program = StartedProgram();
    form9 = program->Form9();
    // Tests that call show() directly bypass the menu commands, so the kind and title a command
    // would have chosen are set here. Tests needing another distribution overwrite both.
    program->state.DistributionKind = SumDistribution;
    program->state.DistributionTitle = "Øjentalsum-fordeling";
  }
  void cleanup() {
    // A handler still armed would otherwise wait into the next test and answer a window that is
    // not its own.
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
    program.reset();
  }

  void createdHiddenAtStartWithItsControls() {
    QCOMPARE(form9->objectName(), QStringLiteral("Form9"));
    QCOMPARE(form9->windowTitle(), QStringLiteral("  Fordelinger"));
    QVERIFY(!form9->isVisible());
    QCOMPARE(form9->Label1->text(), QStringLiteral("Antal terninger (2..6):"));
    QCOMPARE(form9->SpeedButton1->toolTip(), QStringLiteral("Udskriv"));
    QCOMPARE(form9->SpeedButton2->toolTip(), QStringLiteral("Navn eller overskrift til udskrifter"));
    QCOMPARE(form9->SpeedButton3->toolTip(), QStringLiteral("Kopier til Klippebordet"));
    QVERIFY(form9->SpeedButton4->toolTip().isEmpty());
    // The button that computes carries an icon and no text, so the two checks belong together:
    // losing the icon would leave it blank.
    QVERIFY(form9->BitBtn1->text().isEmpty());
    QVERIFY(!form9->BitBtn1->icon().isNull());
    QVERIFY(form9->Memo1->isReadOnly());
    // Without wrapping, one line on screen is one line of the table. The test that walks the rows
    // with the Down key counts on this.
    QCOMPARE(form9->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(form9->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  }

  void fitsTheScreenAndShowsAWholeRow() {
    form9->show();
    // The available geometry leaves out areas such as a taskbar, and the frame geometry includes
    // the title bar and borders, so the whole window is compared with the room it really has.
    const QRect room = form9->screen()->availableGeometry();
    QVERIFY(form9->frameGeometry().width() <= room.width());
    QVERIFY(form9->frameGeometry().height() <= room.height());
    // Six dice are the most the field takes and give the largest counts, up to 46656 outcomes, so
    // this is the table that needs the most width.
    QTest::keyClicks(form9->Edit1, "6");
    QTest::keyClick(form9->Edit1, Qt::Key_Return);
    QCOMPARE(form9->Memo1->horizontalScrollBar()->maximum(), 0);  // no column is cut off
    QCOMPARE(form9->Label1->width(), form9->Label1->sizeHint().width());
    form9->close();
  }

  // The field holds at most one digit from 1 to 6. One die is accepted as well, besides the 2 to 6
  // named in the label.
  void typedKeysAreFiltered_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::newRow("a dice count") << "3"
                                  << "3";
    QTest::newRow("one die") << "1"
                             << "1";
    QTest::newRow("zero, seven, letters and blanks") << "0 7x9-,"
                                                     << "";
    QTest::newRow("a second digit") << "34"
                                    << "3";
    QTest::newRow("backspace and another digit") << "6\b2"
                                                 << "2";
  }

  void typedKeysAreFiltered() {
    QFETCH(QString, typed);
    QFETCH(QString, field);
    form9->show();
    // Keys go in one by one, as the filter judges each against what the field holds by then. For
    // "6\b2" the 6 is taken, Backspace empties the field and the 2 fits; for "34" the 3 fills the
    // field and the 4 is refused.
    for (QChar c : typed) {
      if (c == '\b') {
        QTest::keyClick(form9->Edit1, Qt::Key_Backspace);
      } else {
        QTest::keyClicks(form9->Edit1, QString(c));
      }
    }
    QCOMPARE(form9->Edit1->text(), field);
    QVERIFY(form9->Memo1->toPlainText().isEmpty());  // typing alone computes nothing
    form9->close();
  }

  // The field holds "4" before each paste, so a result of "4" means the paste was refused. It is
  // refused as a whole: "12" does not leave a 1, and " 5" is not trimmed to 5.
  void pastedTextIsRefusedUnlessItIsADiceCount_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("field");
    QTest::newRow("a letter") << "a"
                              << "4";
    QTest::newRow("zero") << "0"
                          << "4";
    QTest::newRow("seven") << "7"
                           << "4";
    QTest::newRow("several digits") << "12"
                                    << "4";
    QTest::newRow("a digit with a blank") << " 5"
                                          << "4";
    QTest::newRow("a dice count") << "5"
                                  << "5";
  }

  void pastedTextIsRefusedUnlessItIsADiceCount() {
    QFETCH(QString, pasted);
    QFETCH(QString, field);
    // 3 is neither the typed 4 nor the pasted 5, so the dice count checked below can only have
    // come from the field when Enter was pressed.
    program->state.DiceCount = 3;
    form9->show();
    QTest::keyClicks(form9->Edit1, "4");
    Paste(form9->Edit1, pasted);
    QCOMPARE(form9->Edit1->text(), field);
    QTest::keyClick(form9->Edit1, Qt::Key_Return);
    QCOMPARE(program->state.DiceCount, field.toInt());
    QCOMPARE(MemoLines(form9->Memo1).value(1),
             QStringLiteral("Øjentalsum-fordeling     Antal terninger: ") + field);
    form9->close();
  }

  void enterAndTheButtonComputeTheTable() {
    AppState& s = program->state;
    s.DistributionKind = MaxDistribution;
    s.DistributionTitle = "Max-fordeling";
    // Quiet mode and the counters get values that differ from those expected afterwards, so the
    // checks below show that computing resets them.
    s.QuietMode = true;
    s.HitCounters.fill(4);
    form9->show();
    QTest::keyClicks(form9->Edit1, "3");
    QTest::keyClick(form9->Edit1, Qt::Key_Return);
    QCOMPARE(form9->Edit1->text(), QStringLiteral("3"));  // Enter adds nothing to the field
    QCOMPARE(s.DiceCount, 3);
    // Three dice have 6 · 6 · 6 = 216 outcomes.
    QCOMPARE(s.OutcomeCount, 216);
    QVERIFY(!s.QuietMode);
    QCOMPARE(s.HitCounters, (std::array<int32_t, CriterionCount>{}));
    const QStringList table = MemoLines(form9->Memo1);
    // Five lines stand above the rows and four below them; between them is one row for each
    // highest pip from 1 to 6, 15 lines in all.
    QCOMPARE(table.size(), 5 + 6 + 4);
    QCOMPARE(table.value(1), QStringLiteral("Max-fordeling     Antal terninger: 3"));

    // With the memo emptied, an equal table can only come from the button computing again.
    form9->Memo1->clear();
    QTest::mouseClick(form9->BitBtn1, Qt::LeftButton);
    QCOMPARE(MemoLines(form9->Memo1), table);
    form9->close();
  }

  void enterOrTheButtonWithAnEmptyFieldDoesNothing() {
    // A matching pair, as five dice have 6^5 = 7776 outcomes. Both must survive, which shows that
    // an empty field stops the computation before it touches the state.
    program->state.DiceCount = 5;
    program->state.OutcomeCount = 7776;
    form9->show();
    QTest::keyClick(form9->Edit1, Qt::Key_Return);
    QTest::mouseClick(form9->BitBtn1, Qt::LeftButton);
    QVERIFY(form9->Memo1->toPlainText().isEmpty());
    QCOMPARE(program->state.DiceCount, 5);
    QCOMPARE(program->state.OutcomeCount, 7776);
    form9->close();
  }

  void showingAgainEmptiesTheTableAndKeepsTheDigit() {
    FromMenu(*program, "jentalsum1", [](TForm9* w) {
      QCOMPARE(QApplication::focusWidget(), w->Edit1);  // first in tab order
      QTest::keyClicks(w->Edit1, "4");
      QTest::keyClick(w->Edit1, Qt::Key_Return);
      QVERIFY(!w->Memo1->toPlainText().isEmpty());
      w->SpeedButton4->click();
    });
    QVERIFY(!form9->isVisible());
    QCOMPARE(program->state.DiceCount, 4);  // later windows see this dice count

    // A different command opens the same window object. The old table must go, as it belongs to
    // another distribution, while the digit stays so that Enter alone computes the new one.
    FromMenu(*program, "Min1", [](TForm9* w) {
      QVERIFY(w->Memo1->toPlainText().isEmpty());
      QCOMPARE(w->Edit1->text(), QStringLiteral("4"));
      w->close();
    });
  }

  void theTableIsShownFromItsTop() {
    form9->show();
    // The pip sum of six dice runs from 6 to 36, which gives 31 rows, more than the memo shows at
    // once. Without that overflow the checks of the scroll position would prove nothing.
    QTest::keyClicks(form9->Edit1, "6");
    QTest::keyClick(form9->Edit1, Qt::Key_Return);
    QScrollBar* bar = form9->Memo1->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    // Scrolling to the end first makes the next check meaningful: the position 0 must come from
    // the new computation, not from a bar that never moved.
    bar->setValue(bar->maximum());
    QTest::mouseClick(form9->BitBtn1, Qt::LeftButton);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(form9->Memo1->textCursor().blockNumber(), 0);
    form9->close();
  }

  // "Vis udfald" can be chosen only while the cursor is on a row, and the window shows no
  // message: not above the rows (where the cursor stands after a computation), not below them.
  void theOutcomesCanBeAskedForOnARowOnly() {
    form9->show();
    QVERIFY(WaitForKeyWindow(form9));
    QAction* outcomes = form9->OutcomeButton->defaultAction();
    QVERIFY(!outcomes->isEnabled());
    QTest::keyClicks(form9->Edit1, "2");
    QTest::keyClick(form9->Edit1, Qt::Key_Return);
    QCOMPARE(form9->Memo1->textCursor().blockNumber(), 0);
    QVERIFY(!outcomes->isEnabled());
    form9->Memo1->setFocus();
    // The shortcut is pressed rather than the action triggered, so a greyed command must also
    // leave its key without effect. An empty name from ModalOpenedBy stands for no window opened.
    const auto askForOutcomes = [this] { QTest::keyClick(form9->Memo1, Qt::Key_U, Qt::ControlModifier); };
    QCOMPARE(ModalOpenedBy(askForOutcomes), QString());

    for (int line = 1; line < DistributionFirstRowLine; ++line) QTest::keyClick(form9->Memo1, Qt::Key_Down);
    QVERIFY(!outcomes->isEnabled());  // the blank line above the rows
    QTest::keyClick(form9->Memo1, Qt::Key_Down);
    QVERIFY(outcomes->isEnabled());  // the row of 2
    QCOMPARE(ModalOpenedBy(askForOutcomes), QStringLiteral("OutcomeWindow"));
    // Ten presses lead from the row of 2 through 3, 4 and so on to the row of 12, the last sum of
    // two dice.
    for (int row = 2; row <= 11; ++row) QTest::keyClick(form9->Memo1, Qt::Key_Down);
    QVERIFY(form9->Memo1->textCursor().block().text().startsWith(QStringLiteral("  12")));
    QVERIFY(outcomes->isEnabled());  // the last row
    QTest::keyClick(form9->Memo1, Qt::Key_Down);
    QVERIFY(!outcomes->isEnabled());  // the blank line below the rows
    QTest::keyClick(form9->Memo1, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(!outcomes->isEnabled());
    QCOMPARE(ModalOpenedBy(askForOutcomes), QString());
    form9->close();
  }

  // The row counts are for two dice: sums 2 to 12 give 11, widths 0 to 5 give 6, and a highest or
  // lowest pip from 1 to 6 gives 6.
  void eachMenuItemOpensTheWindowWithItsTitle_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("rows");
    QTest::newRow("sum") << "jentalsum1"
                         << "Øjentalsum-fordeling" << 11;
    QTest::newRow("width") << "Bredde1"
                           << "Bredde-fordeling =Max-min" << 6;
    QTest::newRow("variation") << "Variation1"
                               << "Variations-fordeling" << 2;
    QTest::newRow("max") << "Max1"
                         << "Max-fordeling" << 6;
    QTest::newRow("min") << "Min1"
                         << "Min-fordeling" << 6;
  }

  void eachMenuItemOpensTheWindowWithItsTitle() {
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(int, rows);
    QStringList table;
    // Two dice are entered for every item, so the title line and the number of rows are what tells
    // the distributions apart.
    FromMenu(*program, qPrintable(item), [&table](TForm9* w) {
      QTest::keyClicks(w->Edit1, "2");
      QTest::keyClick(w->Edit1, Qt::Key_Return);
      table = MemoLines(w->Memo1);
      w->SpeedButton4->click();
    });
    QCOMPARE(table.value(1), title + "     Antal terninger: 2");
    QCOMPARE(table.size(), 5 + rows + 4);
  }

  // The pip sum of two dice from the menu: the table on screen, on the clipboard and for printing.
  void pipSumFromTheMenuEndToEnd() {
    QStringList shown;
    FromMenu(*program, "jentalsum1", [&shown](TForm9* w) {
      QTest::keyClicks(w->Edit1, "2");
      QTest::keyClick(w->Edit1, Qt::Key_Return);
      shown = MemoLines(w->Memo1);
      QTest::mouseClick(w->SpeedButton3, Qt::LeftButton);
      w->SpeedButton4->click();
    });
    const QStringList table = TwoDicePipSum();
    QCOMPARE(shown, table);
    QCOMPARE(shown.value(17), QStringLiteral(" Middelværdi: 252/36=  7.000"));
    // The copied text ends with a newline after the last line too, which join alone does not add.
    QCOMPARE(QGuiApplication::clipboard()->text(), table.join('\n') + '\n');
    LineList expected;
    for (const QString& line : table) expected.push_back(line.toStdString());
    QCOMPARE(program->state.ResultLines, expected);
    QCOMPARE(program->state.DiceCount, 2);
    QCOMPARE(program->state.OutcomeCount, 36);
  }

  // Tab goes through the field and its button only; the toolbar answers its keys from the field.
  void theKeyboardAloneWorksTheToolbar() {
    bool headingAsked = false;
    bool chartHidden = false;
    bool closed = false;
    FromMenu(*program, "jentalsum1", [&](TForm9* w) {
      QTest::keyClicks(w->Edit1, "2");
      QTest::keyClick(w->Edit1, Qt::Key_Return);
      QTest::keyClick(w->Edit1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
      QTest::keyClick(w->Edit1, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
      // A button's key presses it as a click would, a moment later.
      chartHidden = QTest::qWaitFor([w] { return !w->ChartButton->isChecked(); });
      // Armed before Ctrl+H, since the heading dialog opens as a second modal window on top of
      // this one and has to be closed for the test to go on.
      WhenModal("Overskrif", [&headingAsked](QWidget* d) {
        headingAsked = true;
        d->close();
      });
      QTest::keyClick(w->Edit1, Qt::Key_H, Qt::ControlModifier);
      // Escape must wait until the heading dialog has come up, or it would reach the window before
      // the dialog was ever asked for.
      QVERIFY(QTest::qWaitFor([&headingAsked] { return headingAsked; }));
      QTest::keyClick(w->Edit1, Qt::Key_Escape);
      // Read while still inside the handler: after FromMenu returns the window is closed in any
      // case, and the check would no longer show that Escape did it.
      closed = !w->isVisible();
    });
    QCOMPARE(QGuiApplication::clipboard()->text(), TwoDicePipSum().join('\n') + '\n');
    QVERIFY(chartHidden);
    QVERIFY(headingAsked);
    QVERIFY(closed);
  }
};

ZERBO_TEST_MAIN(DistributionWindowTest)
#include "DistributionWindowTest.moc"

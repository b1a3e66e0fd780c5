// "Gæt først" as a pupil meets it: the mode in the menu and on its key, a report that waits for the
// guess in GuessEdit, two events guessed in turn and a combined line guessed before it shows, a
// guess refused, the simulation's guessed count and its level line, the waiting time's 50 % throw,
// the score, and what a screen reader is told.
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "LineLists.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit5.h"
#include "engine/Guess.h"
#include "reports/GuessReport.h"
#include "reports/TwoEventReport.h"
#include "tests/gui/WindowTestMain.h"
#include "widgets/Messages.h"

namespace {

// Types the one event's dice and pip sum into the open dialog and presses OK.
void StateSum(const QString& dice, const QString& sum) {
  WhenModal("Form3", [dice, sum](QWidget* dialog) {
    auto* d = static_cast<TForm3*>(dialog);
    Retype(d->Edit2, dice);
    Retype(d->Edit3, sum);
    QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
  });
}

// Two events on three dice: A the pip sum 10, B the highest pip 6 (27, 91 and 9 of 216).
void StateSumTenAndMaxSix() {
  WhenModal("Form5", [](QWidget* dialog) {
    auto* d = static_cast<TForm5*>(dialog);
    Retype(d->Edit2, "3");
    Retype(d->Edit3, "10");
    Retype(d->Edit13, "6");
    QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
  });
}

QString StripText(QWidget* window) {
  QLabel* strip = window->window()->findChild<QLabel*>(QStringLiteral("Announcement"));
  if (!strip || !QTest::qWaitFor([strip] { return strip->isVisible(); })) return {};
  return strip->accessibleName();
}

QString AccessibleName(QWidget* w) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
  return face ? face->text(QAccessible::Name) : QString();
}

}  // namespace

class GuessFirstTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  TForm2* form2 = nullptr;

  QAction* Mode() const { return Action(*program, "GuessFirstAction"); }
  QAction* Score() const { return Action(*program, "GuessScoreAction"); }
  void ModeOn() {
    QTest::keyClick(program->Form1(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(program->state.GuessFirst);
  }
  // The main window active again after a dialog, as the window manager makes it: its keys reach it.
  void Reactivate() {
    program->Form1()->activateWindow();
    QVERIFY(WaitForKeyWindow(program->Form1()));
  }
  void OneEvent() {
    Action(*program, "nhndelse1")->trigger();
    Reactivate();
  }
  void Guess(const QString& text) { Enter(form2->Guess.field, text); }

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() {
    ModalMissed() = false;
    program = StartedProgram();
    form2 = program->Form2();
    QVERIFY(WaitForKeyWindow(program->Form1()));
  }
  void cleanup() {
    DisarmModalHandlers();
    QVERIFY(!ModalMissed());
    program.reset();
  }

  // Off at start; in "Filer" between print and exit, checkable, with its access key and its key;
  // the key switches it on and off, and nothing of it is stored in the state but the flag.
  void theModeIsOffAtStartAndSwitchesByItsKey() {
    QAction* mode = Mode();
    QVERIFY(mode && mode->isCheckable() && !mode->isChecked());
    QCOMPARE(mode->text(), QStringLiteral("&Gæt først"));
    QCOMPARE(mode->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    QCOMPARE(Score()->text(), QStringLiteral("&Dine gæt"));
    QCOMPARE(Score()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+G")));
    const QList<QAction*> filer = program->Form1()->Filer1->actions();
    QVERIFY(filer.indexOf(program->Form1()->Udskriv1) < filer.indexOf(mode));
    QVERIFY(filer.indexOf(mode) < filer.indexOf(Score()));
    QVERIFY(filer.indexOf(Score()) < filer.indexOf(program->Form1()->Afslut1));
    QVERIFY(!program->state.GuessFirst);
    QVERIFY(!Score()->isEnabled());  // no report window yet

    ModeOn();
    QVERIFY(mode->isChecked());
    QTRY_COMPARE(StripText(program->Form1()), QStringLiteral("Gæt først er slået til."));
    QTest::keyClick(program->Form1(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(!program->state.GuessFirst && !mode->isChecked());
  }

  // Three dice, pip sum 9: the report waits with its probability hidden, the tools closed, the
  // guess field focused; the guess shows the report with its line, announced with the answer.
  void aReportWaitsForTheGuess() {
    ModeOn();
    StateSum("3", "9");
    OneEvent();
    QVERIFY(form2->Guess.frame->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form2->Guess.field));
    QCOMPARE(MemoLines(form2->Memo1),
             QStringList({" ", " Antal terninger: 3", " ", " Øjentalsum: 9", "      Sandsynlighed: ?", " "}));
    QCOMPARE(form2->Guess.question->text(), QStringLiteral("Hvad er sandsynligheden for hændelsen?"));
    QCOMPARE(AccessibleName(form2->Guess.field), QStringLiteral("Dit gæt, sandsynligheden for hændelsen"));
    for (QToolButton* tool : EventTools(form2)) QVERIFY(!tool->isEnabled());
    QVERIFY(!form2->OutcomeButton->isEnabled());
    QVERIFY(Score()->isEnabled());

    Guess("1/10");
    QVERIFY(!form2->Guess.frame->isVisible());
    const QString line =
        QStringLiteral(" Dit gæt: 1/10 (0.100), nøjagtig 25/216 (0.116): ca. 0.0157 for lavt");
    QCOMPARE(MemoLines(form2->Memo1), QStringList({" ", " Antal terninger: 3", " ", " Øjentalsum: 9",
                                                   "      Sandsynlighed: 25/216  ( 0.116 )", " ", line}));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form2->Memo1));  // to read on by caret
    for (QToolButton* tool : EventTools(form2)) QVERIFY(tool->isEnabled());
    QVERIFY(form2->OutcomeButton->isEnabled());
    QTRY_COMPARE(StripText(form2),
                 QStringLiteral("Sandsynlighed: 25/216 ( 0.116 ). ") + line.trimmed() + ".");
    QCOMPARE(program->state.Guesses, (GuessScore{1, 0, 0, 1}));
  }

  // The exact guess in each form the field takes; an empty field shows the report without a guess
  // and counts none.
  void exactGuessesInEveryFormAndNone_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("last");
    QTest::newRow("fraction") << "27/216"
                              << " Dit gæt: 27/216 (0.125), nøjagtig 27/216 (0.125): præcis";
    QTest::newRow("reduced") << "1/8"
                             << " Dit gæt: 1/8 (0.125), nøjagtig 27/216 (0.125): præcis";
    QTest::newRow("comma") << "0,125"
                           << " Dit gæt: 0,125 (0.125), nøjagtig 27/216 (0.125): præcis";
    QTest::newRow("point, as its decimal") << "0.125"
                                           << " Dit gæt: 0.125, nøjagtig 27/216 (0.125): præcis";
    QTest::newRow("percent") << "12,5 %"
                             << " Dit gæt: 12,5 % (0.125), nøjagtig 27/216 (0.125): præcis";
    QTest::newRow("none") << ""
                          << " ";
  }
  void exactGuessesInEveryFormAndNone() {
    QFETCH(QString, typed);
    QFETCH(QString, last);
    ModeOn();
    StateSum("3", "10");
    OneEvent();
    Guess(typed);
    const QStringList lines = MemoLines(form2->Memo1);
    QCOMPARE(lines.last(), last);
    QCOMPARE(lines[4], QStringLiteral("      Sandsynlighed: 27/216= 1/8  ( 0.125 )"));
    QCOMPARE(lines.size(), typed.isEmpty() ? 6 : 7);
    const int32_t made = typed.isEmpty() ? 0 : 1;
    QCOMPARE(program->state.Guesses, (GuessScore{made, made, made, made}));
  }

  // A guess that cannot be read gets a message with the window's caption and stays in the field;
  // the report still waits.
  void anUnreadableGuessIsRefusedAndStays_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("no fraction") << "1/0"
                                 << QString::fromUtf8(GuessUnreadableText.data(), GuessUnreadableText.size());
    QTest::newRow("above 1") << "3/2"
                             << QString::fromUtf8(GuessOutOfRangeText.data(), GuessOutOfRangeText.size());
    QTest::newRow("too many decimals")
        << "0,12345678" << QString::fromUtf8(GuessTooPreciseText.data(), GuessTooPreciseText.size());
  }
  void anUnreadableGuessIsRefusedAndStays() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    ModeOn();
    StateSum("3", "10");
    OneEvent();
    QString caption, text;
    AnswerMessage(&caption, &text);
    Guess(typed);
    QCOMPARE(caption, QString::fromLatin1(ReportUps.data(), ReportUps.size()));
    QCOMPARE(text, message);
    QCOMPARE(form2->Guess.field->text(), typed);
    QVERIFY(form2->Guess.frame->isVisible());
    QCOMPARE(MemoLines(form2->Memo1)[4], QStringLiteral("      Sandsynlighed: ?"));
    QCOMPARE(program->state.Guesses, GuessScore{});
  }

  // P(A), P(B) and P(A*B) in turn (P(B) left out), then a combined line guessed before it shows.
  void twoEventsAreGuessedInTurnAndACombinedLineToo() {
    ModeOn();
    StateSumTenAndMaxSix();
    Action(*program, "ohndelser1")->trigger();
    Reactivate();
    QCOMPARE(form2->Guess.question->text(), QStringLiteral("Hvad er P(A)?"));
    QVERIFY(MemoLines(form2->Memo1).contains(" P(A*B)=   ?"));
    for (QToolButton* combined : {form2->SpeedButton9, form2->SpeedButton12}) QVERIFY(!combined->isEnabled());
    Guess("1/8");
    QCOMPARE(form2->Guess.question->text(), QStringLiteral("Hvad er P(B)?"));
    QCOMPARE(AccessibleName(form2->Guess.field), QStringLiteral("Dit gæt, P(B)"));
    QVERIFY2(form2->Guess.field->accessibleDescription().startsWith("Hvad er P(B)? Skriv dit gæt som brøk"),
             qPrintable(form2->Guess.field->accessibleDescription()));
    Guess("");
    QCOMPARE(form2->Guess.question->text(), QStringLiteral("Hvad er P(A*B)?"));
    Guess("0,05");
    const QStringList lines = MemoLines(form2->Memo1);
    QCOMPARE(
        lines.mid(lines.size() - 3),
        QStringList({" ", " Dit gæt: P(A) = 1/8 (0.125), nøjagtig 27/216 (0.125): præcis",
                     " Dit gæt: P(A*B) = 0,05 (0.0500), nøjagtig 9/216 (0.0417): ca. 0.00833 for højt"}));
    QVERIFY(lines.contains(QString::fromStdString(AlignedProbabilityLine(HeadAandB, 9, 216))));
    QTRY_VERIFY(StripText(form2).endsWith("ca. 0.00833 for højt."));
    const QString told = StripText(form2);
    // The questions typed past in one pass are told before it.
    QVERIFY2(told.contains("P(A): 27/216= 1/8 ( 0.125 ). P(B): 91/216 ( 0.421 ). P(A*B)= 9/216= 1/24 ( "
                           "0.0417 ). Dit gæt: P(A) = 1/8"),
             qPrintable(told));
    QVERIFY(told.endsWith("ca. 0.00833 for højt."));

    QTest::mouseClick(form2->SpeedButton12, Qt::LeftButton);  // P(A|B)
    QVERIFY(form2->Guess.frame->isVisible());
    QCOMPARE(form2->Guess.question->text(), QStringLiteral("Hvad er P(A|B)?"));
    QCOMPARE(MemoLines(form2->Memo1), lines);  // not shown yet
    QVERIFY(!form2->SpeedButton9->isEnabled());
    Guess("9/91");
    QCOMPARE(MemoLines(form2->Memo1).mid(lines.size()),
             QStringList({QString::fromStdString(AlignedProbabilityLine(HeadAgivenB, 9, 91)),
                          " Dit gæt: P(A|B) = 9/91 (0.0989), nøjagtig 9/91 (0.0989): præcis"}));
    QVERIFY(!form2->SpeedButton12->isEnabled());
    QVERIFY(form2->SpeedButton9->isEnabled());
    QCOMPARE(program->state.Guesses, (GuessScore{3, 2, 3, 3}));
  }

  // Switched off while a report waits, the report shows at once; a new event then shows at once.
  void switchedOffWhatWaitsShows() {
    ModeOn();
    StateSum("3", "10");
    OneEvent();
    QTest::keyClick(program->Form1(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(!form2->Guess.frame->isVisible());
    QCOMPARE(MemoLines(form2->Memo1)[4], QStringLiteral("      Sandsynlighed: 27/216= 1/8  ( 0.125 )"));
    for (QToolButton* tool : EventTools(form2)) QVERIFY(tool->isEnabled());
    StateSum("3", "9");
    QTest::mouseClick(form2->SpeedButton4, Qt::LeftButton);
    QCOMPARE(MemoLines(form2->Memo1)[4], QStringLiteral("      Sandsynlighed: 25/216  ( 0.116 )"));
    QVERIFY(!form2->Guess.frame->isVisible());
  }

  // "Dine gæt" appends the score, which prints with the report.
  void theScoreStandsUnderTheReport() {
    ModeOn();
    StateSum("3", "10");
    OneEvent();
    Guess("0,1");
    StateSum("3", "10");
    QTest::mouseClick(form2->SpeedButton4, Qt::LeftButton);
    Reactivate();
    Guess("1/8");
    QTest::keyClick(program->Form1(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList score = Lines(GuessScoreLines(GuessScore{2, 1, 1, 2}));
    const QStringList lines = MemoLines(form2->Memo1);
    QCOMPARE(lines.mid(lines.size() - score.size()), score);
    QTRY_VERIFY(StripText(form2).contains("Gæt i alt: 2."));
    // Off, the score that was made can still be shown.
    QTest::keyClick(program->Form1(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(Score()->isEnabled());
  }

  // Before a run the guessed count; the block adds the guess, n·p and the interval as counts, and
  // the running chart draws the guess. A count above the throws is refused.
  void theSimulationTakesAGuessedCount() {
    ModeOn();
    LowerDieThreeReported(program->state);
    TForm8* form8 = program->Form8();
    QVERIFY(!form8->Guess.frame->isVisible());  // shown only once the window opens in the mode
    form8->show();
    QVERIFY(WaitForKeyWindow(form8));
    QVERIFY(form8->Guess.frame->isVisible());
    QCOMPARE(AccessibleName(form8->Guess.field), QStringLiteral("Dit gæt, antal forekomster"));
    Retype(form8->Edit1, "100");
    QTest::keyClick(form8->Edit1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form8->Guess.field));

    QString caption, text;
    AnswerMessage(&caption, &text);
    Enter(form8->Guess.field, "101");
    QCOMPARE(caption, QStringLiteral("Ups"));
    QCOMPARE(text, QStringLiteral("Dit gæt skal være et helt tal fra 0 til 100"));
    QVERIFY(form8->Memo1->toPlainText().isEmpty());

    Enter(form8->Guess.field, "20");
    const QStringList lines = MemoLines(form8->Memo1);
    int guessAt = -1;
    for (int i = 0; i < lines.size() && guessAt < 0; ++i) {
      if (lines[i].startsWith(" Dit gæt: 20 forekomster, ")) guessAt = i;
    }
    QVERIFY2(guessAt > 0, qPrintable(lines.join('\n')));
    QCOMPARE(lines[guessAt - 1], QStringLiteral(" "));
    QCOMPARE(lines[guessAt + 1], QStringLiteral(" Forventet antal: n·p = 100 · 7/36 = ca. 19.44"));
    QVERIFY(lines[guessAt + 2].startsWith(" 90%-interval som antal: "));
    QVERIFY(lines[guessAt + 3].startsWith(" Dit gæt ligger "));
    QVERIFY(form8->Guess.field->text().isEmpty());
    QCOMPARE(form8->Running().Runs.back().Guess, std::optional<int32_t>(20));
    QCOMPARE(program->state.Guesses.Guesses, 1);
    QTRY_VERIFY(StripText(form8).contains("Dit gæt: 20 forekomster"));

    // A run without a guess adds none.
    Enter(form8->Edit1, "100");
    QVERIFY(!MemoLines(form8->Memo1).mid(guessAt + 4).join('\n').contains("Dit gæt"));
    QVERIFY(!form8->Running().Runs.back().Guess);
    form8->close();
  }

  // The one-event waiting time: the probability alone until the guess, then the table with the
  // guess beside its 50 % row and the fields open.
  void theWaitingTimeWaitsForTheFiftyPercentThrow() {
    ModeOn();
    LowerDieThreeReported(program->state);  // 7/36: the 50 % row ends at 4
    TStatForm* stat = program->StatForm();
    stat->show();
    QVERIFY(WaitForKeyWindow(stat));
    QCOMPARE(MemoLines(stat->Memo1), QStringList({" ", " Sandsynlighed: p = 7/36 = 0.194", " "}));
    QVERIFY(!stat->Edit1->isEnabled());
    QVERIFY(!stat->Chart->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(stat->Guess.field));
    Enter(stat->Guess.field, "4");
    const QStringList lines = MemoLines(stat->Memo1);
    QVERIFY(lines.filter("    50 %").first().endsWith("  <- gæt: 4"));
    QCOMPARE(lines.mid(lines.size() - 2),
             QStringList({" Dit gæt: 4 kast: præcis", " Inden for 4 kast: 57.89 %"}));
    QVERIFY(stat->Edit1->isEnabled());
    QVERIFY(!stat->Guess.frame->isVisible());
    QCOMPARE(program->state.Guesses, (GuessScore{1, 1, 1, 1}));
    stat->close();
  }

  // Two events: each column with a table is guessed in turn; the last guess opens the table.
  void theTwoEventWaitingTimeIsGuessedColumnByColumn() {
    ModeOn();
    SumSevenAndLowerDieThreeReported(program->state);
    TForm7* form7 = program->Form7();
    form7->show();
    QVERIFY(WaitForKeyWindow(form7));
    QVERIFY(form7->Guess.question->text().startsWith("Hændelse A: "));
    Enter(form7->Guess.field, "4");
    QVERIFY(MemoLines(form7->Memo1).contains(" Dit gæt: 4 kast: præcis"));
    QCOMPARE(MemoLines(form7->Memo2).size(), 3);
    QVERIFY(form7->Guess.question->text().startsWith("Hændelse B: "));
    QCOMPARE(AccessibleName(form7->Guess.field),
             QStringLiteral("Dit gæt, Hændelse B, inden for hvor mange kast med 50 %"));
    Enter(form7->Guess.field, "");
    QVERIFY(!MemoLines(form7->Memo2).join('\n').contains("Dit gæt"));
    QVERIFY(form7->Guess.question->text().startsWith("Hændelse A*B: "));
    Enter(form7->Guess.field, "30");  // 2/36: the 50 % row ends at 13
    QVERIFY(MemoLines(form7->Memo3).contains(" Dit gæt: 30 kast: 17 kast for mange"));
    QVERIFY(!form7->Guess.frame->isVisible());
    QVERIFY(form7->Edit5->isEnabled());
    QCOMPARE(program->state.Guesses.Guesses, 2);
    form7->close();
  }
};

ZERBO_TEST_MAIN(GuessFirstTest)
#include "GuessFirstTest.moc"

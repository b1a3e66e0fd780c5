// The simulation window: its controls, the count field and its messages, the runs in one showing,
// output, and the whole road from the result window's "Udfør kast" button in both modes.
#include <QAreaSeries>
#include <QChart>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineSeries>
#include <QPrintDialog>
#include <QSlider>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "LineLists.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit5.h"
#include "engine/RandomPips.h"
#include "engine/Simulation.h"
#include "reports/SimulationReport.h"
#include "result/Unit2.h"
#include "tests/TestEvents.h"
#include "tests/gui/WindowTestMain.h"
#include "tools/ThrowPicture.h"
#include "tools/Unit8.h"
#include "widgets/CommandGate.h"
#include "widgets/FilteredLineEdit.h"

namespace {

// The block of the worked example: in the first 100 throws of two dice after start, the lower
// die is 3 in 17 throws.
const QStringList WorkedExample = {" ", " Antal kast: 100",
                                   " ", " Antal forekomster af hændelsen: 17",
                                   " ", " 90%-konfidensinterval: 0.112 .. 0.244"};

// Stands for an interval line whose figures a test does not fix.
const QString AnyInterval = "(interval)";

// The generator's state after draws pips from the start of the program.
uint32_t StateAfter(int draws) {
  AppState pips;
  for (int i = 0; i < draws; ++i) DrawPip(pips);
  return pips.RandomState;
}

// Runs action and answers every message box it shows; returns "caption|text" of each.
QStringList MessagesDuring(const std::function<void()>& action) {
  QStringList messages;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&messages] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    messages << box->windowTitle() + "|" + box->text();
    box->button(QMessageBox::Ok)->click();
  });
  poll.start(10);
  action();
  return messages;
}

}  // namespace

class SimulationWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  TForm8* form8 = nullptr;

  // The state a one-event report on two dice with the lower die 3 leaves, with an event count
  // of its own that the simulation must leave alone.
  void OneEventReported() {
    LowerDieThreeReported(program->state);
    program->state.EventCount = 10;
  }

  void Show() {
    form8->show();
    QVERIFY(QTest::qWaitForWindowActive(form8));
  }

  void Run(const QString& count) {
    Retype(form8->Edit1, count);
    QTest::keyClick(form8->Edit1, Qt::Key_Return);
  }

  // Starts count throws playing at speed, with the throws coming in every pass of the event loop,
  // and waits for at least thrown of them.
  void StartPlaying(const QString& count, int speed, int thrown) {
    form8->SpeedSlider->setValue(speed);
    Run(count);
    QVERIFY(form8->Playing());
    form8->PlayTimer().setInterval(0);
    QTRY_VERIFY(form8->Running().Runs.back().Counts[0].size() >= static_cast<size_t>(thrown));
  }

  void WaitForTheEnd() {
    form8->PlayTimer().setInterval(0);
    QTRY_VERIFY_WITH_TIMEOUT(!form8->Playing(), 60000);
  }

  // Two events on two dice, A: the pip sum 7, B: the lower die 3, as their report leaves them.
  void TwoEventsReported() {
    AppState& s = program->state;
    SumSevenAndLowerDieThreeReported(s);
  }

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() {
    ModalMissed() = false;
    program = StartedProgram();
    form8 = program->Form8();
    OneEventReported();
  }
  void cleanup() {
    DisarmModalHandlers();
    form8->hide();
    QVERIFY(!ModalMissed());
    program.reset();
  }

  void windowAsBuilt() {
    QVERIFY(form8);
    QCOMPARE(form8->objectName(), QString("Form8"));
    QCOMPARE(form8->windowTitle(), QString("Udfør kast med terningerne"));
    QVERIFY(!form8->isVisible());
    QCOMPARE(form8->parentWidget(), program->Form1());
    QCOMPARE(form8->font().family(), QString("Courier New"));
    QCOMPARE(form8->font().pixelSize(), 16);
    QVERIFY(form8->font().bold());

    const std::pair<QToolButton*, QString> hints[] = {
        {form8->SpeedButton1, "Udskriv"},
        {form8->SpeedButton2, "Navn eller overskrift til udskrifter"},
        {form8->SpeedButton3, "Kopier til Klippebordet"},
        {form8->SpeedButton4, ""},
        {form8->SpeedButton5, ""}};
    for (const auto& [button, hint] : hints) QCOMPARE(button->toolTip(), hint);
    for (QWidget* w : {form8->SpeedButton1, form8->SpeedButton2, form8->SpeedButton3, form8->SpeedButton5}) {
      QCOMPARE(w->parentWidget(), form8->Bevel2);
    }
    for (QWidget* w : {static_cast<QWidget*>(form8->Label1), static_cast<QWidget*>(form8->Edit1),
                       static_cast<QWidget*>(form8->SpeedButton4)}) {
      QCOMPARE(w->parentWidget(), form8->Bevel1);
    }
    QCOMPARE(form8->Bevel1->objectName(), QString("Bevel1"));
    QCOMPARE(form8->Bevel2->objectName(), QString("Bevel2"));
    QVERIFY(form8->Panel1->isAncestorOf(form8->Bevel1));
    QVERIFY(form8->Panel1->isAncestorOf(form8->Bevel2));
    QCOMPARE(form8->Label1->text(), QString("Antal kast (10..2000):"));
    QCOMPARE(form8->Edit1->maxLength(), 4);
    QVERIFY(!form8->Memo1->isReadOnly());
    QCOMPARE(form8->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(form8->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  }

  void fitsSmallScreenWithNothingCut() {
    Show();
    QVERIFY(form8->minimumSizeHint().width() <= 800);
    QVERIFY(form8->width() <= 800 && form8->height() <= 600);
    QCOMPARE(form8->Label1->width() >= form8->Label1->sizeHint().width(), true);
    QVERIFY(form8->Edit1->width() >= QFontMetrics(form8->Edit1->font()).horizontalAdvance("2000"));
  }

  void countFieldTakesFourDigits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::newRow("a fifth digit") << "12345"
                                   << "1234";
    QTest::newRow("letters, blanks and signs") << "1a -2+b"
                                               << "12";
  }
  void countFieldTakesFourDigits() {
    QFETCH(QString, typed);
    QFETCH(QString, field);
    Show();
    Retype(form8->Edit1, typed);
    QCOMPARE(form8->Edit1->text(), field);
    QTest::keyClick(form8->Edit1, Qt::Key_Backspace);
    QCOMPARE(form8->Edit1->text(), field.chopped(1));
  }

  void countIsValidated_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("simThrowCount");
    const QString notANumber = "Ups|Skriv et antal kast";
    const QString outOfRange = "Ups|Antal kast i [10..2000]";
    QTest::newRow("empty, button") << "" << true << notANumber << 0;
    QTest::newRow("empty, Enter does nothing") << "" << false << "" << 777;
    QTest::newRow("9, button") << "9" << true << outOfRange << 9;
    QTest::newRow("2001, Enter") << "2001" << false << outOfRange << 2001;
    QTest::newRow("0000, Enter") << "0000" << false << outOfRange << 0;
    QTest::newRow("10, Enter") << "10" << false << "" << 10;
    QTest::newRow("2000, button") << "2000" << true << "" << 2000;
    QTest::newRow("0100, Enter") << "0100" << false << "" << 100;
  }
  void countIsValidated() {
    QFETCH(QString, count);
    QFETCH(bool, byButton);
    QFETCH(QString, message);
    QFETCH(int, simThrowCount);
    Show();
    program->state.SimThrowCount = 777;
    Retype(form8->Edit1, count);
    form8->Memo1->setFocus();  // the message for a text that is no number brings the focus back
    const QStringList messages = MessagesDuring([&] {
      if (byButton) {
        QTest::mouseClick(form8->SpeedButton4, Qt::LeftButton);
      } else {
        QTest::keyClick(form8->Edit1, Qt::Key_Return);
      }
    });
    QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(program->state.SimThrowCount, simThrowCount);
    QCOMPARE(form8->Edit1->text(), count);
    const bool ran = message.isEmpty() && simThrowCount != 777;
    const QStringList lines = MemoLines(form8->Memo1);
    QCOMPARE(lines.size(), ran ? 6 : 0);
    if (ran) QCOMPARE(lines[1], " Antal kast: " + count);
    QCOMPARE(program->state.RandomState, StateAfter(ran ? 2 * simThrowCount : 0));
    if (message.endsWith("Skriv et antal kast")) QCOMPARE(form8->focusWidget(), form8->Edit1);
  }

  void runsStackUpAndEachShowingStartsClean() {
    Show();
    QCOMPARE(form8->focusWidget(), form8->Edit1);
    Run("100");
    QCOMPARE(MemoLines(form8->Memo1), WorkedExample);
    Run("10");
    const QStringList lines = MemoLines(form8->Memo1);
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.mid(0, 6), WorkedExample);
    QCOMPARE(lines[7], QString(" Antal kast: 10"));
    QCOMPARE(program->state.EventCount, 10);

    form8->hide();
    form8->Memo1->setFocus();
    Show();
    QVERIFY(form8->Memo1->toPlainText().isEmpty());
    QCOMPARE(form8->Edit1->text(), QString("10"));
    QCOMPARE(form8->focusWidget(), form8->Edit1);
    QTest::mouseClick(form8->SpeedButton4, Qt::LeftButton);
    QCOMPARE(MemoLines(form8->Memo1).size(), 6);
    QCOMPARE(program->state.RandomState, StateAfter(2 * 120));  // the generator ran on
  }

  void memoTakesNotesAndOutputTakesTheMemo() {
    Show();
    Run("100");
    form8->Memo1->moveCursor(QTextCursor::End);
    QTest::keyClick(form8->Memo1, Qt::Key_Return);
    QTest::keyClicks(form8->Memo1, "Klasse 3b");
    Run("10");
    const QStringList lines = MemoLines(form8->Memo1);
    QCOMPARE(lines[6], QString("Klasse 3b"));
    QCOMPARE(lines[8], QString(" Antal kast: 10"));

    QTest::mouseClick(form8->SpeedButton3, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), lines.join('\n') + '\n');
    QCOMPARE(program->state.ResultLines.size(), static_cast<size_t>(lines.size()));

    program->state.ResultLines.clear();
    WhenModal("PrintDialog1", [](QWidget* d) { static_cast<QPrintDialog*>(d)->reject(); });
    QTest::mouseClick(form8->SpeedButton1, Qt::LeftButton);
    QCOMPARE(program->state.PrintLines.size(), static_cast<size_t>(lines.size()));
    QCOMPARE(QString::fromStdString(program->state.PrintLines[6]), QString("Klasse 3b"));

    QTest::mouseClick(form8->SpeedButton5, Qt::LeftButton);
    QVERIFY(!form8->isVisible());
  }

  // From the result window's button, after a report made through the event dialog.
  void endToEndFromTheResultWindow_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one event") << 1 << WorkedExample;
    // Two dice, A: sum 7, B: max 6, counted over the first 100 throws after start.
    AppState pips;
    int a = 0, b = 0, ab = 0;
    for (int i = 0; i < 100; ++i) {
      const int d1 = DrawPip(pips);
      const int d2 = DrawPip(pips);
      a += d1 + d2 == 7;
      b += d1 == 6 || d2 == 6;
      ab += d1 + d2 == 7 && (d1 == 6 || d2 == 6);
    }
    QTest::newRow("two events") << 2
                                << QStringList{" ",
                                               " Antal kast: 100",
                                               " ",
                                               QString(" Antal forekomster af A: %1").arg(a),
                                               AnyInterval,
                                               " ",
                                               QString(" Antal forekomster af B: %1").arg(b),
                                               AnyInterval,
                                               " ",
                                               QString(" Antal forekomster af A*B: %1").arg(ab),
                                               AnyInterval,
                                               " "};
  }
  void endToEndFromTheResultWindow() {
    QFETCH(int, mode);
    QFETCH(QStringList, expected);
    program = StartedProgram();
    form8 = program->Form8();
    TForm2* form2 = program->Form2();
    if (mode == 1) {
      WhenModal("Form3", [](QWidget* w) {
        auto* d = static_cast<TForm3*>(w);
        Retype(d->Edit2, "2");
        Retype(d->Edit7, "3");
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
      });
      Action(*program, "nhndelse1")->trigger();
    } else {
      WhenModal("Form5", [](QWidget* w) {
        auto* d = static_cast<TForm5*>(w);
        Retype(d->Edit2, "2");
        Retype(d->Edit3, "7");
        Retype(d->Edit13, "6");
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
      });
      Action(*program, "ohndelser1")->trigger();
    }
    const QString report = form2->Memo1->toPlainText();
    const AppState before = program->state;
    QVERIFY(form2->SpeedButton8->isEnabled());

    QStringList lines;
    WhenModal("Form8", [&lines](QWidget* w) {
      auto* f = static_cast<TForm8*>(w);
      QTest::keyClicks(f->Edit1, "100");
      QTest::keyClick(f->Edit1, Qt::Key_Return);
      lines = MemoLines(f->Memo1);
      QTest::mouseClick(f->SpeedButton5, Qt::LeftButton);
    });
    QTest::mouseClick(form2->SpeedButton8, Qt::LeftButton);
    QVERIFY(!form8->isVisible());

    QCOMPARE(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (expected[i] == AnyInterval) {
        QVERIFY2(lines[i].startsWith(" 90%-konfidensinterval: "), qPrintable(lines[i]));
      } else {
        QCOMPARE(lines[i], expected[i]);
      }
    }
    QCOMPARE(form2->Memo1->toPlainText(), report);
    QCOMPARE(program->state.EventCount, before.EventCount);
    QCOMPARE(program->state.Probability, before.Probability);
    QCOMPARE(program->state.DiceCount, before.DiceCount);
  }

  void newControlsAsBuilt() {
    QCOMPARE(form8->SpeedSlider->value(), TForm8::AtOnce);
    QCOMPARE(form8->SpeedText->text(), QString("straks"));
    QCOMPARE(form8->SeedEdit->text(), QString());
    QCOMPARE(form8->SeedEdit->maxLength(), 10);
    QCOMPARE(form8->SeedLabel->text(), QString("Startværdi:"));
    QCOMPARE(form8->SpeedLabel->buddy(), form8->SpeedSlider);
    QVERIFY(!form8->PauseButton->isEnabled());
    QVERIFY(form8->Charts->isAncestorOf(form8->RunningChart));
    QVERIFY(form8->Charts->isAncestorOf(form8->Chart));
  }

  // At every speed the run ends in the block a run thrown at once writes, and meanwhile the report
  // counts the throws made, the dice show the last one and the chart follows the counts.
  void finalReportIsTheSameAtEverySpeed_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("speed");
    for (int mode : {1, 2}) {
      for (int speed = TForm8::SlowestSpeed; speed <= TForm8::AtOnce; ++speed) {
        QTest::addRow("%s, speed %d", mode == 1 ? "one event" : "two events", speed) << mode << speed;
      }
    }
  }
  void finalReportIsTheSameAtEverySpeed() {
    QFETCH(int, mode);
    QFETCH(int, speed);
    if (mode == 2) TwoEventsReported();
    AppState& s = program->state;
    s.RandomState = 99;
    AppState alone = s;
    QCOMPARE(ReadThrowCount(alone, "100"), ThrowCountCheck::Accepted);
    const SimulationRun expected = SimulationSteps(alone).Finish();
    Show();
    form8->SpeedSlider->setValue(speed);
    Run("100");
    if (speed != TForm8::AtOnce) {
      QVERIFY(form8->Playing());
      QVERIFY(form8->Memo1->isReadOnly());
      QVERIFY(form8->PauseButton->isEnabled());
      form8->PlayTimer().setInterval(0);
      // Held after the throw that reaches 30, whatever the throws a pass.
      const QMetaObject::Connection hold = connect(&form8->PlayTimer(), &QTimer::timeout, form8, [this] {
        if (form8->Playing() && !form8->Paused() && form8->Running().Runs.back().Counts[0].size() >= 30)
          form8->PauseButton->click();
      });
      QTRY_VERIFY(form8->Paused());
      disconnect(hold);
      // The block so far: the throws made, and the counts of those throws.
      const size_t made = form8->Running().Runs.back().Counts[0].size();
      const QStringList lines = MemoLines(form8->Memo1);
      QCOMPARE(lines[1], QString(" Antal kast: %1 af 100").arg(made));
      QCOMPARE(lines[3].section(':', 1).trimmed().toInt(), expected.Running[0][made - 1]);
      QCOMPARE(form8->Dice->Shown(), std::vector<int>({s.Throw[1], s.Throw[2]}));
      form8->PauseButton->click();
      WaitForTheEnd();
    }
    QCOMPARE(MemoLines(form8->Memo1), Lines(SimulationBlock(expected, "100", s.CombinedEvent)));
    QVERIFY(!form8->Memo1->isReadOnly());
    QVERIFY(!form8->PauseButton->isEnabled());
    QCOMPARE(s.RandomState, alone.RandomState);
    QCOMPARE(s.CountAB, alone.CountAB);
    QCOMPARE(s.EventCount, alone.EventCount);
    QCOMPARE(form8->Running().Runs.back().Counts, expected.Running);
    QCOMPARE(form8->Dice->Shown(), std::vector<int>({s.Throw[1], s.Throw[2]}));
    Drawn(form8->RunningChart);
  }

  // Whatever ends a run that plays (the close box, a new run, a copy, "straks" on the slider), it
  // is finished at once: its block and counts are those of the whole run, and nothing is left
  // under way.
  void aRunThatPlaysIsFinishedCleanly_data() {
    QTest::addColumn<QString>("ending");
    for (const char* ending : {"close", "new run", "copy", "print", "straks"})
      QTest::newRow(ending) << ending;
  }
  void aRunThatPlaysIsFinishedCleanly() {
    QFETCH(QString, ending);
    Show();
    StartPlaying("100", TForm8::SlowestSpeed, 3);
    int draws = 200;
    if (ending == "close") {
      QTest::keyClick(form8, Qt::Key_Escape);
      QVERIFY(!form8->isVisible());
    } else if (ending == "new run") {
      form8->SpeedSlider->setValue(TForm8::AtOnce);
      form8->SpeedSlider->setValue(TForm8::SlowestSpeed);  // nothing plays meanwhile, no harm
      StartPlaying("100", TForm8::SlowestSpeed, 1);
      QCOMPARE(MemoLines(form8->Memo1).mid(0, 6), WorkedExample);
      form8->hide();
      draws = 400;
    } else if (ending == "copy") {
      QTest::keyClick(form8->Edit1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
      QCOMPARE(QGuiApplication::clipboard()->text(), WorkedExample.join('\n') + '\n');
    } else if (ending == "print") {
      WhenModal("PrintDialog1", [](QWidget* d) { static_cast<QPrintDialog*>(d)->reject(); });
      QTest::mouseClick(form8->SpeedButton1, Qt::LeftButton);
      QCOMPARE(program->state.PrintLines.size(), static_cast<size_t>(WorkedExample.size()));
    } else {
      form8->SpeedSlider->setValue(TForm8::AtOnce);
    }
    QVERIFY(!form8->Playing());
    QVERIFY(!form8->PlayTimer().isActive());
    QVERIFY(!CommandUnderWay());
    QCOMPARE(MemoLines(form8->Memo1).mid(0, 6), WorkedExample);
    QCOMPARE(program->state.RandomState, StateAfter(draws));
    QCOMPARE(program->state.EventCount, 10);
    QVERIFY(!form8->Memo1->isReadOnly());
    // Shown again, the window starts clean and throws at the chosen speed.
    if (!form8->isVisible()) {
      Show();
      QVERIFY(form8->Memo1->toPlainText().isEmpty());
      QVERIFY(form8->Running().Runs.empty());
    }
  }

  void pauseHoldsTheRunAndContinueGoesOn() {
    Show();
    StartPlaying("100", TForm8::SlowestSpeed, 2);
    QTest::mouseClick(form8->PauseButton, Qt::LeftButton);
    QVERIFY(form8->Paused());
    QCOMPARE(form8->PauseButton->text(), QString("Fortsæt"));
    QCOMPARE(form8->PauseButton->accessibleName(), QString("Fortsæt"));
    const size_t made = form8->Running().Runs.back().Counts[0].size();
    const uint32_t state = program->state.RandomState;
    QTest::qWait(30);
    QCOMPARE(form8->Running().Runs.back().Counts[0].size(), made);
    QCOMPARE(program->state.RandomState, state);
    form8->PauseButton->setFocus();
    QTest::keyClick(form8->PauseButton, Qt::Key_Space);
    QVERIFY(!form8->Paused());
    QCOMPARE(form8->PauseButton->text(), QString("Pause"));
    WaitForTheEnd();
    QCOMPARE(MemoLines(form8->Memo1), WorkedExample);
  }

  // A start value sets the generator before every run, so a pupil's number gives the same run each
  // time; 0 is where the program starts. No start value lets the generator run on.
  void startValueGivesEachPupilTheirOwnRun_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("sameRuns");
    QTest::addColumn<uint32_t>("from");
    QTest::newRow("none") << "" << false << 0u;
    QTest::newRow("0, the program's start") << "0" << true << 0u;
    QTest::newRow("a pupil's number") << "12345" << true << 12345u;
    QTest::newRow("the largest") << "4294967295" << true << 4294967295u;
  }
  void startValueGivesEachPupilTheirOwnRun() {
    QFETCH(QString, start);
    QFETCH(bool, sameRuns);
    QFETCH(uint32_t, from);
    Show();
    program->state.RandomState = 777;
    QTest::keyClicks(form8->SeedEdit, start);
    Run("100");
    Run("100");
    const QStringList lines = MemoLines(form8->Memo1);
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.mid(0, 6) == lines.mid(6, 6), sameRuns);
    if (start == "0") QCOMPARE(lines.mid(0, 6), WorkedExample);
    AppState pips;
    pips.RandomState = sameRuns ? from : 777;
    for (int i = 0; i < (sameRuns ? 200 : 400); ++i) DrawPip(pips);
    QCOMPARE(program->state.RandomState, pips.RandomState);
  }

  void badStartValueIsRefused() {
    Show();
    QTest::keyClicks(form8->SeedEdit, "12a-3 4");
    QCOMPARE(form8->SeedEdit->text(), QString("1234"));
    Retype(form8->SeedEdit, "4294967296");
    program->state.RandomState = 5;
    Retype(form8->Edit1, "100");
    const QStringList messages = MessagesDuring([this] { QTest::keyClick(form8->SeedEdit, Qt::Key_Return); });
    QCOMPARE(messages, QStringList{"Ups|Startværdien skal være et helt tal fra 0 til 4294967295"});
    QCOMPARE(form8->focusWidget(), form8->SeedEdit);
    QVERIFY(form8->Memo1->toPlainText().isEmpty());
    QCOMPARE(program->state.RandomState, 5u);
    // The count is judged first, with its own message.
    Retype(form8->Edit1, "9");
    QCOMPARE(MessagesDuring([this] { QTest::mouseClick(form8->SpeedButton4, Qt::LeftButton); }),
             QStringList{"Ups|Antal kast i [10..2000]"});
  }

  // Pasted text is taken whole or not at all. A start value that fits the field is judged as a
  // typed one when the run starts; one longer than the field holds is refused whole at once with
  // the start value's message and nothing is thrown, never cut to fit and used. The count field
  // refuses a paste it cannot hold whole too.
  void pastedValueIsTakenWholeOrRefused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");  // typed first, the cursor left at its end
    QTest::addColumn<bool>("selected");   // the whole text selected before the paste
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("byMenu");  // the paste of the context menu, else Ctrl+V
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("message");  // at the paste, else at the run
    QTest::addColumn<bool>("runs");        // Enter then starts a run
    const QString refused = "Ups|Startværdien skal være et helt tal fra 0 til 4294967295";
    QTest::newRow("11 digits") << "SeedEdit"
                               << "" << false << "42949672950" << false << "" << refused << false;
    QTest::newRow("20 digits, by the menu")
        << "SeedEdit"
        << "" << false << "18446744073709551616" << true << "" << refused << false;
    QTest::newRow("too long with the digits there")
        << "SeedEdit"
        << "123456" << false << "78901" << false << "123456" << refused << false;
    QTest::newRow("10 digits, too large: refused at the run")
        << "SeedEdit"
        << "" << false << "4294967296" << false << "4294967296" << QString() << false;
    QTest::newRow("over the selection, the largest")
        << "SeedEdit"
        << "123456" << true << "4294967295" << true << "4294967295" << QString() << true;
    QTest::newRow("count, not cut to 2000") << "Edit1"
                                            << "" << false << "20000" << false << "" << QString() << false;
  }
  void pastedValueIsTakenWholeOrRefused() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(bool, selected);
    QFETCH(QString, pasted);
    QFETCH(bool, byMenu);
    QFETCH(QString, after);
    QFETCH(QString, message);
    QFETCH(bool, runs);
    Show();
    program->state.RandomState = 5;
    FilteredLineEdit* edit = field == "SeedEdit" ? form8->SeedEdit : form8->Edit1;
    if (edit == form8->SeedEdit) Retype(form8->Edit1, "100");
    edit->setFocus();
    Retype(edit, before);
    if (selected) edit->selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    const QStringList messages = MessagesDuring([&] {
      if (byMenu) {
        edit->paste();
      } else {
        // Ctrl+V as the desktop sends it: its text is the control character, not a "v".
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
        QApplication::sendEvent(edit, &press);
      }
      QCoreApplication::processEvents();  // a message comes once the paste is over
    });
    QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList(message));
    QCOMPARE(edit->text(), after);
    QCOMPARE(form8->focusWidget(), edit);
    QVERIFY(form8->Memo1->toPlainText().isEmpty());
    QCOMPARE(program->state.RandomState, 5u);
    if (edit != form8->SeedEdit || !message.isEmpty()) return;
    // Enter judges the value as a typed one.
    const QStringList atRun = MessagesDuring([this] { QTest::keyClick(form8->SeedEdit, Qt::Key_Return); });
    QCOMPARE(atRun.isEmpty(), runs);
    QCOMPARE(form8->Memo1->toPlainText().isEmpty(), !runs);
  }

  // The running chart draws the run's frequency after each throw over the exact probability and
  // its band; a second run leaves the first as a faint line under it.
  void runningChartShowsTheRunAgainstTheBand() {
    LowerDieThreeReported(program->state);  // the report's own count: the exact probability is known
    Show();
    Run("100");
    Drawn(form8->RunningChart);
    QChart* chart = form8->RunningChart->chart();
    const auto series = [chart](const QString& name) {
      for (QAbstractSeries* s : chart->series()) {
        if (s->objectName() == name) return s;
      }
      return static_cast<QAbstractSeries*>(nullptr);
    };
    auto* latest = qobject_cast<QLineSeries*>(series("run 0 0"));
    QVERIFY(latest && latest->isVisible());
    QCOMPARE(latest->name(), QString("Hændelsen (P = 0.194)"));
    QCOMPARE(latest->points().back(), QPointF(100, 0.17));
    QCOMPARE(latest->points().front(), QPointF(1, 0.0));  // the first throw, (1, 1), has no 3
    auto* exact = qobject_cast<QLineSeries*>(series("exact 0"));
    QVERIFY(exact && exact->isVisible());
    QCOMPARE(exact->points().front().y(), 7.0 / 36);
    // The band is drawn once its values are worked out, in passes of its own.
    QTRY_VERIFY(form8->Running().Events[0].Band.size() == 91);
    Drawn(form8->RunningChart);
    QTRY_VERIFY(qobject_cast<QAreaSeries*>(series("band 0")) &&
                qobject_cast<QAreaSeries*>(series("band 0"))->upperSeries()->points().back().x() == 100);
    QVERIFY(series("band 0")->isVisible());
    QCOMPARE(form8->RunningChart->accessibleName(), QString("Diagram: Relativ hyppighed kast for kast"));

    Run("10");
    QTRY_VERIFY(series("run 0 1") && series("run 0 1")->isVisible() &&
                qobject_cast<QLineSeries*>(series("run 0 1"))->count() == 10);
    QCOMPARE(series("run 0 0")->name(), QString("Kørsel 1, Hændelsen"));
  }

  // Shown again, a first run of as many throws draws its own throws, not the line the earlier
  // showing's first run left on the chart.
  void aNewShowingDrawsItsOwnFirstRun() {
    LowerDieThreeReported(program->state);
    const auto firstRunLine = [this] {
      for (QAbstractSeries* s : form8->RunningChart->chart()->series()) {
        if (s->objectName() == "run 0 0") return qobject_cast<QLineSeries*>(s)->points();
      }
      return QList<QPointF>();
    };
    Show();
    Run("100");
    Drawn(form8->RunningChart);
    const QList<QPointF> earlier = firstRunLine();
    QVERIFY(!earlier.isEmpty());
    form8->close();
    Show();
    Retype(form8->SeedEdit, "12345");  // other throws
    Run("100");
    Drawn(form8->RunningChart);
    QVERIFY(!firstRunLine().isEmpty());
    QVERIFY(firstRunLine() != earlier);
  }
};

ZERBO_TEST_MAIN(SimulationWindowTest)
#include "SimulationWindowTest.moc"

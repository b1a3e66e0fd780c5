// The outcome window: opened from the result window after a one-event and a two-event report and
// from the distribution window for a row, with the report's totals, the drawing of A and B, the
// dice pictures, its size, and the shared state left exactly as it was.
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>

#include "engine/Distribution.h"
#include "output/TableOutput.h"
#include "reports/OutcomeReport.h"
#include "result/Unit2.h"
#include "tests/TestEvents.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/gui/WindowTestMain.h"
#include "tools/OutcomeWindow.h"
#include "tools/Unit9.h"
#include "widgets/FilteredLineEdit.h"

namespace {

// Runs inside on the outcome window when it comes up; inside closes it.
void WhenOutcomes(std::function<void(OutcomeWindow*)> inside) {
  WhenModal(QStringLiteral("OutcomeWindow"), [inside](QWidget* window) {
    auto* outcomes = static_cast<OutcomeWindow*>(window);
    QVERIFY(QTest::qWaitForWindowActive(outcomes));
    inside(outcomes);
    outcomes->close();
  });
}

QString LastLine(const QPlainTextEdit* memo) { return MemoLines(memo).last(); }

}  // namespace

class OutcomeWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;

  // A one-event report of three dice, pip sum 10, as the result window makes it.
  void ReportSumTen() {
    AppState& s = program->state;
    s.EventMode = EventModes::OneEvent;
    s.DiceCount = 3;
    s.WorkingEvent = EventOf({.sum = "10"});
    program->Form2()->show();
    program->Form2()->MakeOneEventReport();
  }

  // A two-event report of two dice, A: pip sum 7, B: max 6.
  void ReportSumSevenAndMaxSix() {
    AppState& s = program->state;
    s.EventMode = EventModes::TwoEvents;
    s.DiceCount = 2;
    s.EventA = EventOf({.sum = "7"});
    s.EventB = EventOf({.max = "6"});
    program->Form2()->show();
    program->Form2()->MakeTwoEventReport();
  }

  QAction* OutcomeCommand() const { return program->Form2()->OutcomeButton->defaultAction(); }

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

  // "Vis udfald" waits for a report, and goes grey again when a dialog is cancelled.
  void commandFollowsTheReport() {
    QVERIFY(!OutcomeCommand()->isEnabled());
    ReportSumTen();
    QVERIFY(OutcomeCommand()->isEnabled());
    WhenModal(QStringLiteral("Form3"),
              [](QWidget* dialog) { Find<QPushButton>(dialog, "BitBtn2")->click(); });
    program->Form2()->SpeedButton4Click();
    QVERIFY(program->state.CancelFlag);
    QVERIFY(!OutcomeCommand()->isEnabled());
  }

  // Three dice, sum 10: six combinations, 27 throws, the report's fraction, and not one field of
  // the shared state changed by looking.
  void oneEventShowsTheReportsCount() {
    ReportSumTen();
    const AppState before = program->state;
    QStringList lines;
    bool dicePictures = false;
    QString tableEnd;
    WhenOutcomes([&](OutcomeWindow* w) {
      lines = MemoLines(w->OutcomeMemo);
      QCOMPARE(w->windowTitle(), QStringLiteral("  Udfald"));
      QVERIFY(w->OutcomeMemo->isReadOnly());
      QVERIFY(QFontInfo(w->OutcomeMemo->font()).fixedPitch());
      QVERIFY(!w->Venn->isVisible());
      QVERIFY(!w->NeitherBox->isVisible());
      QCOMPARE(w->focusWidget(), w->OutcomeMemo);
      // The dice pictures stand in for the report, one drawn row per combination.
      QTest::keyClick(w->DiceBox, Qt::Key_T, Qt::AltModifier);
      QTRY_VERIFY(w->DiceBox->isChecked());  // a mnemonic clicks as the mouse does, a moment later
      QVERIFY(w->DicePictures->isVisible() && !w->OutcomeMemo->isVisible());
      const QVariant image =
          w->DicePictures->document()->resource(QTextDocument::ImageResource, QUrl("dice:2 4 4"));
      dicePictures = image.isValid() && !image.value<QImage>().isNull() &&
                     w->DicePictures->toPlainText().contains(QStringLiteral("2 4 4"));
      w->DiceBox->setChecked(false);
      QVERIFY(w->OutcomeMemo->isVisible());
      // The list as a table, its last row the total over the outcomes.
      w->findChild<QAction*>(QStringLiteral("TableCopyAction"))->trigger();
      tableEnd = QGuiApplication::clipboard()->text().trimmed().split('\n').last();
    });
    OutcomeCommand()->trigger();
    QCOMPARE(tableEnd, QStringLiteral("I alt\t27\t216\t0") + DecimalPointOf() + QStringLiteral("125"));
    QVERIFY(program->state == before);
    QVERIFY(dicePictures);
    QVERIFY(lines.contains(QStringLiteral(" Øjentalsum: 10")));
    QVERIFY(lines.contains(QStringLiteral(" Øjentalsum 10: 6 kombinationer, 27 ordnede udfald")));
    QCOMPARE(lines.last(), QStringLiteral(" I alt: 27/216= 1/8  ( 0.125 )"));
    QVERIFY(MemoLines(program->Form2()->Memo1)
                .contains(QStringLiteral("      Sandsynlighed: 27/216= 1/8  ( 0.125 )")));
  }

  // Two events: the parts add up to the report's lines, the drawing shows the four counts, and the
  // fourth group comes when asked.
  void twoEventsShowWhereTheLinesComeFrom() {
    ReportSumSevenAndMaxSix();
    const AppState before = program->state;
    QStringList lines;
    QStringList withNeither;
    QString venn;
    WhenOutcomes([&](OutcomeWindow* w) {
      lines = MemoLines(w->OutcomeMemo);
      QVERIFY(w->Venn->isVisible());
      QVERIFY(w->NeitherBox->isVisible());
      venn = w->Venn->accessibleDescription();
      w->NeitherBox->click();
      withNeither = MemoLines(w->OutcomeMemo);
      w->NeitherBox->click();
    });
    OutcomeCommand()->trigger();
    QVERIFY(program->state == before);
    const AppState& s = program->state;
    for (const std::string* line : {&s.UnionLine, &s.OnlyALine, &s.OnlyBLine, &s.CondABLine, &s.CondBALine}) {
      const QString start = QString::fromStdString(*line);
      QVERIFY2(
          std::any_of(lines.begin(), lines.end(), [&start](const QString& l) { return l.startsWith(start); }),
          qPrintable(start));
    }
    QVERIFY(lines.contains(QStringLiteral(" A og B: 1 kombination, 2 ordnede udfald")));
    QCOMPARE(lines.last(), QStringLiteral(" I alt, A eller B: 15/36= 5/12  ( 0.417 )"));
    QVERIFY(withNeither.contains(QStringLiteral(" Hverken A eller B: 13 kombinationer, 21 ordnede udfald")));
    QCOMPARE(withNeither.last(), QStringLiteral(" I alt: 36/36 = 1"));
    QCOMPARE(venn, QStringLiteral("A men ikke B: 4, A og B: 2, B men ikke A: 9, hverken A eller B: 21"));
  }

  // The key of the command opens the window from the result window, and the report it lists is
  // the one shown even after a distribution has changed the dice count.
  void keyOpensTheReportsOutcomes() {
    ReportSumTen();
    program->state.DiceCount = 6;  // a distribution of six dice since the report
    program->state.OutcomeCount = 46656;
    QString last;
    WhenOutcomes([&last](OutcomeWindow* w) { last = LastLine(w->OutcomeMemo); });
    program->Form1()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(program->Form1()));
    QTest::keyClick(program->Form1(), Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(last, QStringLiteral(" I alt: 27/216= 1/8  ( 0.125 )"));
  }

  // Six dice, pip sum 21: the row the cursor is on, by the command and by a double click.
  void distributionRowOutcomes() {
    AppState& s = program->state;
    s.DistributionKind = SumDistribution;
    s.DistributionTitle = "Øjentalsum-fordeling";
    TForm9* form9 = program->Form9();
    form9->show();
    QVERIFY(QTest::qWaitForWindowActive(form9));
    QVERIFY(!form9->OutcomeButton->defaultAction()->isEnabled());
    QTest::keyClicks(form9->Edit1, "6");
    QTest::keyClick(form9->Edit1, Qt::Key_Return);
    QVERIFY(!form9->OutcomeButton->defaultAction()->isEnabled());  // the cursor is above the rows
    const int rowOf21 = 5 + (21 - 6);
    QVERIFY(form9->Memo1->document()->findBlockByNumber(rowOf21).text().startsWith(QStringLiteral("  21")));
    form9->Memo1->setTextCursor(QTextCursor(form9->Memo1->document()->findBlockByNumber(rowOf21)));
    QVERIFY(form9->OutcomeButton->defaultAction()->isEnabled());
    const AppState before = s;
    QStringList lines;
    WhenOutcomes([&lines](OutcomeWindow* w) { lines = MemoLines(w->OutcomeMemo); });
    form9->OutcomeButton->defaultAction()->trigger();
    QVERIFY(s == before);
    QVERIFY(lines.contains(QStringLiteral(" Øjentalsum 21: 32 kombinationer, 4332 ordnede udfald")));
    QCOMPARE(lines.last(), QString::fromStdString(OutcomeTotalLine(" I alt:", 4332, 46656)));

    // A double click on the row of 6 (every die on 1).
    form9->Memo1->verticalScrollBar()->setValue(0);
    const QRect row = form9->Memo1->cursorRect(QTextCursor(form9->Memo1->document()->findBlockByNumber(5)));
    WhenOutcomes([&lines](OutcomeWindow* w) { lines = MemoLines(w->OutcomeMemo); });
    QTest::mouseDClick(form9->Memo1->viewport(), Qt::LeftButton, {}, row.center() + QPoint(8, 0));
    QCOMPARE(lines.last(), QString::fromStdString(OutcomeTotalLine(" I alt:", 1, 46656)));
    form9->close();
  }

  // The window fits a screen of 800 x 600 with its toolbar and boxes whole.
  void fitsSmallScreen() {
    ReportSumSevenAndMaxSix();
    OutcomeWindow* w = program->Outcomes();
    OutcomeRequest request;
    request.source = OutcomeSource::TwoEvents;
    request.dice = 6;
    request.event = MakeEvent({.sum = "21"});
    request.eventB = MakeEvent({.pattern = "aa"});
    w->Load(request);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(w->minimumSizeHint().width() <= 800 && w->minimumSizeHint().height() <= 600);
    QVERIFY(w->width() <= 800 && w->height() <= 600);
    QVERIFY(w->NeitherBox->width() >= w->NeitherBox->sizeHint().width());
    QVERIFY(w->DiceBox->width() >= w->DiceBox->sizeHint().width());
    QVERIFY(w->OutcomeMemo->width() >= 300);
    w->close();
  }
  // With the dice pictures, the column heads stand over their columns: their text begins where a
  // row's does, after a row's room of dice; the explanation wraps to the window, in the report and
  // in the pictures, so neither needs a scroll bar across at the window's opening width.
  void headsOverTheirColumnsAndTheExplanationWrapped() {
    ReportSumSevenAndMaxSix();
    OutcomeWindow* w = program->Outcomes();
    OutcomeRequest request;
    request.source = OutcomeSource::TwoEvents;
    request.dice = 6;
    request.event = MakeEvent({.pattern = "aabb0/ab-66", .sum = "15..25"});
    request.eventB = MakeEvent({.pattern = "6-5", .sum = "15..25"});
    w->NeitherBox->setChecked(true);
    w->Load(request);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTRY_COMPARE(w->OutcomeMemo->horizontalScrollBar()->maximum(), 0);
    w->DiceBox->setChecked(true);
    QTRY_VERIFY(!w->PicturesPending());
    QTextDocument* pictures = w->DicePictures->document();
    QTextBlock heads;
    QTextBlock row;
    for (QTextBlock block = pictures->begin(); block.isValid(); block = block.next()) {
      if (block.text().endsWith(QString::fromUtf8(OutcomeColumnHeads).trimmed())) heads = block;
      if (!row.isValid() && heads.isValid() && block.text().contains(QStringLiteral("   1 1 "))) row = block;
    }
    QVERIFY(heads.isValid() && row.isValid());
    w->DicePictures->document()->documentLayout()->blockBoundingRect(row);  // laid out
    const auto textStart = [](const QTextBlock& block) { return block.layout()->lineAt(0).cursorToX(1); };
    QCOMPARE(textStart(heads), textStart(row));
    QVERIFY(textStart(row) > 6 * 18);  // after the six dice
    QTRY_COMPARE(w->DicePictures->horizontalScrollBar()->maximum(), 0);
    w->close();
  }
};

ZERBO_TEST_MAIN(OutcomeWindowTest)
#include "OutcomeWindowTest.moc"

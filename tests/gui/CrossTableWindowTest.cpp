// The cross table window and the window of 1 to 6 dice: opened from the result window by their
// commands and keys only while a report of their kind is shown, with the report's counts even after
// the shared state changed, the tree and its words, the table for spreadsheets, the answer told,
// their size, and the shared state left as it was; and the simulation's cross table of the throws.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>

#include "engine/CrossTable.h"
#include "output/TableOutput.h"
#include "reports/CrossTableReport.h"
#include "result/Unit2.h"
#include "tests/TestEvents.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/gui/WindowTestMain.h"
#include "tools/CrossTableWindow.h"
#include "tools/DiceCountWindow.h"
#include "tools/Unit8.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/Zoom.h"

namespace {

// Runs inside on the window named name when it comes up; then closes it.
template <typename Window>
void WhenShown(const char* name, std::function<void(Window*)> inside) {
  WhenModal(QString::fromLatin1(name), [inside](QWidget* window) {
    auto* w = static_cast<Window*>(window);
    QVERIFY(QTest::qWaitForWindowActive(w));
    inside(w);
    w->close();
  });
}

}  // namespace

class CrossTableWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;

  void ReportTwo(int dice, const EventTexts& a, const EventTexts& b) {
    AppState& s = program->state;
    s.EventMode = EventModes::TwoEvents;
    s.DiceCount = dice;
    s.EventA = EventOf(a);
    s.EventB = EventOf(b);
    program->Form2()->show();
    program->Form2()->MakeTwoEventReport();
  }

  void ReportOne(int dice, const EventTexts& e) {
    AppState& s = program->state;
    s.EventMode = EventModes::OneEvent;
    s.DiceCount = dice;
    s.WorkingEvent = EventOf(e);
    program->Form2()->show();
    program->Form2()->MakeOneEventReport();
  }

  QAction* CrossCommand() const { return program->Form2()->CrossTableButton->defaultAction(); }
  QAction* DiceCommand() const { return program->Form2()->DiceCountButton->defaultAction(); }

  void PressInMainWindow(Qt::Key key) {
    program->Form1()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(program->Form1()));
    QTest::keyClick(program->Form1(), key, Qt::ControlModifier | Qt::ShiftModifier);
  }

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() {
    ModalMissed() = false;
    program = StartedProgram();
  }
  void cleanup() {
    Zoom::Shared().Reset();
    DisarmModalHandlers();
    program->Form8()->hide();
    QVERIFY(!ModalMissed());
    program.reset();
  }

  // Each command waits for a report of its kind, and goes grey again when a dialog is cancelled.
  void commandsFollowTheReport() {
    QVERIFY(!CrossCommand()->isEnabled());
    QVERIFY(!DiceCommand()->isEnabled());
    ReportTwo(2, {.sum = "7"}, {.max = "6"});
    QVERIFY(CrossCommand()->isEnabled());
    QVERIFY(!DiceCommand()->isEnabled());
    ReportOne(3, {.sum = "10"});
    QVERIFY(!CrossCommand()->isEnabled());
    QVERIFY(DiceCommand()->isEnabled());
    WhenModal(QStringLiteral("Form3"),
              [](QWidget* dialog) { Find<QPushButton>(dialog, "BitBtn2")->click(); });
    program->Form2()->SpeedButton4Click();
    QVERIFY(program->state.CancelFlag);
    QVERIFY(!CrossCommand()->isEnabled());
    QVERIFY(!DiceCommand()->isEnabled());
    // A report whose pattern cannot be read stands not, so neither command opens anything.
    WhenModal(QStringLiteral("MessageBox"), [](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
    ReportOne(2, {.pattern = "abc"});
    DisarmModalHandlers();
    QVERIFY(!DiceCommand()->isEnabled());
  }

  // The lesson by its key: the table, the tree and the answer of the report shown, a window that
  // changes nothing, and the table as cells for a spreadsheet.
  void theLessonByItsKey() {
    ReportTwo(2, {.sum = "7"}, {.max = "6"});
    const AppState before = program->state;
    QStringList lines;
    QString tree, announced, table;
    bool focused = false;
    WhenShown<CrossTableWindow>("CrossTableWindow", [&](CrossTableWindow* w) {
      QCOMPARE(w->windowTitle(), QStringLiteral("  Krydstabel"));
      QVERIFY(w->CrossMemo->isReadOnly());
      QVERIFY(QFontInfo(w->CrossMemo->font()).fixedPitch());
      QVERIFY(w->Tree->isVisible());
      focused = w->focusWidget() == w->CrossMemo;
      lines = MemoLines(w->CrossMemo);
      tree = w->Tree->accessibleDescription();
      QTRY_VERIFY(!Told(w).isEmpty());
      announced = Told(w);
      w->findChild<QAction*>(QStringLiteral("TableCopyAction"))->trigger();
      table = QGuiApplication::clipboard()->text();
    });
    PressInMainWindow(Qt::Key_K);
    QVERIFY(focused);
    QVERIFY(program->state == before);
    QVERIFY(lines.contains(QStringLiteral(" A                  2           4           6")));
    QVERIFY(lines.contains(QStringLiteral(" ikke A             9          21          30")));
    QVERIFY(lines.contains(QStringLiteral(" A og B er afhængige")));
    QCOMPARE(lines.last(), QStringLiteral("       ikke A og ikke B: 21"));
    QCOMPARE(tree,
             QStringLiteral("Alle udfald: 36, A: 6, A og B: 2, A og ikke B: 4, ikke A: 30, ikke A og B: 9, "
                            "ikke A og ikke B: 21"));
    QCOMPARE(announced, QStringLiteral("A og B er afhængige. P(A og B) = 2/36, P(A) · P(B) = 66/1296."));
    QVERIFY(table.contains(QStringLiteral("A\t2\t4\t6")));
    QVERIFY(table.contains(QStringLiteral("P(A) · P(B)\t66\t1296\t")));
  }

  // The window counts what the report was made of, whatever the shared state holds since.
  void theTableIsTheReportsAfterADistribution() {
    ReportTwo(2, {.width = "2"}, {.max = "5"});
    program->state.DiceCount = 6;  // a distribution of six dice since the report
    program->state.OutcomeCount = 46656;
    program->state.EventA = EventOf({.sum = "30"});
    CrossCounts counts;
    WhenShown<CrossTableWindow>("CrossTableWindow", [&counts](CrossTableWindow* w) { counts = w->Counts(); });
    CrossCommand()->trigger();
    QCOMPARE(counts.OutcomeCount, 36);
    QCOMPARE(counts.CountA, 8);
    QCOMPARE(counts.CountB, 9);
    QCOMPARE(counts.CountAB, 2);
    QVERIFY(Independent(counts));
  }

  // De Méré's question by its key, the report's row marked; a pattern's left-out counts said.
  void theDiceCountsByTheirKey() {
    ReportOne(4, {.pattern = "6"});
    const AppState before = program->state;
    QStringList lines;
    QString announced;
    WhenShown<DiceCountWindow>("DiceCountWindow", [&](DiceCountWindow* w) {
      QCOMPARE(w->windowTitle(), QStringLiteral("  1 til 6 terninger"));
      QCOMPARE(w->focusWidget(), w->DiceMemo);
      lines = MemoLines(w->DiceMemo);
      QTRY_VERIFY(!Told(w).isEmpty());
      announced = Told(w);
    });
    PressInMainWindow(Qt::Key_E);
    QVERIFY(program->state == before);
    QVERIFY(lines.contains(
        QStringLiteral("         4        671           1296   671/1296  ( 0.518 )   (rapporten)")));
    QCOMPARE(announced,
             QStringLiteral("Hændelsen for 1 til 6 terninger. Rapporten: 4 terninger. "
                            "Intet antal terninger er udeladt: kriterierne kan læses for dem alle."));

    ReportOne(3, {.pattern = "abc"});
    QString table;
    WhenShown<DiceCountWindow>("DiceCountWindow", [&](DiceCountWindow* w) {
      lines = MemoLines(w->DiceMemo);
      w->findChild<QAction*>(QStringLiteral("TableCopyAction"))->trigger();
      table = QGuiApplication::clipboard()->text();
    });
    DiceCommand()->trigger();
    QVERIFY(
        lines.contains(QStringLiteral("         1   udeladt: Udtrykket kan ikke fortolkes med 1 terninger")));
    QVERIFY(
        lines.contains(QStringLiteral(" Udeladt: 1 og 2 terninger. Mønsteret abc under Øjental kan ikke")));
    QVERIFY(table.contains(QStringLiteral("3\t120\t216\t0") + DecimalPointOf()));
  }

  // Both windows fit a screen of 800 x 600 with six dice, their toolbars whole.
  void fitsSmallScreen() {
    CrossTableWindow* cross = program->CrossTable();
    cross->Load({6, MakeEvent({.sum = "7.."}), MakeEvent({.sum = "..35"})});
    DiceCountWindow* dice = program->DiceCounts();
    dice->Load({6, MakeEvent({.pattern = "aabbcc"})});
    for (QWidget* w : {static_cast<QWidget*>(cross), static_cast<QWidget*>(dice)}) {
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w));
      QVERIFY2(w->minimumSizeHint().width() <= 800 && w->minimumSizeHint().height() <= 600,
               qPrintable(w->objectName()));
      QVERIFY(w->width() <= 800 && w->height() <= 600);
      auto* bevel = Find<QWidget>(w, "Bevel1");
      QVERIFY(bevel->width() >= bevel->sizeHint().width());
      w->hide();
    }
    QVERIFY(cross->Tree->width() > 0 && cross->Tree->height() > 0);
  }

  // The tree's words and the report's text grow and shrink with the zoom level, and come back.
  void theTreeFollowsTheZoom() {
    CrossTableWindow* w = program->CrossTable();
    w->Load({2, MakeEvent({.sum = "7"}), MakeEvent({.max = "6"})});
    const QSize tree = w->Tree->sizeHint();
    const int text = QFontInfo(w->CrossMemo->font()).pixelSize();
    Zoom::Shared().In();
    Zoom::Shared().In();
    QTRY_VERIFY(!Zoom::Shared().TurnsPending());  // every window takes the level in a turn of its own
    QVERIFY(w->Tree->sizeHint().width() > tree.width());
    QVERIFY(w->Tree->sizeHint().height() > tree.height());
    QVERIFY(QFontInfo(w->CrossMemo->font()).pixelSize() > text);
    Zoom::Shared().Reset();
    QTRY_VERIFY(!Zoom::Shared().TurnsPending());
    QCOMPARE(w->Tree->sizeHint(), tree);
  }

  // The simulation in two-event mode shows, when asked, the throws of this showing's runs in the
  // four cells and the counts expected; its report's lines stay as they were. With one event the
  // command is neither shown nor answers its key.
  void theSimulationsCrossTable() {
    ReportTwo(2, {.sum = "7"}, {.max = "6"});
    TForm8* form8 = program->Form8();
    form8->show();
    QVERIFY(QTest::qWaitForWindowActive(form8));
    QVERIFY(form8->CrossButton->isVisible());
    QVERIFY(!form8->CrossMemo->isVisible());
    Enter(form8->Edit1, "100");
    Enter(form8->Edit1, "50");
    const QStringList report = MemoLines(form8->Memo1);
    QTest::keyClick(form8->Edit1, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(form8->CrossButton->isChecked());
    QVERIFY(form8->CrossMemo->isVisible());
    const QStringList cross = MemoLines(form8->CrossMemo);
    QCOMPARE(cross.value(1), QStringLiteral(" 2 kørsler, 150 kast"));
    QVERIFY(cross.value(6).startsWith(QStringLiteral(" I alt ")));
    QVERIFY(cross.value(6).endsWith(QStringLiteral(" 150")));
    QCOMPARE(cross.last(), QStringLiteral(" I alt       45.8   104.2   150.0"));  // 150 · 11/36, 150 · 25/36
    QCOMPARE(MemoLines(form8->Memo1), report);
    // A's row total is the runs' counts of A in the report.
    int countA = 0;
    for (const QString& line : report.filter(QStringLiteral(" Antal forekomster af A: ")))
      countA += line.section(' ', -1).toInt();
    QVERIFY(countA > 0);
    QCOMPARE(cross.value(4).section(' ', -1).toInt(), countA);
    QVERIFY(cross.value(4).startsWith(QStringLiteral(" A ")));
    Enter(form8->Edit1, "10");
    QCOMPARE(MemoLines(form8->CrossMemo).value(1), QStringLiteral(" 3 kørsler, 160 kast"));
    form8->close();

    ReportOne(2, {.sum = "7"});
    form8->show();
    QVERIFY(QTest::qWaitForWindowActive(form8));
    QVERIFY(!form8->CrossButton->isVisible());
    QVERIFY(!form8->CrossMemo->isVisible());
    QTest::keyClick(form8->Edit1, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!form8->CrossMemo->isVisible());
    form8->close();
  }
};

ZERBO_TEST_MAIN(CrossTableWindowTest)
#include "CrossTableWindowTest.moc"

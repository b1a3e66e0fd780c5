// The charts beside the reports of the distribution, waiting-time and simulation windows: the
// "Diagram" button, charts drawn from the real results, reports, prints and copies that the charts
// leave as they were, and the picture copied and saved.
#include <QAreaSeries>
#include <QChart>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QScatterSeries>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "GuiTestSupport.h"
#include "LineLists.h"
#include "app/Startup.h"
#include "engine/Distribution.h"
#include "tests/TestEvents.h"
#include "tests/gui/WindowTestMain.h"
#include "tools/Statunit.h"
#include "tools/Unit7.h"
#include "tools/Unit8.h"
#include "tools/Unit9.h"
#include "widgets/ChartPanel.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/ReportCharts.h"

namespace {

// The names in the legend, once the legend has laid out its markers.
QStringList SeriesNames(const ChartPanel* chart) {
  // A drawing asked for is not carried out at once, so the helpers here call Drawn before they
  // read the series. The legend needs another round of events to place its markers.
  Drawn(chart);
  QCoreApplication::processEvents();
  QStringList names;
  // Names come in the order in which the series were added to the chart, and the tests compare
  // whole lists, so that order counts.
  for (QAbstractSeries* series : chart->chart()->series()) {
    for (const QLegendMarker* marker : chart->chart()->legend()->markers(series)) {
      if (marker->isVisible()) names << marker->label();
    }
  }
  return names;
}

// The tops of the bars drawn: the heights of the bar outline, one per bar.
QList<double> BarHeights(const ChartPanel* chart) {
  Drawn(chart);
  for (QAbstractSeries* series : chart->chart()->series()) {
    auto* area = qobject_cast<QAreaSeries*>(series);
    // Hidden series remain in the chart, so being there is not enough: the outline must be visible
    // and carry the name of the bars.
    if (!area || !area->isVisible() || area->name() != "Sandsynlighed") continue;  // not a marked stretch
    QList<double> heights;
    const QList<QPointF> outline = area->upperSeries()->points();
    // A bar takes four points of the outline, of which the second is its top left corner, and i +
    // 2 is its last point. Eleven bars are thus read at i = 1, 5 .. 41. The index is signed, so an
    // empty outline ends the loop at once.
    for (qsizetype i = 1; i + 2 < outline.size(); i += 4) heights << outline[i].y();
    return heights;
  }
  return {};
}

// The points of the event with the index shown, in the order of the runs.
QList<QPointF> ScatterPoints(const ChartPanel* chart, int index) {
  Drawn(chart);
  QList<QPointF> points;
  for (QAbstractSeries* series : chart->chart()->series()) {
    auto* scatter = qobject_cast<QScatterSeries*>(series);
    if (scatter && scatter->isVisible() &&
        scatter->objectName().startsWith(QStringLiteral("point %1 ").arg(index)))
      points += scatter->points();
  }
  // The points of one event can be spread over several series, so they are gathered first and then
  // put in order of the run number, their x.
  std::sort(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
  return points;
}

int VisibleSeries(const ChartPanel* chart) {
  // An empty chart is recognised by its visible series: 0 means nothing is drawn, whether or not
  // hidden series are still there.
  Drawn(chart);
  const QList<QAbstractSeries*> series = chart->chart()->series();
  return static_cast<int>(
      std::count_if(series.begin(), series.end(), [](const QAbstractSeries* s) { return s->isVisible(); }));
}

// The clipboard may have no data at all, and data that announces an image may still give a null
// one; both count as no image.
bool HasImage() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasImage() && !QGuiApplication::clipboard()->image().isNull();
}

}  // namespace

class ChartWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;

  // The lower of two dice is 3 in 7 of 36 throws: 3 with 3 to 6, and 4 to 6 with 3. Hence the p =
  // 0.194 and the mean 36/7 = 5.14 expected below.
  void LowerDieThree() { LowerDieThreeReported(program->state); }

  // The state a two-event report leaves for two dice, A: sum 7, B: lower die 3 (A*B: 3+4, 4+3).
  void TwoEvents(double ab = 2.0 / 36) {
    AppState& s = program->state;
    SumSevenAndLowerDieThreeReported(s);
    s.ProbabilityAB = ab;
    // The fraction is changed along with the probability, so that the state does not say 0 in one
    // place and 2/36 in another.
    if (ab == 0) s.FractionTextAB = "     0/36";
  }

  // A window of the four, with its state prepared and something in its report.
  struct Window {
    // The pointers are borrowed from the program and hold until cleanup destroys it. The charts
    // are in the order in which the window uses them: A, B and A*B for Form7, the running chart
    // first for Form8.
    ToolWindow* window = nullptr;
    QToolButton* close = nullptr;
    QList<ChartPanel*> charts;
    std::function<void()> fill;  // puts something in the report once the window is shown
  };

  // Sets the state for the named window and returns its parts without showing it. The functions
  // returned capture the window's pointer by value, so they can be called after this one has
  // ended, once the window is up.
  Window Prepare(const QString& name) {
    if (name == "Form9") {
      TForm9* f = program->Form9();
      // The distribution window needs its kind and title from the state; the number of dice is
      // typed into the window itself.
      program->state.DistributionKind = SumDistribution;
      program->state.DistributionTitle = "Øjentalsum-fordeling";
      return {f, f->SpeedButton4, {f->Chart}, [f] { Enter(f->Edit1, "2"); }};
    }
    if (name == "StatForm") {
      LowerDieThree();
      TStatForm* f = program->StatForm();
      return {f, f->SpeedButton4, {f->Chart}, [f] { Enter(f->Edit1, "3..5"); }};
    }
    if (name == "Form7") {
      TwoEvents();
      TForm7* f = program->Form7();
      // A typed percentage for B puts a line in the report; the other two columns already have
      // their tables from the showing.
      return {f, f->SpeedButton4, {f->ChartA, f->ChartB, f->ChartAB}, [f] { Enter(f->Edit4, "50"); }};
    }
    // What is left is Form8; any other name would end up here as well. Its close button is
    // SpeedButton5, where the other windows have SpeedButton4.
    LowerDieThree();
    TForm8* f = program->Form8();
    return {f, f->SpeedButton5, {f->RunningChart, f->Chart}, [f] { Enter(f->Edit1, "100"); }};
  }

  // Waits until the window is active, not merely visible, because typing and key presses depend on
  // the focus.
  void Show(QWidget* window) {
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

  // Shared by the tests that run once for each of the four windows; Prepare understands the names.
  static void Windows() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Form9", "StatForm", "Form7", "Form8"}) QTest::newRow(name) << QString(name);
  }

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() {
    ModalMissed() = false;
    program = StartedProgram();
  }
  void cleanup() {
    DisarmModalHandlers();
    for (QWidget* w : {static_cast<QWidget*>(program->Form7()), static_cast<QWidget*>(program->Form8()),
                       static_cast<QWidget*>(program->Form9()), static_cast<QWidget*>(program->StatForm())}) {
      w->hide();
    }
    QVERIFY(!ModalMissed());
    program.reset();
  }

  void diagramButtonStandsBeforeTheCloseButton_data() { Windows(); }
  void diagramButtonStandsBeforeTheCloseButton() {
    QFETCH(QString, name);
    const Window w = Prepare(name);
    auto* button = Find<QToolButton>(w.window, "ChartButton");
    QVERIFY(button);
    QCOMPARE(button->text(), QString("Diagram"));
    QCOMPARE(button->toolTip(), QString("Vis eller skjul diagrammet"));
    QVERIFY(button->isCheckable());
    QVERIFY(button->isChecked());
    // Positions can be compared only within one layout, so the two buttons must first be shown to
    // share a parent. The Diagram button then stands directly before the close button.
    QCOMPARE(button->parentWidget(), w.close->parentWidget());
    const QLayout* row = w.close->parentWidget()->layout();
    QCOMPARE(row->indexOf(button) + 1, row->indexOf(w.close));
  }

  void buttonHidesAndShowsTheCharts_data() { Windows(); }
  void buttonHidesAndShowsTheCharts() {
    QFETCH(QString, name);
    const Window w = Prepare(name);
    Show(w.window);
    auto* button = Find<QToolButton>(w.window, "ChartButton");
    // The button starts checked and the charts start visible. Form7 shows all three here because
    // Prepare gives A*B a probability above zero; a column without a table would have no chart.
    for (ChartPanel* chart : w.charts) QVERIFY2(chart->isVisible(), qPrintable(chart->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->isChecked());
    for (ChartPanel* chart : w.charts) QVERIFY(!chart->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    for (ChartPanel* chart : w.charts) QVERIFY(chart->isVisible());
    // Shown again, the window keeps the choice.
    QTest::mouseClick(button, Qt::LeftButton);
    // Hiding and showing does not bring the charts back: the choice lasts as long as the window,
    // although its contents are made anew.
    w.window->hide();
    Show(w.window);
    for (ChartPanel* chart : w.charts) QVERIFY(!chart->isVisible());
  }

  // The print lines and the clipboard text are the same with the chart shown and hidden.
  void reportPrintAndCopyAreTheChartsOwn_data() { Windows(); }
  void reportPrintAndCopyAreTheChartsOwn() {
    QFETCH(QString, name);
    const Window w = Prepare(name);
    Show(w.window);
    w.fill();
    auto* button = Find<QToolButton>(w.window, "ChartButton");
    QStringList printed, copied, memos;
    // The first pass has the chart shown, as the button starts checked, so only the second one
    // clicks it. Entry 0 of each list is therefore with the chart and entry 1 without.
    for (bool shown : {true, false}) {
      if (button->isChecked() != shown) QTest::mouseClick(button, Qt::LeftButton);
      QString memo;
      // All memos of the window are joined, so that Form7's columns are compared together.
      for (QPlainTextEdit* m : w.window->findChildren<QPlainTextEdit*>()) memo += m->toPlainText();
      memos << memo;
      // Set up before the click, because the print dialog runs its own event loop and the click
      // does not return until it is closed. Rejecting it prints nothing, but PrintLines is filled
      // by then.
      WhenModal("PrintDialog1", [](QWidget* d) { static_cast<QPrintDialog*>(d)->reject(); });
      QTest::mouseClick(Find<QToolButton>(w.window, "SpeedButton1"), Qt::LeftButton);
      printed << Lines(program->state.PrintLines).join('\n');
      QTest::mouseClick(Find<QToolButton>(w.window, "SpeedButton3"), Qt::LeftButton);
      copied << QGuiApplication::clipboard()->text();
    }
    // Two empty reports would also be equal, so the comparisons below mean something only when
    // there is text.
    QVERIFY(!memos[0].isEmpty());
    QCOMPARE(memos[1], memos[0]);
    QCOMPARE(printed[1], printed[0]);
    QCOMPARE(copied[1], copied[0]);
    // The second line of the report must be in the copied text, which rules out two copies that
    // are equal but have nothing to do with the report.
    QVERIFY(copied[0].contains(memos[0].section('\n', 1, 1)));
  }

  // A screen reader hears each line of a chart by its number of values and their range, one value
  // in the singular, and where all the numbers are.
  void aChartTellsItsLinesInWords() {
    TForm9* f = program->Form9();
    program->state.DistributionKind = WidthDistribution;
    program->state.DistributionTitle = "Bredde-fordeling =Max-min";
    Show(f);
    Enter(f->Edit1, "1");  // one die: the width is always 0
    Drawn(f->Chart);
    const QString one = f->Chart->accessibleDescription();
    QVERIFY2(one.startsWith("Kumuleret: 1 værdi, 1; "), qPrintable(one));
    QVERIFY2(one.endsWith(". Alle tallene står i rapporten."), qPrintable(one));
    Enter(f->Edit1, "2");
    Drawn(f->Chart);
    const QString two = f->Chart->accessibleDescription();
    QVERIFY2(two.startsWith("Kumuleret: 6 værdier fra 0,1667 til 1; "), qPrintable(two));
  }

  void distributionChartIsTheTable() {
    Window w = Prepare("Form9");
    TForm9* f = program->Form9();
    Show(f);
    QCOMPARE(VisibleSeries(f->Chart), 0);
    w.fill();
    // The title arrives with the delayed drawing, so it is waited for and not read at once.
    QTRY_COMPARE(f->Chart->chart()->title(), QString("Øjentalsum-fordeling, antal terninger: 2"));
    const QList<double> heights = BarHeights(f->Chart);
    QCOMPARE(heights.size(), 11);
    // Two dice have the 11 sums 2 to 12. For i = 0, sum 2, the height is (6 - 5)/36 = 1/36; for i
    // = 5, sum 7, it is 6/36.
    for (int i = 0; i < 11; ++i) QCOMPARE(heights[i], (6 - std::abs(i - 5)) / 36.0);
    QCOMPARE(SeriesNames(f->Chart), QStringList("Middelværdi 7.000"));
    Enter(f->Edit1, "6");
    // Six dice give the sums 6 to 36, which makes 31 bars; the earlier 11 are replaced, not added
    // to.
    QCOMPARE(BarHeights(f->Chart).size(), 31);
    // Shown again, the table and the chart are empty.
    f->hide();
    Show(f);
    QVERIFY(f->Memo1->toPlainText().isEmpty());
    QCOMPARE(VisibleSeries(f->Chart), 0);
    QTRY_VERIFY(f->Chart->chart()->title().isEmpty());
  }

  void waitingChartMarksTheLastRequest() {
    Prepare("StatForm");
    TStatForm* f = program->StatForm();
    Show(f);
    QTRY_COMPARE(f->Chart->chart()->title(), QString("Ventetid, p = 0.194"));
    QCOMPARE(BarHeights(f->Chart).size(), 22);  // up to the 99 % row's last throw, "1 .. 22"
    QVERIFY(MemoLines(f->Memo1).contains("    99 %               1 .. 22"));
    QCOMPARE(BarHeights(f->Chart).first(), 7.0 / 36);
    QCOMPARE(SeriesNames(f->Chart), QStringList("Middeltal 5.14"));
    Enter(f->Edit1, "3..5");
    QVERIFY(SeriesNames(f->Chart).contains("Indtastet område 3 .. 5"));
    Enter(f->Edit2, "50");
    QStringList names = SeriesNames(f->Chart);
    QCOMPARE(names, QStringList({"Venstreområde 1 .. 4", "Midterområde 2 .. 7", "Middeltal 5.14"}));
    QCOMPARE(MemoLines(f->Memo1).last(), QString("   50.00 %          1 .. 4          2 .. 7"));
    QVERIFY(!names.contains("Indtastet område 3 .. 5"));
    // A refused request leaves the marks.
    QString caption, text;
    AnswerMessage(&caption, &text);
    Enter(f->Edit1, "0..5");
    QCOMPARE(text, QString("Talområdet kan ikke starte ved 0"));
    QCOMPARE(SeriesNames(f->Chart), names);
    f->hide();
    Show(f);
    QCOMPARE(SeriesNames(f->Chart), QStringList("Middeltal 5.14"));
  }

  // A column without a table (A*B never occurs) has no chart; the others mark their own requests.
  void twoEventChartsPerColumnWithATable() {
    TwoEvents(0.0);
    TForm7* f = program->Form7();
    QString caption, text;
    AnswerMessage(&caption, &text);
    f->show();
    QTRY_VERIFY(!text.isEmpty());
    QVERIFY(f->ChartA->isVisible());
    QVERIFY(f->ChartB->isVisible());
    QVERIFY(!f->ChartAB->isVisible());
    QTRY_COMPARE(f->ChartA->chart()->title(), QString("Ventetid for A, p = 0.167"));
    QTRY_COMPARE(f->ChartB->chart()->title(), QString("Ventetid for B, p = 0.194"));
    Enter(f->Edit1, "10..");
    Enter(f->Edit4, "90");
    QVERIFY(SeriesNames(f->ChartA).contains("Indtastet område 10 .. 55"));
    QCOMPARE(SeriesNames(f->ChartB), QStringList({"Venstreområde 1 .. 11", "Middeltal 5.14"}));
    QTest::mouseClick(f->ChartButton, Qt::LeftButton);
    QTest::mouseClick(f->ChartButton, Qt::LeftButton);
    QVERIFY(f->ChartA->isVisible());
    QVERIFY(!f->ChartAB->isVisible());
  }

  void simulationChartGathersTheRunsOfAShowing_data() {
    QTest::addColumn<bool>("reported");
    QTest::addColumn<QString>("name");
    QTest::newRow("after the report") << true << "Hændelsen (P = 0.194)";
    QTest::newRow("no report: no exact line") << false << "Hændelsen";
  }
  void simulationChartGathersTheRunsOfAShowing() {
    QFETCH(bool, reported);
    QFETCH(QString, name);
    Prepare("Form8");
    // With no outcomes counted there is no exact probability to compare with: the legend name
    // loses its P and the exact line is left out, so one series is visible instead of two.
    if (!reported) program->state.OutcomeCount = 0;
    TForm8* f = program->Form8();
    Show(f);
    QCOMPARE(SeriesNames(f->Chart), QStringList(name));
    QCOMPARE(VisibleSeries(f->Chart), reported ? 2 : 1);  // the legend's entry, the exact line
    Enter(f->Edit1, "100");
    // One point per run, with the run number as x and the share of hits as y. The 0.17 is 17 hits
    // in 100, so the throws of a fresh program have to come out the same each time; a change in
    // how they are drawn changes this number.
    QCOMPARE(ScatterPoints(f->Chart, 0), QList<QPointF>({QPointF(1, 0.17)}));
    // The second run has another number of throws but is added as point 2; showing the window
    // again starts the collection afresh.
    Enter(f->Edit1, "10");
    QCOMPARE(ScatterPoints(f->Chart, 0).size(), 2);
    QCOMPARE(ScatterPoints(f->Chart, 0)[1].x(), 2.0);
    f->hide();
    Show(f);
    QVERIFY(ScatterPoints(f->Chart, 0).isEmpty());
  }

  // The runs' chart under the running chart has half the height, and after runs of 50, 10 and 200
  // throws labels at least three ticks of its frequency axis, both ends among them; the running
  // chart's axis goes from 0 up over every frequency of the runs, their first throws too.
  void simulationChartsShareTheHeightAndLabelTheirRanges() {
    TwoEvents();
    TForm8* f = program->Form8();
    Show(f);
    for (const char* throws : {"50", "10", "200"}) Enter(f->Edit1, throws);
    Drawn(f->Chart);
    Drawn(f->RunningChart);
    QVERIFY2(f->Chart->height() >= 0.45 * (f->Chart->height() + f->RunningChart->height()),
             qPrintable(QStringLiteral("%1 of %2").arg(f->Chart->height()).arg(f->Charts->height())));
    const auto* runs = qobject_cast<QValueAxis*>(f->Chart->chart()->axes(Qt::Vertical).first());
    QVERIFY(runs);
    const double step = runs->tickInterval();
    const int labelled =
        static_cast<int>(std::floor(runs->max() / step + 1e-9) - std::ceil(runs->min() / step - 1e-9)) + 1;
    QVERIFY2(labelled >= 3,
             qPrintable(QStringLiteral("%1 .. %2 by %3").arg(runs->min()).arg(runs->max()).arg(step)));
    QCOMPARE(std::fmod(runs->max() / step + 1e-9, 1.0) < 1e-6, true);  // the top is a tick
    const auto* running = qobject_cast<QValueAxis*>(f->RunningChart->chart()->axes(Qt::Vertical).first());
    QVERIFY(running);
    QCOMPARE(running->min(), 0.0);
    double highest = 0;
    for (const RunningRun& run : f->Running().Runs) {
      for (const std::vector<int32_t>& counts : run.Counts) {
        for (size_t n = 0; n < counts.size(); ++n) highest = std::max(highest, counts[n] / (n + 1.0));
      }
    }
    QVERIFY(running->max() >= highest);
  }

  // A click, a drag or a right click on a chart that waits, transparent, for its drawing.
  void mouseOnAChartWaitingForItsDrawing_data() { Windows(); }
  void mouseOnAChartWaitingForItsDrawing() {
    QFETCH(QString, name);
    Window w = Prepare(name);
    Show(w.window);
    w.fill();
    for (ChartPanel* chart : w.charts) {
      if (!chart->isVisible()) continue;
      // Asks for a drawing that is still waiting when the mouse arrives, which the next line makes
      // sure of. No result is compared afterwards: the test holds if the chart gets through these
      // events and the later drawing.
      chart->Draw(ClearChart);
      QVERIFY(chart->DrawingPending());
      // The view receives its mouse events on the viewport, so they are sent there and not to the
      // panel itself.
      QWidget* surface = chart->viewport();
      const QPoint middle = surface->rect().center();
      QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, middle);
      QTest::mouseMove(surface, middle + QPoint(20, 10));
      QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, middle + QPoint(20, 10));
      QTest::mouseDClick(surface, Qt::LeftButton, Qt::NoModifier, middle);
    }
    // Lets the waiting drawings finish before the window goes, so that trouble caused by the mouse
    // shows up in this test.
    for (ChartPanel* chart : w.charts) Drawn(chart);
  }

  void twoEventSimulationHasThreeSeries() {
    TwoEvents();
    program->state.EventCount = 7;
    TForm8* f = program->Form8();
    Show(f);
    Enter(f->Edit1, "200");
    // The names carry three significant digits: 6/36, 7/36 and 2/36 = 0.0556. The same order, A, B
    // and A*B, gives the indexes 0 to 2 used for the points.
    QCOMPARE(SeriesNames(f->Chart), QStringList({"A (P = 0.167)", "B (P = 0.194)", "A*B (P = 0.0556)"}));
    const AppState& s = program->state;
    // Compared with the counts the run left in the state and not with fixed numbers, so this holds
    // whatever was thrown.
    QCOMPARE(ScatterPoints(f->Chart, 0)[0].y(), s.CountA / 200.0);
    QCOMPARE(ScatterPoints(f->Chart, 1)[0].y(), s.CountB / 200.0);
    QCOMPARE(ScatterPoints(f->Chart, 2)[0].y(), s.CountAB / 200.0);
  }

  void copyPutsThePictureOnTheClipboard() {
    Window w = Prepare("Form9");
    TForm9* f = program->Form9();
    Show(f);
    w.fill();
    // Text is put on the clipboard first, so that an image left from before cannot pass for the
    // copy.
    QGuiApplication::clipboard()->setText("tekst");
    f->Chart->CopyAction->trigger();
    QVERIFY(HasImage());
    // The picture has the print size, whatever size the chart has on the screen.
    QCOMPARE(QGuiApplication::clipboard()->image().size(), PrintChartPixels);
    // Ctrl+C in the chart copies it too, while Ctrl+C in the table still copies text.
    QGuiApplication::clipboard()->setText("tekst");
    // The focus decides which Ctrl+C is meant. The chart's shortcut must not take the key from the
    // table, where the copied text has to replace the image.
    f->Chart->setFocus();
    QTest::keyClick(f->Chart, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(HasImage());
    f->Memo1->setFocus();
    f->Memo1->selectAll();
    QTest::keyClick(f->Memo1, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!HasImage());
    QVERIFY(QGuiApplication::clipboard()->text().contains("Øjentalsum-fordeling"));
  }

  void contextMenuOffersCopyAndSave() {
    Window w = Prepare("Form8");
    TForm8* f = program->Form8();
    Show(f);
    QStringList texts;
    QTimer::singleShot(50, [&texts] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (const QAction* action : menu->actions()) texts << action->text();
      menu->close();
    });
    const QPoint at = f->Chart->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, f->Chart->viewport()->mapToGlobal(at));
    QApplication::sendEvent(f->Chart->viewport(), &event);
    QCOMPARE(texts, QStringList({"Kopier diagram", "Gem diagram …"}));
  }

  void savingWritesPngOrSvg() {
    Window w = Prepare("Form9");
    TForm9* f = program->Form9();
    Show(f);
    w.fill();
    QTemporaryDir folder;
    const QString png = folder.filePath("fordeling.png");
    Drawn(f->Chart);
    QCoreApplication::processEvents();
    // The plot area is noted before saving. Saving lays the chart out for the page, and the
    // screen's layout must be back afterwards.
    const QRectF onScreen = f->Chart->chart()->plotArea();
    QVERIFY(f->Chart->SavePicture(png));
    QCOMPARE(QImage(png).size(), PrintChartPixels);
    // Laid out for the page, the chart fills the picture to its edges: the right axis's numbers
    // and the legend are drawn there, not scaled into a corner. The screen's chart stays as it was.
    const QImage picture = QImage(png).convertToFormat(QImage::Format_ARGB32);
    const QRgb background = picture.pixel(1, 1);
    // Counts the pixels that differ from the one near the corner, which is taken as background.
    // The right and the bottom tenth must each have more than 100 of them.
    const auto inked = [&picture, background](const QRect& part) {
      int count = 0;
      for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) count += picture.pixel(x, y) != background ? 1 : 0;
      }
      return count;
    };
    const QSize pixels = PrintChartPixels;
    QVERIFY(inked(QRect(pixels.width() * 9 / 10, 0, pixels.width() / 10, pixels.height())) > 100);
    QVERIFY(inked(QRect(0, pixels.height() * 9 / 10, pixels.width(), pixels.height() / 10)) > 100);
    // A layout put off until later would take effect here, so the events are handled before the
    // plot area is compared.
    QCoreApplication::processEvents();
    QCOMPARE(f->Chart->chart()->plotArea(), onScreen);
    // The ending decides the format, also in capitals.
    const QString svg = folder.filePath("fordeling.SVG");
    QVERIFY(f->Chart->SavePicture(svg));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<svg"));
    QVERIFY(text.contains("viewBox=\"0 0 1000 700\""));
    // The title can be found as plain text, so it is stored as text in the drawing and not as
    // outlines.
    QVERIFY(text.contains("Øjentalsum-fordeling, antal terninger: 2"));
    // The folder does not exist, so nothing can be written, and the result has to say so.
    QVERIFY(!f->Chart->SavePicture(folder.filePath("ingen/mappe.png")));
  }

  // Through the file dialog, as the user saves: a name without an ending gets the chosen kind's;
  // cancelling writes nothing, a file that cannot be written gets a message; Qt keeps no settings.
  void savingThroughTheFileDialog_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("svg chosen") << "SVG-tegning (*.svg)"
                                << "diagram"
                                << "diagram.svg";
    QTest::newRow("png chosen") << "PNG-billede (*.png)"
                                << "diagram"
                                << "diagram.png";
    QTest::newRow("ending typed") << "PNG-billede (*.png)"
                                  << "diagram.svg"
                                  << "diagram.svg";
    QTest::newRow("cancelled") << "PNG-billede (*.png)" << QString() << QString();
  }
  void savingThroughTheFileDialog() {
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    PrepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    Window w = Prepare("Form8");
    TForm8* f = program->Form8();
    Show(f);
    w.fill();
    QTemporaryDir folder;
    WhenModalWindow(
        "file dialog", [](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; },
        [&](QWidget* modal) {
          auto* dialog = static_cast<QFileDialog*>(modal);
          if (typed.isEmpty()) return dialog->reject();
          dialog->selectNameFilter(filter);
          // The dialog fits the name's ending to a new filter on its own time; the name is typed
          // after that, as a user types it after choosing the kind. An ending of its own stays.
          QCoreApplication::processEvents();
          SaveAs(dialog, folder.filePath(typed));
        });
    f->Chart->SaveAction->trigger();
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList(written));
    if (written.endsWith(".png")) QCOMPARE(QImage(folder.filePath(written)).size(), PrintChartPixels);
    const QSettings settings(QSettings::UserScope, "QtProject");
    QVERIFY2(!QFile::exists(settings.fileName()), qPrintable(settings.fileName()));
  }

  void aPictureThatCannotBeWrittenGetsAMessage() {
    Prepare("Form8");
    TForm8* f = program->Form8();
    Show(f);
    QTemporaryDir folder;
    QString caption, text;
    WhenModalWindow(
        "file dialog", [](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; },
        [&](QWidget* modal) {
          AnswerMessage(&caption, &text);
          // A folder that is not there (not /proc, whose files the dialog reads and may wait on).
          SaveAs(static_cast<QFileDialog*>(modal), folder.filePath("ingen/diagram.png"));
        });
    f->Chart->SaveAction->trigger();
    QTRY_COMPARE(text, QString("Diagrammet kunne ikke gemmes."));
    QCOMPARE(caption, QString("Ups"));
  }

  void windowsFitASmallScreen_data() { Windows(); }
  void windowsFitASmallScreen() {
    QFETCH(QString, name);
    const Window w = Prepare(name);
    if (name == "Form7") program->state.ProbabilityAB = 2.0 / 36;
    Show(w.window);
    w.fill();
    // The minimum size hint is the least the layout can be shrunk to. It is checked along with the
    // actual frame, since a window that fits now could otherwise still be forced wider by its
    // contents; the text shows the width that was too large.
    QVERIFY2(w.window->minimumSizeHint().width() <= 790,
             qPrintable(QString::number(w.window->minimumSizeHint().width())));
    QVERIFY(w.window->minimumSizeHint().height() <= 560);
    QVERIFY(w.window->frameGeometry().width() <= 800);
    for (ChartPanel* chart : w.charts) {
      // The room must not be won by squeezing the charts: each keeps at least MinChartSide both
      // ways, also where three of them share a window.
      QVERIFY(chart->width() >= MinChartSide);
      QVERIFY(chart->height() >= MinChartSide);
    }
  }
};

ZERBO_TEST_MAIN(ChartWindowTest)
#include "ChartWindowTest.moc"

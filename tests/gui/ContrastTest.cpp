// Readable under a light and under a dark desktop palette: every report, field, label and text
// button of the windows, and every chart's text, lines and marks, stand out from what lies behind
// them by 4.5:1 at least (WCAG relative luminance), measured from the widgets' own palettes and the
// charts' own colours; and the areas the program once painted white follow the palette.
#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAreaSeries>
#include <QChart>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QStyle>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit5.h"
#include "engine/Distribution.h"
#include "result/Unit2.h"
#include "tests/TestEvents.h"
#include "tests/gui/Palettes.h"
#include "tests/gui/WindowTestMain.h"
#include "tools/Statunit.h"
#include "tools/Unit4.h"
#include "tools/Unit6.h"
#include "tools/Unit7.h"
#include "tools/Unit8.h"
#include "tools/Unit9.h"
#include "widgets/ChartPanel.h"
#include "widgets/Contrast.h"
#include "widgets/FilteredLineEdit.h"

namespace {

// The form with alpha, such as #ffe6e6e6 for the dark palette's text, so that a see-through colour
// shows up in a failure message.
QString Name(const QColor& colour) { return colour.name(QColor::HexArgb); }

// The share of a picture's outline that must stand out.
constexpr double LeastOutlineShare = 0.75;

// What is painted behind widget: the background of the nearest widget, itself or a parent, that
// fills its own, or its window's.
QColor Behind(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    // The role is asked of the widget that fills, since it may paint with another role than
    // Window. A window ends the walk even when it does not fill its background itself.
    if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
  }
  // Reached only for a null widget, as a widget without a parent is a window; the colour is then
  // invalid.
  return {};
}

// The text of every shown, enabled widget of window that shows text, with the colour behind it.
struct Pair {
  // Window, widget and class, or chart and part, for the failure message; only the two colours are
  // measured.
  QString what;
  QColor ink;
  QColor ground;
};

// The colours come from each widget's palette, with the role chosen by the widget's class, and
// nothing is rendered. A widget of a class not named below adds no pair, and neither does the
// window itself, as findChildren returns descendants only.
QList<Pair> WidgetTexts(const QWidget* window) {
  QList<Pair> pairs;
  const auto add = [&pairs](const QWidget* w, const QColor& ink, const QColor& ground) {
    pairs.append({w->window()->objectName() + "/" + w->objectName() + " " + w->metaObject()->className(), ink,
                  ground});
  };
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    // findChildren also goes into dialogs that have this window as parent; they are windows of
    // their own and are measured when their turn comes. Disabled text is dimmed on purpose: the
    // dark palette's grey 120 on its button colour gives only about 2.7:1.
    if (w->window() != window || !w->isVisible() || !w->isEnabled()) continue;
    const QPalette& p = w->palette();
    // A field counts even when it is empty, since text may be entered later, whereas empty labels
    // and buttons are passed over below.
    if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QLineEdit*>(w)) {
      add(w, p.color(QPalette::Text), p.color(QPalette::Base));
    } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
      if (!label->text().isEmpty()) add(w, p.color(w->foregroundRole()), Behind(w));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
      const auto* tool = qobject_cast<const QToolButton*>(w);
      if (button->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)) continue;
      // An auto-raised tool button draws no face of its own at rest, so its text stands on
      // whatever fills the area behind its parent, not on the Button colour.
      const bool flat = tool && tool->autoRaise();
      add(w, p.color(QPalette::ButtonText), flat ? Behind(w->parentWidget()) : p.color(QPalette::Button));
    }
  }
  return pairs;
}

// A drawn chart's text, lines and marks, each with the chart's background.
QList<Pair> ChartColours(const ChartPanel* panel) {
  // The wait keeps the event loop running so that a pending drawing can finish. If it times out
  // there is only a warning, and the colours are read as they stand.
  if (!QTest::qWaitFor([panel] { return !panel->DrawingPending(); }))
    qWarning("%s not drawn", qPrintable(panel->objectName()));
  const QChart* chart = panel->chart();
  const QColor ground = chart->backgroundBrush().color();
  const QString name = panel->window()->objectName() + "/" + panel->objectName() + " ";
  // These two pairs are there for every chart, drawn or not, which is why CheckAll asks for more
  // than four.
  QList<Pair> pairs = {{name + "title", chart->titleBrush().color(), ground},
                       {name + "legend", chart->legend()->labelColor(), ground}};
  for (const QAbstractAxis* axis : chart->axes()) {
    if (!axis->isVisible()) continue;
    pairs.append({name + axis->titleText() + " labels", axis->labelsBrush().color(), ground});
    pairs.append({name + axis->titleText() + " title", axis->titleBrush().color(), ground});
  }
  for (QAbstractSeries* series : chart->series()) {
    if (!series->isVisible()) continue;
    const QString what = name + series->objectName();
    for (const QLegendMarker* marker : chart->legend()->markers(series)) {
      if (marker->isVisible()) pairs.append({what + " in the legend", marker->labelBrush().color(), ground});
    }
    // A mark must stand out by its fill and by its border, each alone. A series of a type not
    // listed here adds only its legend texts.
    if (const auto* scatter = qobject_cast<const QScatterSeries*>(series)) {
      pairs.append({what + " mark", scatter->color(), ground});
      pairs.append({what + " border", scatter->borderColor(), ground});
    } else if (const auto* line = qobject_cast<const QLineSeries*>(series)) {
      pairs.append({what, line->pen().color(), ground});
    } else if (const auto* area = qobject_cast<const QAreaSeries*>(series)) {
      pairs.append({what + " outline", area->pen().color(), ground});
      // A solid area is judged by its outline alone; a pattern's strokes are drawn in the brush
      // colour and have to be visible themselves.
      if (area->brush().style() != Qt::SolidPattern)
        pairs.append({what + " hatching", area->brush().color(), ground});
    }
  }
  return pairs;
}

// How much of a toolbar picture's outline stands out from the toolbar by IconContrast: of the
// picture's pixels that border on its background (drawn ones beside clear ones), the share whose
// colour, as drawn there, does. The colour of an antialiased edge is its line's; the smallest marks
// and the corners where a line meets a fill fall short, a faint picture all round.
double OutlineShare(const QIcon& icon, QSize size, const QColor& background) {
  const QImage picture =
      icon.pixmap(size, 1.0, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
  constexpr int Drawn = 64;
  int edge = 0;
  int standing = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (qAlpha(picture.pixel(x, y)) < Drawn) continue;
      bool border = false;
      for (const QPoint& step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        const QPoint at = QPoint(x, y) + step;
        border = border || !picture.rect().contains(at) || qAlpha(picture.pixel(at)) < Drawn;
      }
      if (!border) continue;
      ++edge;
      QColor colour(picture.pixel(x, y));
      colour.setAlpha(255);
      if (ContrastRatio(colour, background) >= IconContrast) ++standing;
    }
  }
  return edge == 0 ? 0.0 : static_cast<double>(standing) / edge;
}

// What a button's picture stands on: the toolbar behind a flat button, the button's own face else.
QColor IconGround(const QAbstractButton* button) {
  const auto* tool = qobject_cast<const QToolButton*>(button);
  return tool && tool->autoRaise() ? Behind(button->parentWidget())
                                   : button->palette().color(QPalette::Button);
}

}  // namespace

class ContrastTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;

  // Every window of the program with reports in them and their charts drawn.
  QList<QWidget*> ReportWindows() {
    AppState& s = program->state;
    LowerDieThreeReported(s);
    program->Form2()->show();
    // Form2 is not in the list returned below, so this memo is measured only as a widget whose
    // window is Form1.
    program->Form2()->Memo1->setPlainText(QStringLiteral(" Sandsynlighed: p = 7/36 = 0.194"));
    TStatForm* stat = program->StatForm();
    stat->show();
    Enter(stat->Edit1, "3..5");
    Enter(stat->Edit2, "50");

    s.DistributionKind = SumDistribution;
    s.DistributionTitle = "Øjentalsum-fordeling";
    TForm9* distribution = program->Form9();
    distribution->show();
    Enter(distribution->Edit1, "2");

    TForm8* simulation = program->Form8();
    simulation->show();
    Enter(simulation->Edit1, "100");

    TForm4* checker = program->Form4();
    checker->show();
    // Form1 has to stay first, since the test hides all but the first window before it goes on to
    // two events. Form6 and Form3 are not shown yet; CheckAll does that.
    return {program->Form1(), stat, distribution, simulation, checker, program->Form6(), program->Form3()};
  }

  // The two-event windows, after the one-event ones have been looked at.
  QList<QWidget*> TwoEventWindows() {
    AppState& s = program->state;
    SumSevenAndLowerDieThreeReported(s);
    TForm7* waiting = program->Form7();
    waiting->show();
    Enter(waiting->Edit1, "2..4");
    TForm8* simulation = program->Form8();
    // Calling show on a window already visible does nothing, so it is hidden first to be sure of a
    // new showing under the two-event state.
    simulation->hide();
    simulation->show();
    Enter(simulation->Edit1, "200");
    return {waiting, simulation, program->Form5()};
  }

  // A failed check returns from this function only: the windows left in the list are skipped, but
  // the calling test runs on.
  void CheckAll(const QList<QWidget*>& windows) {
    for (QWidget* window : windows) {
      // Children of a hidden window are not visible and would be passed over, leaving nothing to
      // measure.
      window->show();
      const QList<Pair> pairs = WidgetTexts(window);
      // Without this, a window in which no text was found would pass unmeasured.
      QVERIFY2(!pairs.isEmpty(), qPrintable(window->objectName()));
      for (const Pair& pair : pairs) {
        QVERIFY2(ContrastRatio(pair.ink, pair.ground) >= TextContrast,
                 qPrintable(pair.what + ": " + Name(pair.ink) + " on " + Name(pair.ground)));
      }
      for (const ChartPanel* chart : window->findChildren<ChartPanel*>()) {
        if (chart->window() != window || !chart->isVisible()) continue;
        // The chart stands on the fields' background of the palette.
        QCOMPARE(chart->chart()->backgroundBrush().color(), chart->palette().color(QPalette::Base));
        const QList<Pair> colours = ChartColours(chart);
        // Title and legend give two pairs and each visible axis two more: a chart with one axis
        // and no series stops at four and fails, one with two axes reaches six.
        QVERIFY(colours.size() > 4);
        for (const Pair& pair : colours) {
          QVERIFY2(ContrastRatio(pair.ink, pair.ground) >= TextContrast,
                   qPrintable(pair.what + ": " + Name(pair.ink) + " on " + Name(pair.ground)));
        }
      }
    }
  }

 private slots:
  void initTestCase() { PrepareWindowTests(); }
  void init() { ModalMissed() = false; }
  void cleanup() {
    // Null after the tests that work on colours alone.
    if (program) {
      for (QWidget* w : program->Form1()->findChildren<QDialog*>()) w->hide();
    }
    program.reset();
    // The palette belongs to the application and outlives the program: left dark, it would make
    // the next light row start dark. It is restored after the program is gone, so no window of it
    // has to react.
    QApplication::setPalette(QApplication::style()->standardPalette());
    // Last, because a failing QVERIFY returns at once and would leave the program and the palette
    // to the next test.
    QVERIFY(!ModalMissed());
  }

  void contrastRatios_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // The ratio is (lighter + 0.05) / (darker + 0.05) of the luminances: 1.05 / 0.05 = 21 here,
    // and 0.2626 / 0.05 = 5.25 for red on black.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same colour") << QColor(60, 110, 200) << QColor(60, 110, 200) << 1.0;
    // Luminance 0.181 gives 1.05 / 0.231 = 4.54; one step lighter, 0.184 gives 4.48. The two rows
    // enclose the limit of 4.5.
    QTest::newRow("grey 118 on white, just enough") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
    QTest::newRow("grey 119 on white, too little") << QColor(119, 119, 119) << QColor(Qt::white) << 4.48;
    QTest::newRow("red on black") << QColor(Qt::red) << QColor(Qt::black) << 5.25;
  }

  void contrastRatios() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(ContrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
    // The order of the arguments must not matter, as callers may have the lighter colour on either
    // side.
    QCOMPARE(ContrastRatio(b, a), ContrastRatio(a, b));
  }

  // Readable leaves a colour that reads alone, and moves one that does not just far enough, to
  // black on a light background and to white on a dark one.
  void readableColours_data() {
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");
    // This blue has about 4.9:1 on white but only 3.4:1 on the dark field below, so the same
    // colour is kept once and moved once.
    QTest::newRow("blue on white") << QColor(60, 110, 200) << QColor(Qt::white) << true;
    QTest::newRow("green on white") << QColor(30, 140, 60) << QColor(Qt::white) << false;
    QTest::newRow("orange on white") << QColor(240, 150, 20) << QColor(Qt::white) << false;
    QTest::newRow("blue on a dark field") << QColor(60, 110, 200) << QColor(30, 30, 30) << false;
    QTest::newRow("black on a dark field") << QColor(Qt::black) << QColor(30, 30, 30) << false;
    QTest::newRow("yellow on a dark field") << QColor(Qt::yellow) << QColor(30, 30, 30) << true;
    // The narrowest case: on grey 118 white reaches 4.54:1 and black 4.62:1, so hardly any room is
    // left in either direction.
    QTest::newRow("grey on middle grey") << QColor(128, 128, 128) << QColor(118, 118, 118) << false;
  }

  void readableColours() {
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    const QColor readable = Readable(colour, background);
    QVERIFY(ContrastRatio(readable, background) >= TextContrast);
    // An exact comparison: a colour that already reads must come back unchanged, not merely close
    // to it.
    QCOMPARE(readable == colour, kept);
    if (!kept) {  // no further than needed
      const QColor far = IsDark(background) ? QColor(Qt::white) : QColor(Qt::black);
      // The margin of 0.2 allows for moving in steps; pure black or white is accepted whatever its
      // ratio, as there is nothing beyond it.
      QVERIFY(ContrastRatio(readable, background) < TextContrast + 0.2 || readable == far);
    }
  }

  void everyReportFieldAndChartReads_data() {
    QTest::addColumn<QString>("palette");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
    QTest::newRow("dark, switched to with the windows open") << "dark later";
  }

  void everyReportFieldAndChartReads() {
    QFETCH(QString, palette);
    if (palette == "dark") QApplication::setPalette(DarkPalette());
    program = StartedProgram();
    const QList<QWidget*> oneEvent = ReportWindows();
    // Here the windows and charts already exist with light colours and must take the new ones; in
    // the row "dark" they are created under the dark palette.
    if (palette == "dark later") QApplication::setPalette(DarkPalette());
    CheckAll(oneEvent);
    // Form1 stays open, and the tool windows are closed before the state beneath them changes to
    // two events.
    for (QWidget* w : oneEvent.mid(1)) w->hide();
    CheckAll(TwoEventWindows());
  }

  // Every picture of a toolbar or button of the windows stands out from what is behind it by 3:1
  // (WCAG's non-text contrast) along most of its outline, on a light and a dark desktop alike, the
  // pictures following a change of the palette.
  void toolbarPicturesStandOut_data() {
    QTest::addColumn<QString>("palette");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
    QTest::newRow("dark, switched to with the windows open") << "dark later";
  }

  void toolbarPicturesStandOut() {
    QFETCH(QString, palette);
    if (palette == "dark") QApplication::setPalette(DarkPalette());
    program = StartedProgram();
    QList<QWidget*> windows = ReportWindows();
    windows << program->Form7() << program->Form5();
    if (palette == "dark later") QApplication::setPalette(DarkPalette());
    QCoreApplication::processEvents();  // the widgets take the new palette
    QStringList faint;
    int pictures = 0;
    for (QWidget* window : windows) {
      window->show();
      for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() != window || !button->isVisible() || !button->isEnabled() ||
            button->icon().isNull())
          continue;
        ++pictures;
        const double share = OutlineShare(button->icon(), button->iconSize(), IconGround(button));
        if (share < LeastOutlineShare)
          faint << QStringLiteral("%1/%2 %3")
                       .arg(window->objectName(), button->objectName())
                       .arg(share, 0, 'f', 2);
      }
    }
    QVERIFY(pictures > 20);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(", ")));
  }

  // The main window's area around the result window and the result window take the palette's
  // colours, not white and black of their own: white glares in a dark desktop.
  void windowAreasFollowThePalette_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }

  void windowAreasFollowThePalette() {
    QFETCH(bool, dark);
    if (dark) QApplication::setPalette(DarkPalette());
    program = StartedProgram();
    // Read back from the application, so both rows compare with the palette really in force.
    const QPalette expected = QApplication::palette();
    const QWidget* area = program->Form1()->ClientArea();
    QCOMPARE(area->palette().color(area->backgroundRole()), expected.color(QPalette::Base));
    QCOMPARE(area->palette().color(area->foregroundRole()), expected.color(QPalette::Text));
    const QWidget* result = program->Form2();
    QCOMPARE(result->palette().color(result->backgroundRole()), expected.color(QPalette::Button));
    // The comparisons above hold for whatever palette is set; this one ties the light row to an
    // actual colour.
    if (!dark) QCOMPARE(area->palette().color(area->backgroundRole()), QColor(Qt::white));
  }
};

ZERBO_TEST_MAIN(ContrastTest)
#include "ContrastTest.moc"

// The windows as a person sees them at a zoom level: every window open with its report and its
// charts, at 60 %, 100 %, 200 % and 300 %, on the screen the test runs on (800 x 600, and 1280 x 800
// in LookTestLargeScreen). No chart text is cut short to "..." or stands outside its chart, every
// text of the windows has grown or shrunk with the level, no window is larger than the screen's work
// area, and at the normal size no text is smaller than the desktop's.
#include <QAbstractAxis>
#include <QChart>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QValueAxis>
#include <cmath>

#include "GuiTestSupport.h"
#include "output/Overskr.h"
#include "tests/gui/EveryWindow.h"
#include "tests/gui/WindowTestMain.h"
#include "widgets/ChartPanel.h"
#include "widgets/Fonts.h"
#include "widgets/PassQueue.h"
#include "widgets/Zoom.h"

namespace {

// The widgets of window that show text of their own: labels, fields, buttons, reports, the menu bar.
QList<QWidget*> WidgetsWithText(QWidget* window) {
  QList<QWidget*> texts;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisible()) continue;
    const auto* label = qobject_cast<QLabel*>(w);
    const auto* button = qobject_cast<QAbstractButton*>(w);
    const bool text = (label && !label->text().isEmpty() && label->pixmap().isNull()) ||
                      (button && !button->text().isEmpty()) || qobject_cast<QLineEdit*>(w) ||
                      qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                      qobject_cast<QMenuBar*>(w);
    if (text) texts << w;
  }
  return texts;
}

QString PlaceOf(const QWidget* w) { return w->window()->objectName() + "/" + w->objectName(); }

// The text items of a drawn chart that the chart shows.
QList<QGraphicsTextItem*> ChartTexts(const ChartPanel* chart) {
  QList<QGraphicsTextItem*> texts;
  for (QGraphicsItem* item : chart->scene()->items()) {
    auto* text = dynamic_cast<QGraphicsTextItem*>(item);
    if (!text || !text->isVisible() || text->toPlainText().trimmed().isEmpty()) continue;
    // The chart's legend of Qt Charts stays unseen: the chart writes its own.
    bool unseen = false;
    for (const QGraphicsItem* up = text; up; up = up->parentItem()) unseen = unseen || up->opacity() == 0.0;
    if (!unseen && text->effectiveOpacity() > 0.0) texts << text;
  }
  return texts;
}

// What is wrong with chart's text: any cut short, standing outside the chart, or an axis whose
// labels Qt Charts had to cut.
QStringList ChartFaults(ChartPanel* chart) {
  QStringList faults;
  const QString name = PlaceOf(chart);
  const QRectF inside = chart->chart()->sceneBoundingRect().adjusted(-1, -1, 1, 1);
  for (const QGraphicsTextItem* text : ChartTexts(chart)) {
    const QString shown = text->toPlainText();
    if (shown.contains(QStringLiteral("...")) || shown.contains(QChar(0x2026)))
      faults << name + " cut: \"" + shown + "\"";
    if (!inside.contains(text->sceneBoundingRect()))
      faults << name + " outside: \"" + shown.simplified() + "\"";
  }
  for (const QAbstractAxis* axis : chart->chart()->axes()) {
    if (axis->isVisible() && axis->labelsTruncated()) faults << name + " labels cut: " + axis->titleText();
  }
  return faults;
}

}  // namespace

class LookTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  QList<QWidget*> windows;
  QMap<QWidget*, int> normalHeights;  // of every text widget's font at the normal level

  QList<ChartPanel*> ShownCharts() const {
    QList<ChartPanel*> charts;
    for (QWidget* window : windows) {
      for (ChartPanel* chart : window->findChildren<ChartPanel*>()) {
        if (chart->window() == window && chart->isVisible()) charts << chart;
      }
    }
    return charts;
  }

  // Until every chart shown is drawn and the windows have laid themselves out. A chart that its
  // window's content has scrolled out of sight is drawn once it is scrolled to, as a person does.
  void Settle() const {
    QVERIFY(AllAtTheLevel());
    QTest::qWait(50);
    for (ChartPanel* chart : ShownCharts()) {
      for (QWidget* up = chart->parentWidget(); up; up = up->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) scroll->ensureWidgetVisible(chart);
      }
      Drawn(chart);
    }
    QTest::qWait(50);
  }

 private slots:
  void initTestCase() {
    PrepareWindowTests();
    Zoom::Shared().Reset();
    program = StartedProgram();
    windows = ShowEveryWindow(*program);
    Settle();
    for (QWidget* window : windows) {
      for (QWidget* w : WidgetsWithText(window)) normalHeights.insert(w, TextPixels(w));
    }
    QVERIFY(normalHeights.size() > 100);
  }

  void cleanupTestCase() {
    Zoom::Shared().Reset();
    for (QWidget* window : windows) {
      if (window != program->Form1()) window->hide();
    }
    program.reset();
  }

  void atEveryLevel_data() {
    QTest::addColumn<int>("level");
    for (int level : {100, 60, 200, 300})
      QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(level))) << level;
  }

  void atEveryLevel() {
    QFETCH(int, level);
    QVERIFY(SetZoomLevel(level));
    Settle();
    const QRect available = program->Form1()->screen()->availableGeometry();
    QStringList faults;
    for (QWidget* window : windows) {
      const QRect frame = window->frameGeometry();
      if (frame.width() > available.width() || frame.height() > available.height())
        faults << QStringLiteral("%1 is %2 x %3")
                      .arg(window->objectName())
                      .arg(frame.width())
                      .arg(frame.height());
      for (QWidget* w : WidgetsWithText(window)) {
        if (!normalHeights.contains(w)) continue;  // shown only at another level
        const int normal = normalHeights.value(w);
        const int wanted = static_cast<int>(std::lround(normal * level / 100.0));
        if (std::abs(TextPixels(w) - wanted) > 1)
          faults << QStringLiteral("%1 %2 px, not %3").arg(PlaceOf(w)).arg(TextPixels(w)).arg(wanted);
        if (level == NormalZoom && TextPixels(w) < DesktopPixelSize())
          faults << QStringLiteral("%1 below the desktop's %2 px").arg(PlaceOf(w)).arg(DesktopPixelSize());
      }
    }
    // At the normal size the heading dialog's label stands in one line.
    if (level == NormalZoom) {
      const QLabel* heading = program->Overskrif()->Label1;
      if (heading->height() >= 2 * heading->fontMetrics().lineSpacing())
        faults << PlaceOf(heading) + " wraps";
    }
    // Where the screen has room, the tables' windows are as wide as their reports' lines.
    if (level == NormalZoom && available.width() >= 1280) {
      for (const QPlainTextEdit* table :
           {program->Form9()->Memo1, program->StatForm()->Memo1, program->Form7()->Memo1,
            program->Form7()->Memo2, program->Form7()->Memo3}) {
        if (table->horizontalScrollBar()->maximum() > 0) faults << PlaceOf(table) + " cut at the right";
      }
    }
    const QList<ChartPanel*> charts = ShownCharts();
    QVERIFY(charts.size() >= 7);
    for (ChartPanel* chart : charts) {
      faults << ChartFaults(chart);
      const QChart* drawn = chart->chart();
      if (level == NormalZoom && QFontInfo(drawn->titleFont()).pixelSize() < DesktopPixelSize())
        faults << PlaceOf(chart) + " title below the desktop's size";
      for (const QAbstractAxis* axis : drawn->axes()) {
        if (level == NormalZoom && axis->isVisible() &&
            QFontInfo(axis->labelsFont()).pixelSize() < DesktopPixelSize())
          faults << PlaceOf(chart) + " labels below the desktop's size";
      }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
  }
};

ZERBO_TEST_MAIN(LookTest)
#include "LookTest.moc"

// A report with its chart in one splitter.
#include "widgets/ReportAndChart.h"

#include <QEvent>
#include <QFontMetrics>
#include <QSplitter>
#include <QTimer>
#include <QWidget>

#include "widgets/Zoom.h"

namespace {

// Gives a splitter its first shares of its length, once it has one.
class InitialShare : public QObject {
 public:
  InitialShare(QSplitter* splitter, QList<int> percents)
      : QObject(splitter), splitter(splitter), percents(std::move(percents)) {
    splitter->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const int length = splitter->orientation() == Qt::Vertical ? splitter->height() : splitter->width();
    if (watched == splitter && event->type() == QEvent::Resize && length > 0) {
      const int room = length - splitter->handleWidth() * static_cast<int>(percents.size() - 1);
      QList<int> sizes;
      int given = 0;
      for (qsizetype i = 0; i < percents.size(); ++i) {
        sizes << (i + 1 == percents.size() ? room - given : room * percents[i] / 100);
        given += sizes.back();
      }
      splitter->setSizes(sizes);
      deleteLater();
    }
    return false;
  }

 private:
  QSplitter* splitter;
  QList<int> percents;
};

// Where a report and its chart stand at the zoom level: beside each other while the report's width
// and a chart's least width, scaled, fit the room, else under each other, so that a larger text
// makes the window taller rather than wider than the screen. Beside each other their widths are
// the ones given at the normal level, scaled: at once, and again as the window takes its size for a
// new level, which a window manager may give it a moment later. Under each other the report keeps
// ReportLeastLines lines; where the window is short it scrolls instead.
class Placement : public QObject {
 public:
  Placement(QSplitter* splitter, QWidget* report, int reportWidth, int room)
      : QObject(splitter), splitter(splitter), report(report), reportWidth(reportWidth), room(room) {
    splitter->installEventFilter(this);
    report->installEventFilter(this);
    OnLevelChange(splitter, [this] { FollowLevel(); });
    Orient();
  }

  Qt::Orientation Place() const {
    return Zoom::Shared().Pixels(reportWidth + MinChartWidth) <= room ? Qt::Horizontal : Qt::Vertical;
  }

  void ShareWidths(int report, int chart) {
    reportShare = report;
    chartShare = chart;
    ShareWidths();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == splitter && event->type() == QEvent::Resize && pending) ShareWidths();
    if (watched == report && event->type() == QEvent::FontChange) KeepReportLines();
    return false;
  }

 private:
  void FollowLevel() {
    const bool turned = Orient();
    if (splitter->orientation() == Qt::Vertical) {
      if (turned) ShareOnFirstResize(splitter, {55, 45});
      return;
    }
    pending = true;
    QTimer::singleShot(0, this, [this] { ShareWidths(); });
    QTimer::singleShot(WindowManagerMillis, this, [this] { pending = false; });
  }

  // True when the report and the chart changed place.
  bool Orient() {
    const Qt::Orientation place = Place();
    const bool turned = place != splitter->orientation();
    splitter->setOrientation(place);
    splitter->setStretchFactor(0, place == Qt::Horizontal ? 0 : 1);
    splitter->setStretchFactor(1, 1);
    KeepReportLines();
    return turned;
  }

  void KeepReportLines() {
    const int least =
        splitter->orientation() == Qt::Vertical
            ? QFontMetrics(report->font()).lineSpacing() * ReportLeastLines + Zoom::Shared().Pixels(8)
            : 0;
    if (report->minimumHeight() != least) report->setMinimumHeight(least);
  }

  void ShareWidths() {
    if (reportShare > 0 && splitter->orientation() == Qt::Horizontal)
      splitter->setSizes({Zoom::Shared().Pixels(reportShare), Zoom::Shared().Pixels(chartShare)});
  }

  // How long after a change of the level a resize is the window's new size for it.
  static constexpr int WindowManagerMillis = 1000;

  QSplitter* splitter;
  QWidget* report;
  int reportWidth;
  int room;
  int reportShare = 0;
  int chartShare = 0;
  bool pending = false;
};

}  // namespace

ReportAndChart PlaceReportAndChart(QWidget* report, QWidget* chart, int reportWidth, int room,
                                   QWidget* parent) {
  ReportAndChart both;
  both.splitter = new QSplitter(parent);
  both.splitter->setObjectName(QStringLiteral("ChartSplitter"));
  both.splitter->addWidget(report);
  both.splitter->addWidget(chart);
  both.splitter->setChildrenCollapsible(false);
  auto* placement = new Placement(both.splitter, report, reportWidth, room);
  both.placement = placement;
  both.place = placement->Place();
  // Over each other, a little more for the report, whose lines should not scroll away.
  if (both.place == Qt::Vertical) ShareOnFirstResize(both.splitter, {55, 45});
  return both;
}

QSize ReportAndChart::Wanted(QSize reportSize, int chartWidth, int chartHeight) const {
  return place == Qt::Horizontal ? QSize(reportSize.width() + chartWidth, reportSize.height())
                                 : QSize(reportSize.width(), reportSize.height() + chartHeight);
}

void ReportAndChart::ShareWidth(int reportWidth, int chartWidth) const {
  if (placement) static_cast<Placement*>(placement)->ShareWidths(reportWidth, chartWidth);
}

void ShareOnFirstResize(QSplitter* splitter, QList<int> percents) {
  new InitialShare(splitter, std::move(percents));
}

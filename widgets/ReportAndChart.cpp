// A report with its chart in one splitter.
#include "widgets/ReportAndChart.h"

#include <QEvent>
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

// A report and a chart beside each other, their widths given at the normal zoom level: shared so at
// once, and at each change of the level shared so again, scaled, at once and as the window takes its
// size for the level, which a window manager may give it a moment later.
class ZoomedShare : public QObject {
 public:
  ZoomedShare(QSplitter* splitter, int reportWidth, int chartWidth)
      : QObject(splitter), splitter(splitter), reportWidth(reportWidth), chartWidth(chartWidth) {
    Share();
    splitter->installEventFilter(this);
    connect(&Zoom::Shared(), &Zoom::Changed, this, [this] {
      pending = true;
      QTimer::singleShot(0, this, [this] { Share(); });
      QTimer::singleShot(WindowManagerMillis, this, [this] { pending = false; });
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == splitter && event->type() == QEvent::Resize && pending) Share();
    return false;
  }

 private:
  void Share() {
    splitter->setSizes({Zoom::Shared().Pixels(reportWidth), Zoom::Shared().Pixels(chartWidth)});
  }

  // How long after a change of the level a resize is the window's new size for it.
  static constexpr int WindowManagerMillis = 1000;

  QSplitter* splitter;
  int reportWidth;
  int chartWidth;
  bool pending = false;
};

}  // namespace

ReportAndChart PlaceReportAndChart(QWidget* report, QWidget* chart, int reportWidth, int room,
                                   QWidget* parent) {
  ReportAndChart both;
  both.place = reportWidth + MinChartWidth <= room ? Qt::Horizontal : Qt::Vertical;
  both.splitter = new QSplitter(both.place, parent);
  both.splitter->setObjectName(QStringLiteral("ChartSplitter"));
  both.splitter->addWidget(report);
  both.splitter->addWidget(chart);
  both.splitter->setChildrenCollapsible(false);
  both.splitter->setStretchFactor(0, both.place == Qt::Horizontal ? 0 : 1);
  both.splitter->setStretchFactor(1, 1);
  // Over each other, a little more for the report, whose lines should not scroll away, and never so
  // little that it shows only a line or two: where the window is short it scrolls instead.
  if (both.place == Qt::Vertical) {
    ShareOnFirstResize(both.splitter, {55, 45});
    SetLeastHeightInLines(report, ReportLeastLines, 8);
  }
  return both;
}

QSize ReportAndChart::Wanted(QSize reportSize, int chartWidth, int chartHeight) const {
  return place == Qt::Horizontal ? QSize(reportSize.width() + chartWidth, reportSize.height())
                                 : QSize(reportSize.width(), reportSize.height() + chartHeight);
}

void ReportAndChart::ShareWidth(int reportWidth, int chartWidth) const {
  if (place == Qt::Horizontal) new ZoomedShare(splitter, reportWidth, chartWidth);
}

void ShareOnFirstResize(QSplitter* splitter, QList<int> percents) {
  new InitialShare(splitter, std::move(percents));
}

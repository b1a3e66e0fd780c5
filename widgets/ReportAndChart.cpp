// A report with its chart in one splitter.
#include "widgets/ReportAndChart.h"

#include <QEvent>
#include <QSplitter>
#include <QWidget>

namespace {

// Gives a splitter with the report over the chart its first share of the height, once the
// splitter has one: a little more for the report, whose lines should not scroll away.
class InitialShare : public QObject {
 public:
  explicit InitialShare(QSplitter* splitter) : QObject(splitter), splitter(splitter) {
    splitter->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == splitter && event->type() == QEvent::Resize && splitter->height() > 0) {
      const int room = splitter->height() - splitter->handleWidth();
      splitter->setSizes({room * 55 / 100, room - room * 55 / 100});
      deleteLater();
    }
    return false;
  }

 private:
  QSplitter* splitter;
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
  if (both.place == Qt::Vertical) new InitialShare(both.splitter);
  return both;
}

QSize ReportAndChart::Wanted(QSize reportSize, int chartWidth, int chartHeight) const {
  return place == Qt::Horizontal ? QSize(reportSize.width() + chartWidth, reportSize.height())
                                 : QSize(reportSize.width(), reportSize.height() + chartHeight);
}

void ReportAndChart::ShareWidth(int reportWidth, int chartWidth) const {
  if (place == Qt::Horizontal) splitter->setSizes({reportWidth, chartWidth});
}

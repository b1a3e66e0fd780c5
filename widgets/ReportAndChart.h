// A report with its chart in one splitter, beside each other or one under the other.
#pragma once

#include <QList>
#include <QSize>
#include <Qt>

class QObject;
class QSplitter;
class QWidget;

// The narrowest a chart beside a report is made, and the least height of a chart under one, in
// pixels. Three charts in columns side by side may each be narrower: never below MinChartSide
// (widgets/ChartPanel.h).
inline constexpr int MinChartWidth = 360;
inline constexpr int MinChartHeight = 200;
// The least number of lines a report over its chart shows.
inline constexpr int ReportLeastLines = 6;

// A report with its chart in one splitter: the chart beside the report when the room takes the
// report and a chart of the least width, both at the zoom level, else under it; each change of the
// level places them again. Every window with a chart places it so.
struct ReportAndChart {
  QSplitter* splitter = nullptr;
  Qt::Orientation place = Qt::Vertical;  // when placed
  QObject* placement = nullptr;          // what places them again at each zoom level

  // The size of both, for a report of reportSize beside a chart chartWidth wide or over a chart
  // chartHeight high.
  QSize Wanted(QSize reportSize, int chartWidth, int chartHeight) const;
  // Beside each other, once the window has its size: the report reportWidth wide, the chart
  // chartWidth, both at the normal zoom level, and so again, scaled, at each change of the level;
  // under each other, nothing.
  void ShareWidth(int reportWidth, int chartWidth) const;
};
ReportAndChart PlaceReportAndChart(QWidget* report, QWidget* chart, int reportWidth, int room,
                                   QWidget* parent);

// Shares splitter out in percent of its length, once it first has one.
void ShareOnFirstResize(QSplitter* splitter, QList<int> percents);

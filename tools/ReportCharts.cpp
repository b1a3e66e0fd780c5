// The charts beside the reports, drawn with Qt Charts.
#include "tools/ReportCharts.h"

#include <QAreaSeries>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Fractions.h"
#include "engine/NumberFormat.h"

namespace {

const QColor BarColour(60, 110, 200);
const QColor CumulativeColour(210, 30, 30);
const QColor MeanColour(30, 140, 60);
const QColor RangeColour(240, 150, 20);
const QColor MiddleColour(110, 40, 150);
const QColor EventColours[] = {QColor(60, 110, 200), QColor(30, 140, 60), QColor(150, 60, 170)};

// Half the width of a bar, in values.
constexpr double BarHalfWidth = 0.4;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A tick step of 1, 2 or 5 times a power of ten that puts at most most ticks over span; at least 1.
double NiceStep(double span, int most) {
  const double raw = std::max(span / most, 1.0);
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0}) {
    if (m * power >= raw) return m * power;
  }
  return 10.0 * power;
}

// The chart's value axis at alignment, made the first time it is asked for and used again for
// every drawing after: the chart keeps graphics of axes that are removed from it.
QValueAxis* Axis(QChart* chart, Qt::Alignment alignment) {
  for (QAbstractAxis* axis : chart->axes()) {
    auto* value = qobject_cast<QValueAxis*>(axis);
    if (value && value->alignment() == alignment) {
      value->setVisible(true);
      return value;
    }
  }
  auto* axis = new QValueAxis;
  chart->addAxis(axis, alignment);
  return axis;
}

// An axis with its title, range and black labels, its ticks set by tickCount and no label format.
QValueAxis* ProbabilityAxis(QChart* chart, Qt::Alignment alignment, const QString& title, double low,
                            double high) {
  QValueAxis* axis = Axis(chart, alignment);
  axis->setTitleText(title);
  axis->setTitleBrush(QBrush(Qt::black));
  axis->setLabelsColor(Qt::black);
  axis->setTickType(QValueAxis::TicksFixed);
  axis->setTickCount(5);
  axis->setLabelFormat(QString());
  axis->setRange(low, high);
  return axis;
}

// The bottom axis of whole numbers (values, throw numbers, runs) from low to high.
QValueAxis* WholeNumberAxis(QChart* chart, const QString& title, double low, double high) {
  QValueAxis* axis = ProbabilityAxis(chart, Qt::AlignBottom, title, low, high);
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0.0);
  axis->setTickInterval(NiceStep(high - low, 12));
  axis->setLabelFormat(QStringLiteral("%d"));
  return axis;
}

// An axis that names the series drawn in colour against it, in place of a legend entry.
void NameInColour(QValueAxis* axis, const QColor& colour) {
  axis->setTitleBrush(colour.darker(120));
  axis->setLabelsColor(colour.darker(120));
}

void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

void HideFromLegend(QChart* chart, QAbstractSeries* series) {
  for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
}

// The bars with values first .. last as one filled outline: separate bars, or, when the bars are
// too many to draw one by one, the area under their tops.
QAreaSeries* BarArea(const std::vector<ChartBar>& bars, bool separate, int64_t first, int64_t last) {
  QList<QPointF> outline;
  for (const ChartBar& bar : bars) {
    if (bar.Value < first || bar.Value > last) continue;
    const double x = bar.Value;
    if (separate) {
      outline << QPointF(x - BarHalfWidth, 0) << QPointF(x - BarHalfWidth, bar.Probability)
              << QPointF(x + BarHalfWidth, bar.Probability) << QPointF(x + BarHalfWidth, 0);
    } else {
      if (outline.isEmpty()) outline << QPointF(x, 0);
      outline << QPointF(x, bar.Probability);
    }
  }
  if (outline.isEmpty()) return nullptr;
  if (!separate) outline << QPointF(outline.back().x(), 0);
  auto* top = new QLineSeries;
  top->replace(outline);
  auto* area = new QAreaSeries(top);
  top->setParent(area);
  return area;
}

// A marked stretch of throws in the waiting-time chart.
struct Stretch {
  QString name;
  int64_t first;
  int64_t last;
  QBrush brush;
};

// The bars, the marked stretches over them, the cumulative line and the mean, on a value axis
// named xTitle; the cumulative probability has its own axis on the right.
void ShowBars(QChart* chart, const std::vector<ChartBar>& bars, bool separate, const QString& xTitle,
              const QString& meanName, double mean, const std::vector<Stretch>& stretches) {
  if (bars.empty()) return;
  const double margin = separate ? 0.5 : 0.0;
  QValueAxis* x = WholeNumberAxis(chart, xTitle, bars.front().Value - margin, bars.back().Value + margin);
  double highest = 0.0;
  for (const ChartBar& bar : bars) highest = std::max(highest, bar.Probability);
  QValueAxis* y = ProbabilityAxis(chart, Qt::AlignLeft, QStringLiteral("Sandsynlighed"), 0.0, highest * 1.1);
  y->applyNiceNumbers();
  // As many decimals as the step between the ticks needs, and no more.
  const double tickStep = (y->max() - y->min()) / std::max(1, y->tickCount() - 1);
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(tickStep) + 1e-9)));
  y->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
  NameInColour(y, BarColour);
  QValueAxis* cumulativeAxis = ProbabilityAxis(chart, Qt::AlignRight, QStringLiteral("Kumuleret"), 0.0, 1.0);
  cumulativeAxis->setTickCount(6);
  cumulativeAxis->setLabelFormat(QStringLiteral("%.1f"));
  NameInColour(cumulativeAxis, CumulativeColour);

  QAreaSeries* all = BarArea(bars, separate, bars.front().Value, bars.back().Value);
  all->setName(QStringLiteral("Sandsynlighed"));
  all->setColor(BarColour);
  all->setBorderColor(BarColour.darker(130));
  Attach(chart, all, x, y);
  HideFromLegend(chart, all);
  for (const Stretch& stretch : stretches) {
    QAreaSeries* marked = BarArea(bars, separate, stretch.first, stretch.last);
    if (!marked) continue;
    marked->setName(stretch.name);
    marked->setBrush(stretch.brush);
    marked->setBorderColor(stretch.brush.color().darker(130));
    Attach(chart, marked, x, y);
  }

  auto* cumulative = new QLineSeries;
  cumulative->setName(QStringLiteral("Kumuleret"));
  for (const ChartBar& bar : bars) cumulative->append(bar.Value, bar.Cumulative);
  cumulative->setPen(QPen(CumulativeColour, 2));
  cumulative->setPointsVisible(separate);
  Attach(chart, cumulative, x, cumulativeAxis);
  HideFromLegend(chart, cumulative);

  auto* meanLine = new QLineSeries;
  meanLine->setName(meanName);
  meanLine->append(mean, 0.0);
  meanLine->append(mean, y->max());
  meanLine->setPen(QPen(MeanColour, 2, Qt::DashLine));
  Attach(chart, meanLine, x, y);
}

QString RangeText(int64_t first, int64_t last) { return QStringLiteral("%1 .. %2").arg(first).arg(last); }

}  // namespace

void ClearChart(QChart* chart) {
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) axis->setVisible(false);
  chart->setTitle(QString());
}

void ShowDistributionChart(QChart* chart, const DistributionChart& data) {
  ClearChart(chart);
  chart->setTitle(Text(data.Title));
  ShowBars(chart, data.Bars, true, QStringLiteral("Værdi"),
           QStringLiteral("Middelværdi ") + Text(Fixed(data.Mean, 0, 3)), data.Mean, {});
}

void ShowWaitingChart(QChart* chart, const WaitingChart& data) {
  ClearChart(chart);
  chart->setTitle(Text(data.Title));
  std::vector<Stretch> stretches;
  for (const ThrowMark& mark : data.Marks) {
    const int64_t last = mark.OpenEnd ? data.LastThrow : mark.Last;
    switch (mark.Kind) {
      case ThrowMarkKind::TypedRange:
        stretches.push_back({mark.OpenEnd ? QStringLiteral("Kast %1 og senere").arg(mark.First)
                                          : QStringLiteral("Indtastet ") + RangeText(mark.First, mark.Last),
                             mark.First, last, QBrush(RangeColour)});
        break;
      case ThrowMarkKind::LeftRange:
        stretches.push_back({QStringLiteral("Venstre ") + RangeText(mark.First, mark.Last), mark.First, last,
                             QBrush(RangeColour)});
        break;
      case ThrowMarkKind::MiddleRange:
        stretches.push_back({QStringLiteral("Midter ") + RangeText(mark.First, mark.Last), mark.First, last,
                             QBrush(MiddleColour, Qt::BDiagPattern)});
        break;
    }
  }
  ShowBars(chart, data.Bars, data.Step == 1, QStringLiteral("Kast nr."),
           QStringLiteral("Middeltal ") + Text(Fixed(data.Mean, 0, 2)), data.Mean, stretches);
}

void ShowSimulationChart(QChart* chart, const SimulationChart& data) {
  ClearChart(chart);
  chart->setTitle(QStringLiteral("Relativ hyppighed med 90%-konfidensinterval"));
  const double lastRun = std::max(1, data.Runs) + 0.5;
  QValueAxis* x = WholeNumberAxis(chart, QStringLiteral("Kørsel nr."), 0.5, lastRun);
  const ChartRange range = SimulationFrequencyRange(data);
  QValueAxis* y =
      ProbabilityAxis(chart, Qt::AlignLeft, QStringLiteral("Relativ hyppighed"), range.Low, range.High);
  y->setTickCount(std::clamp(static_cast<int>(std::lround((range.High - range.Low) / 0.05)), 2, 10) + 1);
  y->setLabelFormat(QStringLiteral("%.2f"));

  const double cap = 0.08;
  for (size_t i = 0; i < data.Series.size(); ++i) {
    const SimulationSeries& series = data.Series[i];
    const QColor colour = EventColours[i % std::size(EventColours)];
    // Two-event points stand a little apart, so that their bars do not hide each other.
    const double offset = (static_cast<double>(i) - (static_cast<double>(data.Series.size()) - 1) / 2) * 0.2;
    // The exact probability is named with the event's points, which have its colour.
    QString name = Text(series.Name);
    if (series.Exact) {
      // An impossible or certain event reads 0 or 1, as in the two-event report.
      const double p = *series.Exact;
      name += QStringLiteral(" (P = %1)")
                  .arg(p == 0.0   ? QStringLiteral("0")
                       : p == 1.0 ? QStringLiteral("1")
                                  : Text(ProbabilityText(p)));
      auto* exact = new QLineSeries;
      exact->append(0.5, *series.Exact);
      exact->append(lastRun, *series.Exact);
      exact->setPen(QPen(colour, 1.5, Qt::DashLine));
      Attach(chart, exact, x, y);
      HideFromLegend(chart, exact);
    }
    auto* points = new QScatterSeries;
    points->setName(name);
    points->setColor(colour);
    points->setBorderColor(colour.darker(130));
    points->setMarkerSize(9);
    for (const SimulationPoint& point : series.Points) {
      const double at = point.Run + offset;
      points->append(at, point.Frequency);
      // The interval: a bar from Lower to Upper with a cap at either end, in one stroke.
      auto* bar = new QLineSeries;
      bar->append(at - cap, point.Lower);
      bar->append(at + cap, point.Lower);
      bar->append(at, point.Lower);
      bar->append(at, point.Upper);
      bar->append(at - cap, point.Upper);
      bar->append(at + cap, point.Upper);
      bar->setPen(QPen(colour, 1.5));
      Attach(chart, bar, x, y);
      HideFromLegend(chart, bar);
    }
    Attach(chart, points, x, y);
  }
}

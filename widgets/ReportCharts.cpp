// The charts beside the reports, drawn with Qt Charts.
#include "widgets/ReportCharts.h"

#include <QAreaSeries>
#include <QChart>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QSet>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/Fractions.h"
#include "engine/NumberFormat.h"
#include "widgets/ChartFit.h"
#include "widgets/ChartPanel.h"

namespace {

const QColor BarColour(60, 110, 200);
const QColor CumulativeColour(210, 30, 30);
const QColor MeanColour(30, 140, 60);
const QColor RangeColour(240, 150, 20);
const QColor MiddleColour(110, 40, 150);
const QColor EventColours[] = {QColor(60, 110, 200), QColor(30, 140, 60), QColor(150, 60, 170)};

// Half the width of a bar, in values.
constexpr double BarHalfWidth = 0.4;
// The most marks a request makes: the left and the middle range.
constexpr size_t MarkSeries = 2;

// The outline of an area: one pixel wide whatever the scale, which the painter draws without
// working out the shape of a wide stroke.
QPen Outline(const QColor& colour) {
  QPen pen(colour, 1);
  pen.setCosmetic(true);
  return pen;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// One drawing into a chart. It keeps the chart's axes and series between drawings, for Qt Charts
// leaves graphics behind of every axis or series removed from a chart, and making them anew costs
// more than filling them again: what the drawing uses is shown, and when the drawing ends every
// other axis and series of the chart is hidden.
class Drawing {
 public:
  explicit Drawing(QChart* chart) : chart(chart) {}
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;
  ~Drawing() {
    for (QAbstractSeries* series : chart->series()) {
      if (!used.contains(series) && series->isVisible()) series->setVisible(false);
    }
    for (QAbstractAxis* axis : chart->axes()) {
      if (!used.contains(axis) && axis->isVisible()) axis->setVisible(false);
    }
  }

  // The value axis at alignment, made the first time.
  QValueAxis* Axis(Qt::Alignment alignment) {
    QValueAxis* axis = nullptr;
    for (QAbstractAxis* kept : chart->axes()) {
      auto* value = qobject_cast<QValueAxis*>(kept);
      if (value && value->alignment() == alignment) axis = value;
    }
    if (!axis) {
      axis = new QValueAxis;
      chart->addAxis(axis, alignment);
    }
    Use(axis);
    return axis;
  }

  // The series named key, made and attached to x and y the first time.
  template <typename Series>
  Series* Kept(const QString& key, QAbstractAxis* x, QAbstractAxis* y) {
    for (QAbstractSeries* series : chart->series()) {
      if (series->objectName() == key) {
        Use(series);
        return static_cast<Series*>(series);
      }
    }
    Series* series = nullptr;
    if constexpr (std::is_same_v<Series, QAreaSeries>) {
      auto* top = new QLineSeries;
      series = new QAreaSeries(top);
      top->setParent(series);
    } else {
      series = new Series;
    }
    series->setObjectName(key);
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    used.insert(series);
    return series;
  }

  // A series made but not wanted in this drawing: hidden when it ends.
  void Drop(QAbstractSeries* series) { used.remove(series); }

  QChart* const chart;

 private:
  template <typename Shown>
  void Use(Shown* shown) {
    used.insert(shown);
    if (!shown->isVisible()) shown->setVisible(true);
  }

  QSet<QObject*> used;
};

// The axis at alignment with its title and black labels (the chart's text colour on a dark
// background), at the zoom level. Qt Charts lays out an axis's labels afresh at every change of its
// range, so the range is set last, once.
QValueAxis* TitledAxis(Drawing& drawing, Qt::Alignment alignment, const QString& title) {
  QValueAxis* axis = drawing.Axis(alignment);
  DressAxis(drawing.chart, axis);
  axis->setTitleText(title);
  const QColor text = ChartText(drawing.chart, Qt::black);
  axis->setTitleBrush(QBrush(text));
  axis->setLabelsColor(text);
  return axis;
}

// The bottom axis of whole numbers (values, throw numbers, runs) from low to high, at most ten
// labels, as many as stand apart in the chart's width (widgets/ChartFit.h).
QValueAxis* WholeNumberAxis(Drawing& drawing, const QString& title, double low, double high) {
  QValueAxis* axis = TitledAxis(drawing, Qt::AlignBottom, title);
  SetTickRule(axis, {.low = low, .high = high, .least = 1.0, .most = 10});
  return axis;
}

// A probability from 0 to 1 on the axis at alignment, at most six labels, the ends labelled.
QValueAxis* ProbabilityAxis(Drawing& drawing, Qt::Alignment alignment, const QString& title, double high,
                            double least, int decimals) {
  QValueAxis* axis = TitledAxis(drawing, alignment, title);
  SetTickRule(axis, {.low = 0.0,
                     .high = high,
                     .least = least,
                     .most = 6,
                     .roundEnds = true,
                     .floor = 0.0,
                     .ceiling = 1.0,
                     .decimals = decimals});
  return axis;
}

// An axis of chart that names the series drawn in colour against it, in place of a legend entry.
void NameInColour(const QChart* chart, QValueAxis* axis, const QColor& colour) {
  const QColor text = ChartInk(chart, colour.darker(120));
  axis->setTitleBrush(text);
  axis->setLabelsColor(text);
}

void HideFromLegend(QChart* chart, QAbstractSeries* series) {
  for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
}

// The outline of the bars with values first .. last: separate bars, or, when the bars are too
// many to draw one by one, the area under their tops.
QList<QPointF> BarOutline(const std::vector<ChartBar>& bars, bool separate, int64_t first, int64_t last) {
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
  if (!separate && !outline.isEmpty()) outline << QPointF(outline.back().x(), 0);
  return outline;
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
void ShowBars(Drawing& drawing, const std::vector<ChartBar>& bars, bool separate, const QString& xTitle,
              const QString& meanName, double mean, const std::vector<Stretch>& stretches) {
  if (bars.empty()) return;
  QChart* chart = drawing.chart;
  const double margin = separate ? 0.5 : 0.0;
  QValueAxis* x = WholeNumberAxis(drawing, xTitle, bars.front().Value - margin, bars.back().Value + margin);
  double highest = 0.0;
  for (const ChartBar& bar : bars) highest = std::max(highest, bar.Probability);
  // Ticks of a round step up to a little over the highest bar, with as many decimals as the step
  // needs, and no more.
  QValueAxis* y = ProbabilityAxis(drawing, Qt::AlignLeft, QStringLiteral("Sandsynlighed"),
                                  std::min(1.0, highest * 1.05), 1e-9, 0);
  NameInColour(chart, y, BarColour);
  QValueAxis* cumulativeAxis =
      ProbabilityAxis(drawing, Qt::AlignRight, QStringLiteral("Kumuleret"), 1.0, 0.1, 1);
  NameInColour(chart, cumulativeAxis, CumulativeColour);

  auto* all = drawing.Kept<QAreaSeries>(QStringLiteral("bars"), x, y);
  all->upperSeries()->replace(BarOutline(bars, separate, bars.front().Value, bars.back().Value));
  all->setName(QStringLiteral("Sandsynlighed"));
  all->setColor(ChartInk(chart, BarColour));
  all->setPen(Outline(ChartInk(chart, BarColour.darker(130))));
  HideFromLegend(chart, all);
  // Both marks are made with the first drawing, so that they always lie over the bars and under
  // the lines; one that is not wanted stays hidden.
  for (size_t i = 0; i < MarkSeries; ++i) {
    auto* marked = drawing.Kept<QAreaSeries>(QStringLiteral("mark %1").arg(i), x, y);
    const QList<QPointF> outline = i < stretches.size()
                                       ? BarOutline(bars, separate, stretches[i].first, stretches[i].last)
                                       : QList<QPointF>();
    if (outline.isEmpty()) {  // no mark, or one beyond the bars drawn
      drawing.Drop(marked);
      continue;
    }
    marked->upperSeries()->replace(outline);
    marked->setName(stretches[i].name);
    marked->setBrush(stretches[i].brush);
    marked->setPen(Outline(ChartInk(chart, stretches[i].brush.color().darker(130))));
  }

  auto* cumulative = drawing.Kept<QLineSeries>(QStringLiteral("cumulative"), x, cumulativeAxis);
  QList<QPointF> points;
  for (const ChartBar& bar : bars) points << QPointF(bar.Value, bar.Cumulative);
  cumulative->replace(points);
  cumulative->setName(QStringLiteral("Kumuleret"));
  cumulative->setPen(QPen(ChartInk(chart, CumulativeColour), 2));
  cumulative->setPointsVisible(separate);
  HideFromLegend(chart, cumulative);

  auto* meanLine = drawing.Kept<QLineSeries>(QStringLiteral("mean"), x, y);
  // Up to the top of the plot, wherever the axis's ticks end: the plot cuts the line there.
  meanLine->replace({QPointF(mean, 0.0), QPointF(mean, 1.0)});
  meanLine->setName(meanName);
  meanLine->setPen(QPen(ChartInk(chart, MeanColour), 2, Qt::DashLine));
}

QString RangeText(int64_t first, int64_t last) { return QStringLiteral("%1 .. %2").arg(first).arg(last); }

// The left axis of the relative frequency over range, with ticks of a round step, as many as
// stand apart in the chart's height (at most ten), both ends labelled.
QValueAxis* FrequencyAxis(Drawing& drawing, const ChartRange& range) {
  QValueAxis* axis = TitledAxis(drawing, Qt::AlignLeft, QStringLiteral("Relativ hyppighed"));
  SetTickRule(axis, {.low = range.Low,
                     .high = range.High,
                     .least = 0.01,
                     .most = 10,
                     .roundEnds = true,
                     .floor = 0.0,
                     .ceiling = 1.0,
                     .decimals = 2});
  return axis;
}

// An event's legend entry: its name, with its exact probability when known; an impossible or
// certain event reads 0 or 1, as in the two-event report.
QString LegendName(const std::string& event, std::optional<double> exact) {
  QString name = Text(event);
  if (exact) {
    const double p = *exact;
    name += QStringLiteral(" (P = %1)")
                .arg(p == 0.0   ? QStringLiteral("0")
                     : p == 1.0 ? QStringLiteral("1")
                                : Text(ProbabilityText(p)));
  }
  return name;
}

}  // namespace

void ClearChart(QChart* chart) {
  { const Drawing nothing(chart); }
  chart->setTitle(QString());
}

void ShowDistributionChart(QChart* chart, const DistributionChart& data) {
  Drawing drawing(chart);
  chart->setTitle(Text(data.Title));
  ShowBars(drawing, data.Bars, true, QStringLiteral("Værdi"),
           QStringLiteral("Middelværdi ") + Text(Fixed(data.Mean, 0, 3)), data.Mean, {});
}

void ShowWaitingChart(QChart* chart, const WaitingChart& data) {
  Drawing drawing(chart);
  chart->setTitle(Text(data.Title));
  std::vector<Stretch> stretches;
  for (const ThrowMark& mark : data.Marks) {
    const int64_t last = mark.OpenEnd ? data.LastThrow : mark.Last;
    switch (mark.Kind) {
      case ThrowMarkKind::TypedRange:
        stretches.push_back({mark.OpenEnd
                                 ? QStringLiteral("Kast %1 og senere").arg(mark.First)
                                 : QStringLiteral("Indtastet område ") + RangeText(mark.First, mark.Last),
                             mark.First, last, QBrush(RangeColour)});
        break;
      case ThrowMarkKind::LeftRange:
        stretches.push_back({QStringLiteral("Venstreområde ") + RangeText(mark.First, mark.Last), mark.First,
                             last, QBrush(RangeColour)});
        break;
      case ThrowMarkKind::MiddleRange:
        stretches.push_back({QStringLiteral("Midterområde ") + RangeText(mark.First, mark.Last), mark.First,
                             last, QBrush(ChartInk(chart, MiddleColour), Qt::BDiagPattern)});
        break;
    }
  }
  ShowBars(drawing, data.Bars, data.Step == 1, QStringLiteral("Kast nr."),
           QStringLiteral("Middeltal ") + Text(Fixed(data.Mean, 0, 2)), data.Mean, stretches);
}

void ShowSimulationChart(QChart* chart, const SimulationChart& data) {
  Drawing drawing(chart);
  chart->setTitle(QStringLiteral("Relativ hyppighed med 90%-konfidensinterval"));
  // The runs the data holds: the latest, however many came before.
  int32_t firstRun = data.Runs + 1;
  for (const SimulationSeries& series : data.Series) {
    if (!series.Points.empty()) firstRun = std::min(firstRun, series.Points.front().Run);
  }
  const double lastRun = std::max(1, data.Runs) + 0.5;
  const double start = std::min(firstRun, std::max(1, data.Runs)) - 0.5;
  QValueAxis* x = WholeNumberAxis(drawing, QStringLiteral("Kørsel nr."), start, lastRun);
  QValueAxis* y = FrequencyAxis(drawing, SimulationFrequencyRange(data));

  const double cap = 0.08;
  for (size_t i = 0; i < data.Series.size(); ++i) {
    const SimulationSeries& series = data.Series[i];
    const QColor colour = ChartInk(chart, EventColours[i % std::size(EventColours)]);
    const QColor border = ChartInk(chart, EventColours[i % std::size(EventColours)].darker(130));
    // Two-event points stand a little apart, so that their bars do not hide each other.
    const double offset = (static_cast<double>(i) - (static_cast<double>(data.Series.size()) - 1) / 2) * 0.2;
    // The legend's entry: the event's name and colour, with its exact probability when known.
    const QString name = LegendName(series.Name, series.Exact);
    auto* entry = drawing.Kept<QScatterSeries>(QStringLiteral("event %1").arg(i), x, y);
    entry->setName(name);
    entry->setColor(colour);
    entry->setBorderColor(border);
    entry->setMarkerSize(9);
    if (series.Exact) {
      auto* exact = drawing.Kept<QLineSeries>(QStringLiteral("exact %1").arg(i), x, y);
      exact->replace({QPointF(start, *series.Exact), QPointF(lastRun, *series.Exact)});
      exact->setPen(QPen(colour, 1.5, Qt::DashLine));
      HideFromLegend(chart, exact);
    }
    // Each run's interval and point, the point over its interval: a bar from Lower to Upper with
    // a cap at either end, in one stroke. The series are kept by place, not by run, so that their
    // number stays bounded as the runs go on.
    for (size_t slot = 0; slot < series.Points.size(); ++slot) {
      const SimulationPoint& point = series.Points[slot];
      const double at = point.Run + offset;
      auto* bar = drawing.Kept<QLineSeries>(QStringLiteral("bar %1 %2").arg(i).arg(slot), x, y);
      bar->replace({QPointF(at - cap, point.Lower), QPointF(at + cap, point.Lower), QPointF(at, point.Lower),
                    QPointF(at, point.Upper), QPointF(at - cap, point.Upper),
                    QPointF(at + cap, point.Upper)});
      bar->setPen(QPen(colour, 1.5));
      HideFromLegend(chart, bar);
      auto* dot = drawing.Kept<QScatterSeries>(QStringLiteral("point %1 %2").arg(i).arg(slot), x, y);
      dot->replace({QPointF(at, point.Frequency)});
      dot->setColor(colour);
      dot->setBorderColor(border);
      dot->setMarkerSize(9);
      HideFromLegend(chart, dot);
    }
  }
}

namespace {

// The most points of a drawn line: the latest run, each earlier run and each band.
constexpr int32_t LatestRunPoints = 300;
constexpr int32_t EarlierRunPoints = 80;
constexpr int32_t BandPoints = 120;

QList<QPointF> FrequencyLine(const std::vector<int32_t>& counts, int32_t most) {
  QList<QPointF> line;
  for (int32_t n : SampledThrows(static_cast<int32_t>(counts.size()), most)) {
    line << QPointF(n, static_cast<double>(counts[static_cast<size_t>(n - 1)]) / n);
  }
  return line;
}

// "Gæt først": the pupil's guess for the latest run as a dotted level line across, over the runs, in
// the colour of the event guessed (the last one); made only once a run has a guess.
template <typename ColourOf>
void ShowGuessLevel(Drawing& drawing, const RunningChartData& data, QValueAxis* x, QValueAxis* y,
                    const ColourOf& colourOf) {
  const std::optional<double> level = GuessLevel(data);
  if (!level || data.Events.empty()) return;
  auto* guess = drawing.Kept<QLineSeries>(QStringLiteral("guess"), x, y);
  guess->replace({QPointF(0, *level), QPointF(LongestRun(data), *level)});
  guess->setPen(QPen(colourOf(data.Events.size() - 1), 2.5, Qt::DotLine));
  const RunningRun& latest = data.Runs.back();
  guess->setName(QStringLiteral("Dit gæt: %1 af %2").arg(*latest.Guess).arg(latest.Throws));
}

}  // namespace

void ShowRunningChart(QChart* chart, const RunningChartData& data) {
  Drawing drawing(chart);
  chart->setTitle(QStringLiteral("Relativ hyppighed kast for kast"));
  const int32_t longest = LongestRun(data);
  QValueAxis* x = WholeNumberAxis(drawing, QStringLiteral("Antal kast"), 0.0, longest);
  QValueAxis* y = FrequencyAxis(drawing, RunningFrequencyRange(data));

  // Every series is made in the first drawing, in the order they lie over each other: the bands at
  // the bottom, then the exact lines, the earlier runs and the latest runs on top. One not wanted
  // in a drawing stays hidden.
  const auto colourOf = [chart](size_t i) {
    return ChartInk(chart, EventColours[i % std::size(EventColours)]);
  };
  for (size_t i = 0; i < data.Events.size(); ++i) {
    const RunningEvent& event = data.Events[i];
    auto* band = drawing.Kept<QAreaSeries>(QStringLiteral("band %1").arg(i), x, y);
    if (!band->lowerSeries()) band->setLowerSeries(new QLineSeries(band));
    if (!event.Exact || event.Band.empty()) {
      drawing.Drop(band);
      continue;
    }
    // The frequencies between which n throws land 9 times in 10.
    const int32_t last = std::min<int32_t>(longest, BandFrom + static_cast<int32_t>(event.Band.size()) - 1);
    QList<QPointF> upper;
    QList<QPointF> lower;
    for (int32_t at : SampledThrows(last - BandFrom + 1, BandPoints)) {
      const int32_t n = BandFrom + at - 1;
      const CentralRegion& region = event.Band[static_cast<size_t>(at - 1)];
      upper << QPointF(n, static_cast<double>(region.Hi) / n);
      lower << QPointF(n, static_cast<double>(region.Lo) / n);
    }
    band->upperSeries()->replace(upper);
    band->lowerSeries()->replace(lower);
    QColor fill = colourOf(i);
    fill.setAlpha(55);
    band->setBrush(fill);
    QColor edge = colourOf(i);
    edge.setAlpha(150);
    band->setPen(Outline(edge));
    band->setName(QStringLiteral("90%-bånd for ") + Text(event.Name));
    HideFromLegend(chart, band);
  }
  for (size_t i = 0; i < data.Events.size(); ++i) {
    const RunningEvent& event = data.Events[i];
    auto* exact = drawing.Kept<QLineSeries>(QStringLiteral("exact %1").arg(i), x, y);
    if (!event.Exact) {
      drawing.Drop(exact);
      continue;
    }
    exact->replace({QPointF(0, *event.Exact), QPointF(longest, *event.Exact)});
    exact->setPen(QPen(colourOf(i), 1.5, Qt::DashLine));
    exact->setName(QStringLiteral("Nøjagtig P(%1)").arg(Text(event.Name)));
    HideFromLegend(chart, exact);
  }
  // The runs, kept by place so that their number stays bounded. A line made later lies over one
  // made earlier, so the latest run takes the last place in use, over the faint earlier runs.
  for (size_t i = 0; i < data.Events.size(); ++i) {
    QColor faint = colourOf(i);
    faint.setAlpha(70);
    for (size_t slot = 0; slot < data.Runs.size(); ++slot) {
      const RunningRun& run = data.Runs[slot];
      auto* line = drawing.Kept<QLineSeries>(QStringLiteral("run %1 %2").arg(i).arg(slot), x, y);
      const bool latest = slot + 1 == data.Runs.size();
      // A line that shows the same throws of the same run of this showing, in the same role, is
      // left as it is.
      const size_t thrown = i < run.Counts.size() ? run.Counts[i].size() : 0;
      const QString shows =
          QStringLiteral("%1 %2 %3 %4").arg(data.Showing).arg(run.Number).arg(thrown).arg(latest);
      if (line->property("shows").toString() != shows) {
        line->replace(thrown > 0 ? FrequencyLine(run.Counts[i], latest ? LatestRunPoints : EarlierRunPoints)
                                 : QList<QPointF>());
        line->setProperty("shows", shows);
      }
      if (latest) {
        line->setPen(QPen(colourOf(i), 2));
        line->setName(LegendName(data.Events[i].Name, data.Events[i].Exact));
        for (QLegendMarker* marker : chart->legend()->markers(line)) marker->setVisible(true);
      } else {
        line->setPen(QPen(faint, 1));
        line->setName(QStringLiteral("Kørsel %1, ").arg(run.Number) + Text(data.Events[i].Name));
        HideFromLegend(chart, line);
      }
    }
  }
  ShowGuessLevel(drawing, data, x, y, colourOf);
}

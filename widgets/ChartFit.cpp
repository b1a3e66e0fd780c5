// A chart's text made to fit its size.
#include "widgets/ChartFit.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Where an axis keeps its rule.
constexpr char RuleProperty[] = "tickRule";

// The room Qt Charts keeps on either side of a label, and what its text item adds to the text, in
// pixels, with a little to spare.
constexpr double LabelPadding = 4.0;
constexpr double TextItemMargin = 3.0;
// How far a value may lie off a tick and still count as on it, in steps.
constexpr double OnTick = 1e-9;

// The round steps from least up: 1, 2 and 5 times powers of ten.
double NextRoundStep(double step) {
  // OnTick keeps the logarithm of an exact power of ten from falling a decade low, where the
  // result could be step itself and Fitted would not advance. For 0.2 the power is 0.1, and 5 *
  // 0.1 is the first candidate above it.
  const double power = std::pow(10.0, std::floor(std::log10(step) + OnTick));
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    if (m * power > step * (1 + OnTick)) return m * power;
  }
  return 10.0 * power;
}

// Takes a step that equals least, unlike NextRoundStep: 12 gives 20, and 20 stays 20. least must
// be above zero for its logarithm.
double FirstRoundStep(double least) {
  const double power = std::pow(10.0, std::floor(std::log10(least) + OnTick));
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    if (m * power >= least * (1 - OnTick)) return m * power;
  }
  return 10.0 * power;
}

// 0.05 has a logarithm of about -1.3, floored to -2, so two decimals; steps from 1 up need none.
int DecimalsOf(double step) { return std::max(0, static_cast<int>(-std::floor(std::log10(step) + OnTick))); }

// The outcome of one candidate step, which Fitted judges by count and label room before any of it
// reaches the axis.
struct Ticks {
  double step = 1.0;
  double low = 0.0;
  double high = 1.0;
  int decimals = 0;
  int count = 0;
};

Ticks TicksFor(const TickRule& rule, double step) {
  Ticks ticks;
  ticks.step = step;
  ticks.low = rule.low;
  ticks.high = rule.high;
  // With step 10, 3 .. 47 becomes 0 .. 50. OnTick keeps an end already on a tick from moving out a
  // whole step, and an end held by floor or ceiling may lie between ticks.
  if (rule.roundEnds) {
    ticks.low = std::max(rule.floor, std::floor(rule.low / step + OnTick) * step);
    ticks.high = std::min(rule.ceiling, std::ceil(rule.high / step - OnTick) * step);
  }
  // A range without extent gets one step, so the axis never has equal ends.
  if (ticks.high <= ticks.low) ticks.high = ticks.low + step;
  ticks.decimals = std::max(rule.decimals, DecimalsOf(step));
  // Counts the multiples of step inside the range: 3 .. 47 with step 10 has 10, 20, 30 and 40,
  // hence 4 - 1 + 1.
  ticks.count =
      static_cast<int>(std::floor(ticks.high / step + OnTick) - std::ceil(ticks.low / step - OnTick)) + 1;
  return ticks;
}

QString Label(double value, int decimals) {
  return decimals == 0 ? QString::number(std::llround(value)) : QString::number(value, 'f', decimals);
}

// The room one label takes along the axis.
double LabelExtent(const Ticks& ticks, const QFontMetricsF& metrics, bool horizontal) {
  // Labels of a vertical axis stack, so their height counts and not their width.
  if (!horizontal) return metrics.lineSpacing() + TextItemMargin + 2 * LabelPadding;
  // The outermost ticks stand for all the labels when the widest is sought.
  const double first = std::ceil(ticks.low / ticks.step - OnTick) * ticks.step;
  const double last = std::floor(ticks.high / ticks.step + OnTick) * ticks.step;
  const double widest = std::max(metrics.horizontalAdvance(Label(first, ticks.decimals)),
                                 metrics.horizontalAdvance(Label(last, ticks.decimals)));
  return widest + TextItemMargin + 2 * LabelPadding;
}

// The finest round step whose labels all fit along length; the coarsest tried when none does.
Ticks Fitted(const TickRule& rule, double length, const QFontMetricsF& metrics, bool horizontal) {
  const double span = std::max(rule.high - rule.low, rule.least);
  Ticks ticks;
  for (double step = FirstRoundStep(rule.least);; step = NextRoundStep(step)) {
    ticks = TicksFor(rule, step);
    const bool fits = ticks.count * LabelExtent(ticks, metrics, horizontal) <= length;
    // For 0 .. 100 with least 1, most 10 and ample length, step 10 gives 11 ticks and is passed
    // over, and 20 gives 6 and is taken. The test against span ends the loop when no step fits.
    if ((fits && ticks.count <= rule.most) || step > span) return ticks;
  }
}

}  // namespace

void SetTickRule(QValueAxis* axis, const TickRule& rule) {
  axis->setProperty(RuleProperty, QVariant::fromValue(rule));
  // The length is not known here, so the first step aims at about five intervals; FitAxis refines
  // it later.
  const Ticks ticks = TicksFor(rule, FirstRoundStep(std::max(rule.least, (rule.high - rule.low) / 5)));
  axis->setTickType(QValueAxis::TicksDynamic);
  // Anchored at zero, the ticks fall on multiples of the step, which is what TicksFor counts.
  axis->setTickAnchor(0.0);
  axis->setTickInterval(ticks.step);
  axis->setLabelFormat(ticks.decimals == 0 ? QStringLiteral("%d")
                                           : QStringLiteral("%.%1f").arg(ticks.decimals));
  axis->setRange(ticks.low, ticks.high);
}

bool FitAxis(QValueAxis* axis, double length, const QString& plainTitle) {
  bool changed = false;
  const bool horizontal = axis->orientation() == Qt::Horizontal;
  const QVariant stored = axis->property(RuleProperty);
  if (stored.isValid() && length > 0) {
    // Starts from the stored rule and not the axis's present range, so ends rounded out by an
    // earlier fit do not widen further.
    const TickRule rule = stored.value<TickRule>();
    const Ticks ticks = Fitted(rule, length, QFontMetricsF(axis->labelsFont()), horizontal);
    const QString format =
        ticks.decimals == 0 ? QStringLiteral("%d") : QStringLiteral("%.%1f").arg(ticks.decimals);
    // An axis already in this state reports no change, which lets ChartPanel::FitText stop its
    // passes early.
    if (axis->tickInterval() != ticks.step || axis->labelFormat() != format || axis->min() != ticks.low ||
        axis->max() != ticks.high) {
      axis->setTickInterval(ticks.step);
      axis->setLabelFormat(format);
      axis->setRange(ticks.low, ticks.high);
      changed = true;
    }
  }
  if (!plainTitle.isEmpty() && length > 0) {
    // Wraps the plain title anew each time, since the axis's own text already holds escapes and
    // line breaks from the last fit.
    const QString title = WrappedText(plainTitle, axis->titleFont(), length - 2 * TextItemMargin);
    if (axis->titleText() != title) {
      axis->setTitleText(title);
      changed = true;
    }
  }
  return changed;
}

QString WrappedText(const QString& text, const QFont& font, double width) {
  const QFontMetricsF metrics(font);
  QStringList lines;
  QString line;
  for (const QString& word : text.split(QChar(' '), Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + QChar(' ') + word;
    // The test for an empty line lets a word wider than width stand alone without an empty line
    // before it.
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      lines << line;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) lines << line;
  // Escaped only after measuring, so that an entity such as &amp; counts as the one character
  // shown, and before joining, so that the breaks stay markup.
  for (QString& wrapped : lines) wrapped = wrapped.toHtmlEscaped();
  return lines.join(QStringLiteral("<br>"));
}

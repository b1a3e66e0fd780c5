// A chart's text made to fit its size at any zoom level: titles wrapped into lines instead of cut,
// and on each value axis as many ticks of a round step as leave room for every label whole.
#pragma once

#include <QMetaType>
#include <QString>
#include <limits>

class QFont;
class QValueAxis;

// How a value axis picks its ticks: the finest step of 1, 2 or 5 times a power of ten, at least
// least, that puts at most most ticks over low .. high with room for each label along the axis. With
// roundEnds the range's ends move out to ticks (never beyond floor and ceiling), so both are labelled.
// The labels have at least decimals decimals, more where the step needs them.
struct TickRule {
  double low = 0.0;
  double high = 1.0;
  double least = 1.0;
  int most = 10;
  bool roundEnds = false;
  double floor = -std::numeric_limits<double>::infinity();
  double ceiling = std::numeric_limits<double>::infinity();
  int decimals = 0;
};
Q_DECLARE_METATYPE(TickRule)

// The rule axis's ticks follow from now on; it takes a first step and range at once.
void SetTickRule(QValueAxis* axis, const TickRule& rule);

// Ticks of axis for its length along the plot area, in pixels, by its rule (an axis without one is
// left as it is), and its title, as it was drawn (plainTitle), wrapped into that length. True when
// anything changed.
bool FitAxis(QValueAxis* axis, double length, const QString& plainTitle);

// text, plain, as rich text wrapped at blanks into lines no wider than width pixels in font; a word
// wider than that keeps a line of its own.
QString WrappedText(const QString& text, const QFont& font, double width);

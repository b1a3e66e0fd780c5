// Contrast of colours.
#include "widgets/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(const QColor& background) {
  return ContrastRatio(background, Qt::white) > ContrastRatio(background, Qt::black);
}

QColor Mixed(const QColor& a, const QColor& b, double share) {
  const QColor x = a.toRgb();
  const QColor y = b.toRgb();
  const auto mix = [share](double p, double q) { return p + (q - p) * share; };
  return QColor::fromRgbF(static_cast<float>(mix(x.redF(), y.redF())),
                          static_cast<float>(mix(x.greenF(), y.greenF())),
                          static_cast<float>(mix(x.blueF(), y.blueF())), static_cast<float>(x.alphaF()));
}

// Black or white stands out from any background by at least 4.58, so for a least up to that the
// search ends with a colour that reads.
QColor Readable(const QColor& colour, const QColor& background, double least) {
  if (ContrastRatio(colour, background) >= least) return colour;
  const QColor far = IsDark(background) ? QColor(Qt::white) : QColor(Qt::black);
  // In whole 8-bit channels, as a picture or a print keeps it.
  const auto mixed = [&](double share) { return QColor::fromRgba(Mixed(colour, far, share).rgba()); };
  double low = 0.0;  // too little of far
  double high = 1.0;
  for (int step = 0; step < 16; ++step) {
    const double middle = (low + high) / 2;
    (ContrastRatio(mixed(middle), background) >= least ? high : low) = middle;
  }
  return mixed(high);
}

// The dice of a throw.
#include "tools/ThrowPicture.h"

#include <QPainter>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "engine/AppState.h"
#include "widgets/Icons.h"
#include "widgets/Zoom.h"

namespace {

constexpr int DieSide = 20;
constexpr int Gap = 3;

}  // namespace

ThrowPicture::ThrowPicture(const char* name, QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromLatin1(name));
  setAccessibleName(QStringLiteral("Seneste kast"));
  // With a fixed policy the layout gives exactly sizeHint, so whatever changes the hint must call
  // updateGeometry, as the zoom handler and Show do.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // The dice grow with the text around them.
  OnLevelChange(this, [this] {
    updateGeometry();
    update();
  });
}

void ThrowPicture::Show(const std::vector<int>& shown) {
  const size_t before = pips.size();
  // Keeps the first MaxDice pips at most; an empty throw leaves no dice to draw.
  pips.assign(shown.begin(),
              shown.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(shown.size(), MaxDice)));
  QStringList faces;
  for (int pip : pips) faces << QString::number(pip);
  setAccessibleDescription(faces.join(QLatin1Char(' ')));
  // The hint depends on the number of dice, not their faces, so five new dice after five old ones
  // need only a repaint.
  if (pips.size() != before) updateGeometry();
  update();
}

// As wide as the dice shown, two at least, so that the picture takes no room it does not use.
QSize ThrowPicture::sizeHint() const {
  const Zoom& zoom = Zoom::Shared();
  const int dice = std::max<int>(2, static_cast<int>(pips.size()));
  // The 2 extra pixels leave one above and one below the dice, which paintEvent centres.
  return {dice * zoom.Pixels(DieSide + Gap), zoom.Pixels(DieSide) + 2};
}

void ThrowPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double side = Zoom::Shared().Scaled(static_cast<double>(DieSide));
  const double step = Zoom::Shared().Scaled(static_cast<double>(DieSide + Gap));
  const double top = (height() - side) / 2.0;
  for (size_t d = 0; d < pips.size(); ++d) {
    const int face = pips[d] >= 1 && pips[d] <= FaceCount ? pips[d] : 0;
    // Unzoomed, the third die starts at 1 + 2 * 23 = 47 and ends at 67, within the 69 pixels
    // sizeHint asks for.
    const QRectF box(1 + static_cast<double>(d) * step, top, side, side);
    DrawDie(p, box, face, QColor(250, 250, 245), QColor(30, 30, 30));
  }
}

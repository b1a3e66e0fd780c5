// The dice of a throw.
#include "tools/ThrowPicture.h"

#include <QPainter>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "engine/AppState.h"
#include "widgets/Icons.h"

namespace {

constexpr int DieSide = 20;
constexpr int Gap = 3;

}  // namespace

ThrowPicture::ThrowPicture(const char* name, QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromLatin1(name));
  setAccessibleName(QStringLiteral("Seneste kast"));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ThrowPicture::Show(const std::vector<int>& shown) {
  pips.assign(shown.begin(),
              shown.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(shown.size(), MaxDice)));
  QStringList faces;
  for (int pip : pips) faces << QString::number(pip);
  setAccessibleDescription(faces.join(QLatin1Char(' ')));
  update();
}

QSize ThrowPicture::sizeHint() const { return {MaxDice * (DieSide + Gap), DieSide + 2}; }

void ThrowPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double top = (height() - DieSide) / 2.0;
  for (size_t d = 0; d < pips.size(); ++d) {
    const int face = pips[d] >= 1 && pips[d] <= FaceCount ? pips[d] : 0;
    const QRectF box(1 + static_cast<double>(d) * (DieSide + Gap), top, DieSide, DieSide);
    DrawDie(p, box, face, QColor(250, 250, 245), QColor(30, 30, 30));
  }
}

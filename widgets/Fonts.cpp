// The program's fonts.
#include "widgets/Fonts.h"

#include <QFontInfo>
#include <algorithm>

#include "widgets/Zoom.h"

namespace {

// The floor at work: with desktop text 16 pixels high, a request for 12 gives 16 and one for 20
// stays 20.
QFont Sized(QFont font, int pixelSize, bool bold) {
  font.setPixelSize(std::max(pixelSize, DesktopPixelSize()));
  font.setBold(bold);
  return font;
}

}  // namespace

// QFontInfo gives the height of the matched font even where it was set in points;
// QFont::pixelSize() would then be -1.
int DesktopPixelSize() { return QFontInfo(Zoom::Shared().DesktopFont()).pixelSize(); }

QFont CourierNew(int pixelSize, bool bold) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return Sized(font, pixelSize, bold);
}

QFont SansSerif(int pixelSize, bool bold) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  return Sized(font, pixelSize, bold);
}

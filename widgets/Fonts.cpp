// The program's fonts.
#include "widgets/Fonts.h"

QFont CourierNew(int pixelSize, bool bold) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  // A size in pixels, unlike one in points, does not change with the screen's dots per inch.
  // SansSerif sets its size likewise.
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QFont SansSerif(int pixelSize, bool bold) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

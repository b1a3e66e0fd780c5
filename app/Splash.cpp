// Decoding the splash picture through Qt's JPEG plugin.
#include "app/Splash.h"

#include <QImageReader>

QImage LoadSplash() {
  if (!QImageReader::supportedImageFormats().contains("jpeg")) return {};
  QImageReader reader(QString::fromLatin1(SplashResource), "jpeg");
  return reader.read();
}

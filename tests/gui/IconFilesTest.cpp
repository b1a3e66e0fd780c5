// The program icon's files for the desktop's icon theme are the icon the windows show: every PNG
// size and the SVG (make_icons draws them again when the drawing changes).
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "tests/gui/WindowTestMain.h"
#include "widgets/Icons.h"

namespace {

QString IconFile(const QString& folder, const QString& name) {
  return QStringLiteral(ZERBO_SOURCE_DIR "/resources/icons/hicolor/%1/apps/%2").arg(folder, name);
}

// How many pixels differ from the drawing by more than tolerance in some channel.
int DifferentPixels(const QImage& file, const QImage& drawn, int tolerance) {
  const QImage a = file.convertToFormat(QImage::Format_ARGB32);
  const QImage b = drawn.convertToFormat(QImage::Format_ARGB32);
  int different = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      // Colour counts only where the pixel is not transparent.
      const bool seen = qAlpha(p) > 0 || qAlpha(q) > 0;
      const int colour = seen ? std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                          std::abs(qBlue(p) - qBlue(q))})
                              : 0;
      if (std::max(colour, std::abs(qAlpha(p) - qAlpha(q))) > tolerance) ++different;
    }
  }
  return different;
}

}  // namespace

class IconFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void pngFileIsTheProgramIcon_data() {
    QTest::addColumn<int>("size");
    for (int size : IconThemeSizes) QTest::newRow(qPrintable(QString("%1 pixels").arg(size))) << size;
  }

  void pngFileIsTheProgramIcon() {
    QFETCH(int, size);
    const QImage file(IconFile(QString("%1x%1").arg(size), "zerbo.png"));
    QCOMPARE(file.size(), QSize(size, size));
    QVERIFY(file.hasAlphaChannel());
    // Only the rounding of colours under partial transparency may differ.
    QCOMPARE(DifferentPixels(file, DiePixmap(size).toImage(), 2), 0);
  }

  void svgFileIsTheProgramIcon() {
    QImageReader reader(IconFile("scalable", "zerbo.svg"));
    if (!reader.canRead()) QSKIP("Qt's SVG image plugin is not installed");
    reader.setScaledSize(QSize(256, 256));
    const QImage file = reader.read();
    QCOMPARE(file.size(), QSize(256, 256));
    // Another rasteriser: the edges may shade a little differently, nothing else.
    QVERIFY(DifferentPixels(file, DiePixmap(256).toImage(), 48) < 256 * 256 / 100);
  }
};

ZERBO_TEST_MAIN(IconFilesTest)
#include "IconFilesTest.moc"

// The drawn icons: each size is drawn when it is asked for, the disabled picture is derived.
#include <QtTest>

#include "tests/gui/WindowTestMain.h"
#include "widgets/Icons.h"

namespace {

// How many pixels of the picture are not transparent.
int InkedPixels(const QPixmap& pixmap) {
  // A null pixmap gives an image of height 0, so the loops do not run and the count is 0.
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  int inked = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
  }
  return inked;
}

}  // namespace

class IconsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row sends one icon through every check of drawnAtTheSizeAsked; an icon without a row here
  // is not drawn by that test.
  void drawnAtTheSizeAsked_data() {
    QTest::addColumn<QIcon>("icon");
    QTest::newRow("printer") << PrinterIcon();
    QTest::newRow("pencil") << PencilIcon();
    QTest::newRow("two pages") << TwoPagesIcon();
    QTest::newRow("new event") << NewEventIcon();
    QTest::newRow("glasses") << GlassesTickIcon();
    QTest::newRow("digits") << DigitsIcon();
    QTest::newRow("two dice") << TwoDiceIcon();
    QTest::newRow("exit door") << ExitDoorIcon();
    QTest::newRow("eraser") << EraserIcon();
    QTest::newRow("chart") << ChartIcon();
    QTest::newRow("outcomes") << OutcomesIcon();
    QTest::newRow("cross table") << CrossTableIcon();
    QTest::newRow("dice count") << DiceCountIcon();
    QTest::newRow("table") << TableIcon();
    QTest::newRow("csv file") << CsvFileIcon();
    QTest::newRow("program") << ProgramIcon();
  }

  void drawnAtTheSizeAsked() {
    QFETCH(QIcon, icon);
    QVERIFY(!icon.isNull());
    for (int side : {16, 24, 26, 48}) {
      // The ratio is fixed at 1.0 so that the size in pixels equals side whatever the scaling of
      // the screen.
      const QPixmap normal = icon.pixmap(QSize(side, side), 1.0);
      QCOMPARE(normal.size(), QSize(side, side));
      // More than an eighth must be inked, so a blank or nearly blank drawing fails: at 16 the
      // limit is 32 of 256 pixels, at 26 it is 84 of 676.
      QVERIFY2(InkedPixels(normal) > side * side / 8, qPrintable(QString::number(side)));
      // Asked again, the same picture comes back.
      QCOMPARE(icon.pixmap(QSize(side, side), 1.0).cacheKey(), normal.cacheKey());
      // The images are compared pixel by pixel, since two pixmaps can have different cache keys
      // and still look alike.
      const QPixmap disabled = icon.pixmap(QSize(side, side), 1.0, QIcon::Disabled);
      QCOMPARE(disabled.size(), QSize(side, side));
      QVERIFY(disabled.toImage() != normal.toImage());
    }
    // A wide request gets the largest square that fits.
    QCOMPARE(icon.pixmap(QSize(40, 24), 1.0).size(), QSize(24, 24));
  }

  void copiesShareWhatIsDrawn() {
    const QIcon icon = TwoDiceIcon();
    const QIcon copy = icon;
    // Equal cache keys mean shared pixmap data, so a copy that drew its own identical picture
    // would fail.
    QCOMPARE(copy.pixmap(QSize(26, 26), 1.0).cacheKey(), icon.pixmap(QSize(26, 26), 1.0).cacheKey());
  }
};

ZERBO_TEST_MAIN(IconsTest)
#include "IconsTest.moc"

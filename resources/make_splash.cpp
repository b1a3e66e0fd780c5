// Draws the splash picture (270 x 220, three dice on green felt) and saves it as a JPEG.
// Usage: make_splash <output.jpg>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cstdio>
#include <vector>

namespace {

// Builds the picture in memory as layers, each painted over the last: the felt, then the dice,
// then the lettering, and only then writes it to disk. DrawDie turns and moves the coordinate
// system so that a die can be drawn upright around the origin, whatever its place and angle. It
// saves the painter first and restores it last, so that the next die and the texts start from the
// picture's own coordinates.
void DrawDie(QPainter& p, QPointF centre, double side, double angle, int pips, QColor body, QColor pip) {
  p.save();
  p.translate(centre);
  p.rotate(angle);
  const QRectF box(-side / 2, -side / 2, side, side);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawRoundedRect(box.translated(side * 0.07, side * 0.09), side / 6, side / 6);  // shadow
  QLinearGradient shade(box.topLeft(), box.bottomRight());
  shade.setColorAt(0, body.lighter(125));
  shade.setColorAt(1, body.darker(115));
  p.setPen(QPen(body.darker(160), 1.5));
  p.setBrush(shade);
  p.drawRoundedRect(box, side / 6, side / 6);
  // The outer index is the pip count, and places number a 3 x 3 grid row by row, from 0 at the top
  // left to 8 at the bottom right. A count outside 0..6 makes at() below throw.
  static const std::vector<std::vector<int>> places = {
      {}, {4}, {0, 8}, {0, 4, 8}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8}};
  p.setPen(Qt::NoPen);
  p.setBrush(pip);
  const double step = side / 4;
  for (int place : places.at(static_cast<size_t>(pips))) {
    // Place 5 gives column 5 % 3 = 2 and row 5 / 3 = 1: the right end of the middle row.
    const QPointF at(box.left() + step * (1 + place % 3), box.top() + step * (1 + place / 3));
    p.drawEllipse(at, side / 11, side / 11);
  }
  p.restore();
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_splash <output.jpg>\n");
    return 2;
  }
  QImage image(270, 220, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  QRadialGradient felt(QPointF(135, 95), 180);
  felt.setColorAt(0, QColor(40, 130, 70));
  felt.setColorAt(1, QColor(10, 60, 30));
  p.fillRect(image.rect(), felt);

  DrawDie(p, QPointF(72, 80), 62, -14, 5, QColor(205, 30, 35), Qt::white);
  DrawDie(p, QPointF(145, 62), 56, 9, 3, QColor(245, 245, 240), QColor(30, 30, 30));
  DrawDie(p, QPointF(205, 100), 60, 24, 6, QColor(30, 80, 190), Qt::white);

  QFont title(QStringLiteral("Liberation Serif"));
  title.setPixelSize(44);
  title.setBold(true);
  title.setItalic(true);
  p.setFont(title);
  // The dark, half transparent copy goes first, 3 pixels right and down, so that the yellow title
  // covers all but its edge.
  p.setPen(QColor(0, 0, 0, 120));
  p.drawText(QRectF(3, 143, 270, 52), Qt::AlignCenter, QStringLiteral("Zerbo"));
  p.setPen(QColor(255, 220, 90));
  p.drawText(QRectF(0, 140, 270, 52), Qt::AlignCenter, QStringLiteral("Zerbo"));

  QFont subtitle(QStringLiteral("Liberation Sans"));
  subtitle.setPixelSize(13);
  p.setFont(subtitle);
  p.setPen(QColor(230, 240, 230));
  p.drawText(QRectF(0, 190, 270, 22), Qt::AlignCenter, QStringLiteral("Sandsynlighed med terninger"));
  p.end();

  if (!image.save(QString::fromLocal8Bit(argv[1]), "JPEG", 90)) {
    std::fprintf(stderr, "make_splash: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

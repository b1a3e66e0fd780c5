// Draws the program icon for the desktop's icon theme, from the drawing the windows show: a PNG
// file for each size and a scalable SVG.
// Usage: make_icons <hicolor folder>; writes <N>x<N>/apps/zerbo.png and scalable/apps/zerbo.svg.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <cstdio>

#include "widgets/Icons.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons <hicolor folder>\n");
    return 2;
  }
  const QDir hicolor(QString::fromLocal8Bit(argv[1]));

  for (int size : IconThemeSizes) {
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    if (!hicolor.mkpath(folder) || !DiePixmap(size).save(hicolor.filePath(folder + "/zerbo.png"), "PNG")) {
      std::fprintf(stderr, "cannot write the %d pixel icon\n", size);
      return 1;
    }
  }

  constexpr int side = 256;
  QSvgGenerator svg;
  svg.setFileName(hicolor.filePath("scalable/apps/zerbo.svg"));
  svg.setSize(QSize(side, side));
  svg.setViewBox(QRect(0, 0, side, side));
  svg.setTitle(QStringLiteral("Zerbo"));
  svg.setDescription(QStringLiteral("En rød terning med fem øjne"));
  if (!hicolor.mkpath("scalable/apps")) return 1;
  QPainter painter;
  if (!painter.begin(&svg)) {
    std::fprintf(stderr, "cannot write the SVG icon\n");
    return 1;
  }
  DrawProgramIcon(painter, side);
  painter.end();
  return 0;
}

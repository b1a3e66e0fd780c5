// Toolbar glyphs and the program icon, drawn with QPainter on a 32 x 32 grid at the sizes shown.
#include "widgets/Icons.h"

#include <QFont>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPolygonF>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "widgets/Contrast.h"

namespace {

using IconDrawing = std::function<void(QPainter&)>;

// What a toolbar's picture stands on while it is drawn: the desktop palette's window and button
// colours. None while the program's own icon is drawn, which keeps its colours everywhere.
struct Ground {
  QColor window;
  QColor button;
};
std::optional<Ground> ground;

Ground ToolbarGround() {
  const QPalette palette = QGuiApplication::palette();
  return {palette.color(QPalette::Window), palette.color(QPalette::Button)};
}

// colour, for a line, an outline or a glyph of a toolbar's picture, made to stand out from the
// toolbar by IconContrast at least; unchanged in the program's own icon.
QColor Stand(const QColor& colour) {
  if (!ground) return colour;
  // A little more than the least, so that the rounding of an antialiased edge keeps to it.
  constexpr double Margin = 0.3;
  return Readable(Readable(colour, ground->window, IconContrast + Margin), ground->button,
                  IconContrast + Margin);
}

// colour, for a fill of a toolbar's picture that meets the toolbar: on a dark toolbar made to stand
// out as a line does, for its thin outline alone would not; on a light one the dark outline does.
QColor Fill(const QColor& colour) { return ground && IsDark(ground->window) ? Stand(colour) : colour; }

// The dark ink of outlines and lines, light on a dark toolbar.
QColor Ink() { return Stand(QColor(40, 40, 40)); }

// The pips of a white die, dark on any toolbar: they stand on the die.
const QColor PipInk(40, 40, 40);

// Draws on the 32 x 32 grid, scaled to size x size.
void DrawScaled(QPainter& painter, int size, const IconDrawing& draw) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(size / 32.0, size / 32.0);
  draw(painter);
  painter.restore();
}

QPixmap Render(int size, const IconDrawing& draw) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  DrawScaled(painter, size, draw);
  return pixmap;
}

// An icon drawn at a size only when that size is first asked for, that is when it is shown; what
// it drew is kept, for each size and each palette it was drawn for: a toolbar's picture follows
// the desktop's palette, so that it stands out on a dark toolbar as on a light one. The other modes
// (disabled, active, selected) are derived from the normal picture as the style derives them for
// any icon.
class DrawnIconEngine final : public QIconEngine {
 public:
  DrawnIconEngine(IconDrawing draw, bool followsPalette)
      : draw(std::move(draw)), followsPalette(followsPalette) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // The picture is asked for in device pixels: a rect of 24 x 24 on a screen of ratio 2 fetches
    // one of 48 x 48, which drawPixmap fits back into rect without losing sharpness.
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    const int side = std::min(size.width(), size.height());
    if (side <= 0) return {};
    const Ground now = followsPalette ? ToolbarGround() : Ground{};
    const auto key = std::make_tuple(side, static_cast<int>(mode), now.window.rgba(), now.button.rgba());
    const auto found = drawn.find(key);
    if (found != drawn.end()) return found->second;
    if (followsPalette) ground = now;
    QPixmap picture = Render(side, draw);
    ground.reset();
    if (mode != QIcon::Normal) picture = QIcon(picture).pixmap(QSize(side, side), 1.0, mode, state);
    drawn.emplace(key, picture);
    return picture;
  }

  // The copy takes along the pictures drawn so far. They are implicitly shared, so no pixels are
  // copied. The caller owns the new engine.
  QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

 private:
  DrawnIconEngine(const DrawnIconEngine& other) = default;

  IconDrawing draw;
  bool followsPalette;
  std::map<std::tuple<int, int, QRgb, QRgb>, QPixmap> drawn;  // by side, mode and palette
};

// A toolbar's picture.
QIcon MakeIcon(IconDrawing draw) { return QIcon(new DrawnIconEngine(std::move(draw), true)); }

void DrawText(QPainter& p, const QRectF& box, const QString& text, int pixelSize, const QColor& colour) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Stand(colour));
  p.drawText(box, Qt::AlignCenter, text);
}

// The program's die: red, showing five.
void DrawRedDie(QPainter& p) { DrawDie(p, QRectF(2, 2, 28, 28), 5, QColor(210, 30, 30), Qt::white); }

}  // namespace

void DrawDie(QPainter& p, const QRectF& box, int pips, const QColor& body, const QColor& pip) {
  p.setPen(QPen(Ink(), 1.2));
  p.setBrush(body);
  const double radius = box.width() / 6;
  p.drawRoundedRect(box, radius, radius);
  // Pip places on a 3 x 3 grid: 0 1 2 / 3 4 5 / 6 7 8.
  static const std::vector<std::vector<int>> places = {
      {}, {4}, {0, 8}, {0, 4, 8}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8}};
  p.setPen(Qt::NoPen);
  p.setBrush(pip);
  const double step = box.width() / 4;
  const double r = box.width() / 10;
  for (int place : places.at(static_cast<size_t>(pips))) {
    const QPointF centre(box.left() + step * (1 + place % 3), box.top() + step * (1 + place / 3));
    p.drawEllipse(centre, r, r);
  }
}

namespace {

// A list of combinations: two small dice on the left of lines of text, and a total under them.
void DrawOutcomeList(QPainter& p) {
  DrawDie(p, QRectF(2, 3, 10, 10), 3, Qt::white, PipInk);
  DrawDie(p, QRectF(2, 15, 10, 10), 5, Fill(QColor(220, 40, 40)), Qt::white);
  p.setPen(QPen(Stand(QColor(30, 110, 200)), 2, Qt::SolidLine, Qt::RoundCap));
  for (double y : {6.0, 10.0, 18.0, 22.0}) p.drawLine(QPointF(15, y), QPointF(29, y));
  p.setPen(QPen(Ink(), 1.6));
  p.drawLine(QPointF(15, 27), QPointF(29, 27));
  p.drawLine(QPointF(15, 30), QPointF(29, 30));
}

}  // namespace

QIcon PrinterIcon() {
  return MakeIcon([](QPainter& p) {
    p.setPen(QPen(Ink(), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));  // paper going in
    p.setBrush(Fill(QColor(150, 150, 160)));
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 19, 16, 10));  // printed sheet
    p.setPen(QPen(Ink(), 1));
    for (double y : {22.5, 25.5}) p.drawLine(QPointF(11, y), QPointF(21, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 180, 60));
    p.drawEllipse(QPointF(25.5, 15.5), 1.3, 1.3);
  });
}

QIcon PreviewIcon() {
  return MakeIcon([](QPainter& p) {
    p.setPen(QPen(Ink(), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 2, 17, 23));  // the page
    p.setPen(QPen(Ink(), 1));
    for (double y : {7.0, 10.5, 14.0, 17.5}) p.drawLine(QPointF(7, y), QPointF(18, y));
    // A magnifying glass over the page.
    p.setPen(QPen(Stand(QColor(120, 80, 40)), 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(23.5, 23.5), QPointF(29, 29));
    p.setPen(QPen(Ink(), 2));
    p.setBrush(QColor(200, 230, 255, 200));
    p.drawEllipse(QPointF(19, 19), 6, 6);
  });
}

QIcon PencilIcon() {
  return MakeIcon([](QPainter& p) {
    p.translate(16, 16);
    p.rotate(-45);
    p.setPen(QPen(Ink(), 1.2));
    p.setBrush(QColor(240, 190, 40));
    p.drawRect(QRectF(-9, -3.5, 17, 7));
    p.setBrush(QColor(230, 120, 140));
    p.drawRect(QRectF(-13, -3.5, 4, 7));  // eraser end
    p.setBrush(QColor(240, 215, 170));
    p.drawPolygon(QPolygonF({QPointF(8, -3.5), QPointF(14, 0), QPointF(8, 3.5)}));
    p.setBrush(Ink());
    p.drawPolygon(QPolygonF({QPointF(12, -1.2), QPointF(14, 0), QPointF(12, 1.2)}));
  });
}

QIcon TwoPagesIcon() {
  return MakeIcon([](QPainter& p) {
    p.setPen(QPen(Ink(), 1.2));
    for (const QPointF& corner : {QPointF(4, 3), QPointF(12, 10)}) {
      p.setBrush(Qt::white);
      p.drawRect(QRectF(corner, QSizeF(15, 19)));
      for (int line = 0; line < 4; ++line) {
        const double y = corner.y() + 5 + line * 3.5;
        p.drawLine(QPointF(corner.x() + 3, y), QPointF(corner.x() + 12, y));
      }
    }
  });
}

QIcon NewEventIcon() {
  return MakeIcon([](QPainter& p) {
    DrawText(p, QRectF(0, 0, 32, 18), QStringLiteral("123"), 13, QColor(20, 60, 160));
    p.setPen(QPen(Stand(QColor(200, 40, 40)), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(5, 24), QPointF(25, 24));
    p.drawPolyline(QPolygonF({QPointF(20, 19), QPointF(26, 24), QPointF(20, 29)}));
  });
}

QIcon GlassesTickIcon() {
  return MakeIcon([](QPainter& p) {
    p.setPen(QPen(Ink(), 2));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QPointF(8, 11), 5.5, 4.5);
    p.drawEllipse(QPointF(22, 11), 5.5, 4.5);
    p.drawArc(QRectF(12.5, 8, 5, 5), 0, 180 * 16);  // bridge
    p.setPen(QPen(Stand(QColor(30, 150, 50)), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(9, 22), QPointF(14, 28), QPointF(26, 17)}));
  });
}

QIcon OkIcon() {
  return MakeIcon([](QPainter& p) {
    p.setPen(QPen(Stand(QColor(30, 150, 50)), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(6, 17), QPointF(13, 24), QPointF(26, 9)}));
  });
}

QIcon DigitsIcon() {
  return MakeIcon([](QPainter& p) {
    DrawText(p, QRectF(0, 1, 32, 15), QStringLiteral("1 2"), 13, QColor(20, 60, 160));
    DrawText(p, QRectF(0, 16, 32, 15), QStringLiteral("3 4"), 13, QColor(200, 40, 40));
  });
}

QIcon TwoDiceIcon() {
  return MakeIcon([](QPainter& p) {
    DrawDie(p, QRectF(2, 4, 16, 16), 3, Qt::white, PipInk);
    DrawDie(p, QRectF(13, 13, 16, 16), 5, Fill(QColor(220, 40, 40)), Qt::white);
  });
}

// A die tumbling through the air, with the lines of its flight behind it.
QIcon ThrowDiceIcon() {
  return MakeIcon([](QPainter& p) {
    p.setPen(QPen(Stand(QColor(30, 110, 200)), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 13), QPointF(10, 13));
    p.drawLine(QPointF(4, 18), QPointF(11, 18));
    p.drawLine(QPointF(2, 23), QPointF(10, 23));
    p.translate(21, 17);
    p.rotate(20);
    DrawDie(p, QRectF(-8.5, -8.5, 17, 17), 4, Fill(QColor(220, 40, 40)), Qt::white);
  });
}

QIcon ExitDoorIcon() {
  return MakeIcon([](QPainter& p) {
    p.setPen(QPen(Ink(), 1.2));
    p.setBrush(Fill(QColor(120, 80, 40)));
    p.drawRect(QRectF(4, 3, 13, 26));  // door frame
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(6, 5, 9, 24));  // the opening
    // A figure stepping out to the right.
    p.setPen(QPen(Stand(QColor(30, 110, 200)), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Stand(QColor(30, 110, 200)));
    p.drawEllipse(QPointF(22, 8), 2.5, 2.5);
    p.drawLine(QPointF(21.5, 11), QPointF(20, 20));
    p.drawPolyline(QPolygonF({QPointF(16, 15), QPointF(21, 13), QPointF(26, 16)}));
    p.drawPolyline(QPolygonF({QPointF(15, 28), QPointF(20, 20), QPointF(25, 28)}));
  });
}

QIcon EraserIcon() {
  return MakeIcon([](QPainter& p) {
    p.translate(16, 16);
    p.rotate(-30);
    p.setPen(QPen(Ink(), 1.2));
    p.setBrush(Fill(QColor(230, 120, 140)));
    p.drawRect(QRectF(-12, -5, 12, 10));
    p.setBrush(Fill(QColor(60, 110, 200)));
    p.drawRect(QRectF(0, -5, 12, 10));
    p.resetTransform();
    p.setPen(QPen(Stand(QColor(120, 120, 120)), 1.2, Qt::DotLine));
    p.drawLine(QPointF(3, 29), QPointF(29, 29));
  });
}

QIcon DistributionIcon() {
  return MakeIcon([](QPainter& p) {
    p.setPen(QPen(Ink(), 1));
    const double heights[] = {5, 11, 18, 24, 18, 11, 5};
    for (int k = 0; k < 7; ++k) {
      p.setBrush(Fill(k == 3 ? QColor(210, 30, 30) : QColor(60, 110, 200)));
      p.drawRect(QRectF(2.5 + k * 3.9, 28 - heights[k], 3.2, heights[k]));
    }
    p.setPen(QPen(Ink(), 1.6));
    p.drawLine(QPointF(1, 28.5), QPointF(31, 28.5));
  });
}

QIcon ChartIcon() {
  return MakeIcon([](QPainter& p) {
    p.setPen(QPen(Ink(), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2, 3, 28, 26));  // the picture's frame
    p.setPen(QPen(Ink(), 0.8));
    p.setBrush(Fill(QColor(60, 110, 200)));
    const double heights[] = {14, 10, 7, 5, 3};
    for (int k = 0; k < 5; ++k) p.drawRect(QRectF(5 + k * 5, 26 - heights[k], 3.6, heights[k]));
    p.setPen(QPen(Stand(QColor(210, 30, 30)), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath rising(QPointF(5, 20));
    rising.cubicTo(QPointF(12, 9), QPointF(18, 7), QPointF(28, 6));
    p.drawPath(rising);
  });
}

QIcon OutcomesIcon() { return MakeIcon(DrawOutcomeList); }

namespace {

// A grid of cells in box, its head row tinted: three columns and rows rows.
void DrawTableGrid(QPainter& p, const QRectF& box, int rows) {
  p.setPen(QPen(Ink(), 1.2));
  p.setBrush(Qt::white);
  p.drawRect(box);
  const double rowHeight = box.height() / rows;
  p.setPen(Qt::NoPen);
  p.setBrush(Fill(QColor(60, 110, 200)));
  p.drawRect(QRectF(box.left(), box.top(), box.width(), rowHeight));
  p.setPen(QPen(Ink(), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(box);
  for (int row = 1; row < rows; ++row) {
    const double y = box.top() + row * rowHeight;
    p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
  }
  for (int column = 1; column < 3; ++column) {
    const double x = box.left() + column * box.width() / 3;
    p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
  }
}

}  // namespace

QIcon TableIcon() {
  return MakeIcon([](QPainter& p) { DrawTableGrid(p, QRectF(3, 5, 26, 22), 4); });
}

QIcon CsvFileIcon() {
  return MakeIcon([](QPainter& p) {
    // The sheet with its folded corner.
    p.setPen(QPen(Ink(), 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(
        QPolygonF({QPointF(4, 2), QPointF(19, 2), QPointF(25, 8), QPointF(25, 30), QPointF(4, 30)}));
    p.drawPolyline(QPolygonF({QPointF(19, 2), QPointF(19, 8), QPointF(25, 8)}));
    DrawTableGrid(p, QRectF(7, 11, 15, 12), 3);
    // Going into the file: a green arrow down.
    p.setPen(Qt::NoPen);
    p.setBrush(Stand(QColor(40, 160, 60)));
    p.drawPolygon(QPolygonF({QPointF(24, 17), QPointF(28, 17), QPointF(28, 24), QPointF(31, 24),
                             QPointF(26, 30), QPointF(21, 24), QPointF(24, 24)}));
  });
}

QIcon CrossTableIcon() {
  return MakeIcon([](QPainter& p) {
    // Three rows and three columns: the four cells of A and B in white, the one of A and B marked,
    // the totals shaded.
    const QRectF box(3, 3, 26, 26);
    const double side = box.width() / 3;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(box.left(), box.top() + 2 * side, box.width(), side));
    p.drawRect(QRectF(box.left() + 2 * side, box.top(), side, box.height()));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(box.left(), box.top(), 2 * side, 2 * side));
    p.setBrush(QColor(230, 120, 20));
    p.drawRect(QRectF(box.left(), box.top(), side, side));
    p.setPen(QPen(Ink(), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    for (int k = 1; k < 3; ++k) {
      p.drawLine(QPointF(box.left() + k * side, box.top()), QPointF(box.left() + k * side, box.bottom()));
      p.drawLine(QPointF(box.left(), box.top() + k * side), QPointF(box.right(), box.top() + k * side));
    }
  });
}

QIcon DiceCountIcon() {
  return MakeIcon([](QPainter& p) {
    // One, two and three dice stacked side by side, as bars that grow.
    const double side = 8.6;
    for (int column = 0; column < 3; ++column) {
      for (int k = 0; k <= column; ++k) {
        DrawDie(p, QRectF(1.5 + column * (side + 1.6), 30 - (k + 1) * (side + 1), side, side), 1 + column + k,
                Qt::white, PipInk);
      }
    }
  });
}

// Draws straight onto the caller's painter, at its current origin, and keeps no picture.
void DrawProgramIcon(QPainter& painter, int size) { DrawScaled(painter, size, DrawRedDie); }

QPixmap DiePixmap(int size) { return Render(size, DrawRedDie); }

QIcon ProgramIcon() { return QIcon(new DrawnIconEngine(DrawRedDie, false)); }

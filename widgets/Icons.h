// The program's pictures, drawn in code: toolbar glyphs, the program icon and the About icon.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>

class QColor;
class QPainter;
class QRectF;

// A die in box (a square) showing pips 0 .. 6 (0: a blank face), its body and pips in the colours given.
void DrawDie(QPainter& p, const QRectF& box, int pips, const QColor& body, const QColor& pip);

QIcon PrinterIcon();
QIcon PreviewIcon();
QIcon PencilIcon();
QIcon TwoPagesIcon();
QIcon NewEventIcon();
QIcon GlassesTickIcon();
QIcon DigitsIcon();
QIcon TwoDiceIcon();
QIcon ThrowDiceIcon();
QIcon ExitDoorIcon();
QIcon EraserIcon();
// A green tick: the OK buttons of the request fields.
QIcon OkIcon();
// Bars of a distribution over an axis.
QIcon DistributionIcon();
// A framed chart: falling bars and a rising line.
QIcon ChartIcon();
// Two dice beside lines of a list over a total: the outcomes behind a count.
QIcon OutcomesIcon();

// A two-way table of three rows and three columns, the cell of A and B marked: the cross table.
QIcon CrossTableIcon();
// One, two and three dice side by side: an event for every number of dice.
QIcon DiceCountIcon();

// A table of cells with a head row: a report's table for a spreadsheet.
QIcon TableIcon();
// The table as a file: a sheet with a folded corner, its cells and a down arrow.
QIcon CsvFileIcon();

// The program icon, one red die showing five, drawn into a square of size x size from the
// painter's origin; the windows, the About box and the desktop's icon files all come from it.
void DrawProgramIcon(QPainter& painter, int size);
// The program icon at the given size in pixels.
QPixmap DiePixmap(int size);
QIcon ProgramIcon();

// The sizes in pixels of the program icon's PNG files in the desktop's icon theme.
inline constexpr int IconThemeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

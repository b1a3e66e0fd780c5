// The program's pictures, drawn in code: toolbar glyphs, the program icon and the About icon.
#pragma once

#include <QIcon>
#include <QPixmap>

QIcon PrinterIcon();
QIcon PencilIcon();
QIcon TwoPagesIcon();
QIcon NewEventIcon();
QIcon GlassesTickIcon();
QIcon DigitsIcon();
QIcon TwoDiceIcon();
QIcon ThrowDiceIcon();
QIcon ExitDoorIcon();
QIcon EraserIcon();
// Bars of a distribution over an axis.
QIcon DistributionIcon();

// One red die showing five, at the given size in pixels.
QPixmap DiePixmap(int size);
QIcon ProgramIcon();

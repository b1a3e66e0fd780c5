// The program's fonts: fixed-pitch Courier New for reports and the sans-serif of the About box.
#pragma once

#include <QFont>

// "Courier New" with a typewriter hint, so a fixed-pitch face stands in where it is missing.
QFont CourierNew(int pixelSize, bool bold = false);

// "MS Sans Serif" with a sans-serif hint.
QFont SansSerif(int pixelSize, bool bold = false);

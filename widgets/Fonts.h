// The program's fonts: fixed-pitch Courier New for reports and the sans-serif of the About box, never
// smaller than the desktop's normal text, and the size of that text.
#pragma once

#include <QFont>

// The height in pixels of the desktop's normal text (Zoom::DesktopFont).
int DesktopPixelSize();

// "Courier New" with a typewriter hint, so a fixed-pitch face stands in where it is missing; pixelSize
// high, or as high as the desktop's normal text where that is higher.
QFont CourierNew(int pixelSize, bool bold = false);

// "MS Sans Serif" with a sans-serif hint, as high as CourierNew.
QFont SansSerif(int pixelSize, bool bold = false);

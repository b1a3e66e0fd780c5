// The splash picture shown for three seconds after start.
#pragma once

#include <QImage>

inline constexpr char SplashResource[] = ":/splash.jpg";

// The decoded splash picture (270 x 220), or a null image when the JPEG plugin is missing or the
// picture does not decode; the program then starts without it.
QImage LoadSplash();

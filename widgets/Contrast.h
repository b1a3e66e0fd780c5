// How well one colour stands out from another, as the web's accessibility guidelines (WCAG 2)
// measure it, and colours made to stand out enough on a light or a dark background.
#pragma once

#include <QColor>

// The least contrast of text and of the lines of a chart against their background.
inline constexpr double TextContrast = 4.5;
// The least contrast of a toolbar picture's lines and outlines against the toolbar, as the web's
// accessibility guidelines ask of the parts of a picture that tell what it is.
inline constexpr double IconContrast = 3.0;

// The relative luminance of colour: 0 for black, 1 for white.
double RelativeLuminance(const QColor& colour);

// (lighter + 0.05) / (darker + 0.05): 1 for two equal colours, 21 for black and white.
double ContrastRatio(const QColor& a, const QColor& b);

// Whether background is dark: white stands out more from it than black.
bool IsDark(const QColor& background);

// colour where it stands out from background by least; else colour mixed with black on a light
// background, or with white on a dark one, just enough that it does.
QColor Readable(const QColor& colour, const QColor& background, double least = TextContrast);

// a mixed with b: share 0 gives a, 1 gives b.
QColor Mixed(const QColor& a, const QColor& b, double share);

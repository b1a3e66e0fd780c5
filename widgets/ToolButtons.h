// The side of the toolbars' picture buttons, the bevel that groups them, and the eraser button
// that empties a window's fields.
#pragma once

#include <functional>

class QBoxLayout;
class QFrame;
class QIcon;
class QToolButton;
class QWidget;

// The side of a toolbar's picture button, in pixels.
inline constexpr int ToolButtonSide = 33;

// A sunken frame holding layout, which lines up the buttons put into it.
QFrame* MakeBevel(const char* name, QWidget* parent, QBoxLayout* layout);

// The "Rens felterne" button of window, which runs clear.
QToolButton* MakeClearButton(const char* name, QWidget* window, std::function<void()> clear);

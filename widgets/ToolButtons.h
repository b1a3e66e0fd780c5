// The flat picture buttons of the windows' toolbars, the bevel that groups them, and the eraser
// button that empties a window's fields.
#pragma once

class QBoxLayout;
class QFrame;
class QIcon;
class QToolButton;
class QWidget;

// The side of a toolbar's picture button, in pixels.
inline constexpr int ToolButtonSide = 33;

// A flat picture button that takes no focus; it shows hint as its tool tip unless hint is null.
QToolButton* MakePictureButton(const char* name, const QIcon& icon, const char* hint, QWidget* parent);

// A sunken frame holding layout, which lines up the buttons put into it.
QFrame* MakeBevel(const char* name, QWidget* parent, QBoxLayout* layout);

// The "Rens felterne" button.
QToolButton* MakeClearButton(const char* name, QWidget* parent);

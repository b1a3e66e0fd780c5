// A modal tool window: the program's icon, a size grip, and Enter presses only a focused button.
#pragma once

#include <QSize>

#include "widgets/ModalWindow.h"

class QLabel;

class ToolWindow : public ModalWindow {
  Q_OBJECT

 protected:
  ToolWindow(const char* name, const QString& caption, QWidget* owner);
};

// A label named name, showing text.
QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent);

// The window's size for showing: preferred at the normal zoom level, scaled at another, never
// smaller than its content needs nor larger than the screen's free area (widgets/ZoomedWindow.h).
void FitOnScreen(QWidget* window, QSize preferred);

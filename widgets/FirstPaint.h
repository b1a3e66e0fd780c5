// Running work right after a window has first been painted, so that the window is on screen before
// the work begins.
#pragma once

#include <functional>

class QWidget;

// Runs work once, from the event loop, after the first paint of any widget of window.
void RunAfterFirstPaint(QWidget* window, std::function<void()> work);

// The one way the program shows a message: a modal box with one OK button, exact caption and text.
#pragma once

#include <string>
#include <string_view>

class QWidget;

// Shows text under caption with a single OK button and waits until it is closed. Both texts are
// UTF-8 and shown exactly, leading and trailing blanks included.
void ShowMessage(QWidget* parent, std::string_view caption, std::string_view text);

// The caption of a message shown over widget's window: "Ups " in the report and waiting-time
// windows, or the caption its window (or a window it stands over) was given by SetMessageCaption,
// "Ups" in the simulation window.
std::string MessageCaption(const QWidget* widget);
void SetMessageCaption(QWidget* window, std::string_view caption);

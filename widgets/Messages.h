// The one way the program shows a message: a modal box with one OK button, exact caption and text.
#pragma once

#include <string_view>

class QWidget;

// Shows text under caption with a single OK button and waits until it is closed. Both texts are
// UTF-8 and shown exactly, leading and trailing blanks included.
void ShowMessage(QWidget* parent, std::string_view caption, std::string_view text);

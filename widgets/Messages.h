// The one way the program shows a message: a modal box with one OK button, exact caption and text.
#pragma once

#include <string_view>

class QWidget;

// The three captions of the messages, exactly as they are: "  Ups" over an event dialog, "Ups " over
// a report (the result, waiting-time, print and outcome messages), "Ups" over the simulation window
// and the file, chart and table commands.
inline constexpr std::string_view EventDialogUps = "  Ups";
inline constexpr std::string_view ReportUps = "Ups ";
inline constexpr std::string_view ToolUps = "Ups";

// Shows text under caption with a single OK button and waits until it is closed. Both texts are
// UTF-8 and shown exactly, leading and trailing blanks included.
void ShowMessage(QWidget* parent, std::string_view caption, std::string_view text);

// The one way the program shows a message: a modal box with one OK button, exact caption and text.
#pragma once

#include <string>
#include <string_view>

class QWidget;

// The three captions of the messages, exactly as they are: "  Ups" over an event dialog, "Ups " over
// a report (the result, waiting-time, distribution and outcome windows), "Ups" over the simulation
// window. The shared commands' messages (print, chart, table) take their window's (MessageCaption).
inline constexpr std::string_view EventDialogUps = "  Ups";
inline constexpr std::string_view ReportUps = "Ups ";
inline constexpr std::string_view ToolUps = "Ups";

// Shows text under caption with a single OK button and waits until it is closed. Both texts are
// UTF-8 and shown exactly, leading and trailing blanks included.
void ShowMessage(QWidget* parent, std::string_view caption, std::string_view text);

// The caption of a message shown over widget's window: the caption its window (or a window it
// stands over) was given by SetMessageCaption, as the simulation window gives itself ToolUps, else
// ReportUps.
std::string MessageCaption(const QWidget* widget);
void SetMessageCaption(QWidget* window, std::string_view caption);

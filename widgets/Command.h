// Commands: each one QAction that carries its name, text, hint, picture and key in one place. A
// toolbar button shows the action (setDefaultAction), a menu lists it, and its key works wherever
// the action is; triggering it runs the command through the gate, so no command starts inside
// another.
#pragma once

#include <QIcon>
#include <QKeySequence>
#include <functional>

class QAction;
class QToolButton;
class QWidget;

// The keys of a tool window's toolbar: print, preview, heading, copy, the table's copy and CSV
// file, and the chart's button. The result window's toolbar has them all but print's.
inline constexpr const char* PrintShortcut = "Ctrl+P";
inline constexpr const char* PreviewShortcut = "Ctrl+Shift+P";
inline constexpr const char* HeadingShortcut = "Ctrl+H";
inline constexpr const char* CopyShortcut = "Ctrl+Shift+C";
inline constexpr const char* TableCopyShortcut = "Ctrl+Shift+T";
inline constexpr const char* TableSaveShortcut = "Ctrl+Shift+S";
inline constexpr const char* ChartShortcut = "Ctrl+Shift+D";
// The key of "Vis udfald" in the result window and the distribution window.
inline constexpr const char* OutcomeShortcut = "Ctrl+U";
// The main window's keys of the lesson mode "Gæt først" and of its score, "Dine gæt": G for gæt,
// taken by no window's own keys and by no field or report (Ctrl+G is no editing key of Qt's).
inline constexpr const char* GuessFirstShortcut = "Ctrl+G";
inline constexpr const char* GuessScoreShortcut = "Ctrl+Shift+G";
// The key of "Vis krydstabel" in the result window, and of the cross table of the throws in the
// simulation window.
inline constexpr const char* CrossTableShortcut = "Ctrl+Shift+K";
// The key of "Vis for 1 til 6 terninger" in the result window.
inline constexpr const char* DiceCountShortcut = "Ctrl+Shift+E";

// What the user sees of a command. text is shown on a button or in a menu (a picture button shows
// only its picture, and its name under it where its toolbar has room), hint is the tool tip; either
// may be null. key is a key sequence in the portable text form ("Ctrl+P"), or null.
struct CommandLook {
  // What a screen reader calls the command where it shows no text; the hint when null.
  const char* name = nullptr;
  const char* text = nullptr;
  const char* hint = nullptr;
  QIcon icon = {};
  const char* key = nullptr;
  // The short name a picture button shows under its picture; the text, the name or the hint when
  // null, the first of them given.
  const char* label = nullptr;
};

// A command of window, named name, that runs run through the gate when triggered. The action
// belongs to window.
QAction* MakeCommand(QWidget* window, const char* name, const CommandLook& look, std::function<void()> run);

// A checkable command of window: toggling it calls toggled with the new state. It starts checked.
// Showing or hiding part of a window opens nothing, so it does not pass the gate.
QAction* MakeToggleCommand(QWidget* window, const char* name, const CommandLook& look,
                           std::function<void(bool)> toggled);

// The flat picture button of a toolbar that shows command (a ToolbarButton): side ToolButtonSide at
// the normal zoom level, no focus.
QToolButton* MakeCommandButton(const char* name, QAction* command, QWidget* parent);

// The button that shows a command by its text, for the toolbars' text buttons.
QToolButton* MakeTextCommandButton(const char* name, QAction* command, QWidget* parent);

// Enables or disables the command a toolbar button shows, and so the button and its key.
void SetCommandEnabled(QToolButton* button, bool enabled);

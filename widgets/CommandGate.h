// The gate every command of the program passes: no command starts inside another. A click or key
// that reaches a window while a modal window above it is still running or closing (a double
// click, a key held down, a busy machine) is dropped, so the command under way finishes with what
// the user confirmed.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Runs command on behalf of from's window when no command is under way, or when from's window is
// the modal window in front and no command of that window is under way (a tool window's own print
// or heading command). Otherwise the command is dropped. Returns whether it ran.
bool RunCommand(const QWidget* from, const std::function<void()>& command);

// Whether a command is under way.
bool CommandUnderWay();

// Connects signal of sender so that each emission runs command through the gate for from.
template <typename Sender, typename Signal, typename Command>
void ConnectCommand(Sender* sender, Signal signal, QWidget* from, Command command) {
  QObject::connect(sender, signal, from, [from, command = std::function<void()>(std::move(command))] {
    RunCommand(from, command);
  });
}

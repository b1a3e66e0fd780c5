// The command gate.
#include "widgets/CommandGate.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

// The windows of the commands under way, the outermost first.
std::vector<QPointer<const QWidget>>& Running() {
  static std::vector<QPointer<const QWidget>> running;
  return running;
}

}  // namespace

bool CommandUnderWay() { return !Running().empty(); }

bool RunCommand(const QWidget* from, const std::function<void()>& command) {
  if (!from || !command) return false;
  const QWidget* window = from->window();
  std::vector<QPointer<const QWidget>>& running = Running();
  if (!running.empty()) {
    const bool inFront = window == QApplication::activeModalWidget();
    // A window's command that opens a modal dialog stays in the list: the dialog's own command
    // passes, a second click on the window does not.
    const bool ownUnderWay = std::find(running.begin(), running.end(), window) != running.end();
    if (!inFront || ownUnderWay) return false;
  }
  running.emplace_back(window);
  struct Pop {
    // Runs also when command throws, so the gate opens again. Inner commands end first, so the
    // last entry is this one.
    ~Pop() { Running().pop_back(); }
  } pop;
  command();
  return true;
}

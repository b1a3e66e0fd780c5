// Commands as actions.
#include "widgets/Command.h"

#include <QAction>
#include <QToolButton>
#include <QWidget>

#include "widgets/CommandGate.h"
#include "widgets/ToolButtons.h"

namespace {

QAction* MakeAction(QWidget* window, const char* name, const CommandLook& look) {
  auto* action = new QAction(window);
  action->setObjectName(QString::fromLatin1(name));
  if (look.text) action->setText(QString::fromUtf8(look.text));
  if (look.hint) action->setToolTip(QString::fromUtf8(look.hint));
  if (!look.icon.isNull()) action->setIcon(look.icon);
  if (look.key) action->setShortcut(QKeySequence(QString::fromLatin1(look.key)));
  return action;
}

}  // namespace

QAction* MakeCommand(QWidget* window, const char* name, const CommandLook& look, std::function<void()> run) {
  QAction* action = MakeAction(window, name, look);
  ConnectCommand(action, &QAction::triggered, window, std::move(run));
  return action;
}

QAction* MakeToggleCommand(QWidget* window, const char* name, const CommandLook& look,
                           std::function<void(bool)> toggled) {
  QAction* action = MakeAction(window, name, look);
  action->setCheckable(true);
  action->setChecked(true);
  QObject::connect(action, &QAction::toggled, window, std::move(toggled));
  return action;
}

QToolButton* MakeCommandButton(const char* name, QAction* command, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setDefaultAction(command);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setIconSize(QSize(ToolButtonSide - 7, ToolButtonSide - 7));
  button->setFixedSize(ToolButtonSide, ToolButtonSide);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QToolButton* MakeTextCommandButton(const char* name, QAction* command, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setDefaultAction(command);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return button;
}

void SetCommandEnabled(QToolButton* button, bool enabled) {
  if (QAction* command = button->defaultAction()) {
    command->setEnabled(enabled);
  } else {
    button->setEnabled(enabled);
  }
}

// Commands as actions.
#include "widgets/Command.h"

#include <QAction>
#include <QToolButton>
#include <QWidget>

#include "widgets/CommandGate.h"
#include "widgets/ToolButtons.h"

namespace {

// Where an action keeps the name its picture button shows.
constexpr char LabelProperty[] = "label";

// Shared by both kinds of command. Null fields of look are skipped, so the action keeps Qt's
// defaults for them. Window is the action's parent and so deletes it.
QAction* MakeAction(QWidget* window, const char* name, const CommandLook& look) {
  auto* action = new QAction(window);
  action->setObjectName(QString::fromLatin1(name));
  if (look.text) action->setText(QString::fromUtf8(look.text));
  if (look.hint) action->setToolTip(QString::fromUtf8(look.hint));
  if (!look.icon.isNull()) action->setIcon(look.icon);
  if (look.key) action->setShortcut(QKeySequence(QString::fromLatin1(look.key)));
  const char* spoken = look.name ? look.name : look.hint;
  // Only a command without text gets this property; Describe reads it back and leaves the button's
  // accessible name alone when it is empty.
  if (spoken && !look.text) action->setProperty("accessibleName", QString::fromUtf8(spoken));
  for (const char* label : {look.label, look.text, look.name, look.hint}) {
    if (!label) continue;
    // The first of the four that is given wins, and its mnemonic marks go: with no label, a text
    // of "&Print" is kept as "Print".
    action->setProperty(LabelProperty, QString::fromUtf8(label).remove(QChar('&')));
    break;
  }
  return action;
}

// A button says by its name what its command does, and by its description the hint and the key.
void Describe(QToolButton* button, QAction* command) {
  const QString name = command->property("accessibleName").toString();
  if (!name.isEmpty()) button->setAccessibleName(name);
  // The hint, unless it is what the name or the text already says, and the key.
  const QString hint = command->toolTip();
  // An action without a tool tip of its own returns its text here, which the comparison drops. A
  // hint "Print the report" with Ctrl+P gives "Print the report (Ctrl+P)"; a hint equal to the
  // name leaves just the key.
  QString description = hint == command->text() || hint == name ? QString() : hint;
  if (!command->shortcut().isEmpty()) {
    const QString key = command->shortcut().toString(QKeySequence::NativeText);
    description = description.isEmpty() ? key : description + " (" + key + ")";
  }
  button->setAccessibleDescription(description);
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
  // Checked before the connection is made, so this first change does not call toggled.
  action->setChecked(true);
  QObject::connect(action, &QAction::toggled, window, std::move(toggled));
  return action;
}

QToolButton* MakeCommandButton(const char* name, QAction* command, QWidget* parent) {
  // The label comes from the property MakeAction stored; an action made elsewhere would give an
  // empty one.
  auto* button = new ToolbarButton(command->property(LabelProperty).toString(), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setDefaultAction(command);
  Describe(button, command);
  button->Look(false);
  button->setAutoRaise(true);
  // A click leaves the keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QToolButton* MakeTextCommandButton(const char* name, QAction* command, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setDefaultAction(command);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Describe(button, command);
  return button;
}

void SetCommandEnabled(QToolButton* button, bool enabled) {
  // Disabling the action reaches everything that shows it; a button without an action is switched
  // by itself.
  if (QAction* command = button->defaultAction()) {
    command->setEnabled(enabled);
  } else {
    button->setEnabled(enabled);
  }
}

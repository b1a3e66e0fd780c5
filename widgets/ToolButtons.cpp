// The toolbars' picture buttons, bevels and the eraser button.
#include "widgets/ToolButtons.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QIcon>
#include <QString>
#include <QToolButton>

#include "widgets/Command.h"
#include "widgets/Icons.h"

// Builds toolbar pieces as children of the widget passed in, so Qt deletes them with it. A bevel
// takes over the layout it is given, which must not already belong to another widget. The eraser
// button leaves its work to an action that runs clear.
QFrame* MakeBevel(const char* name, QWidget* parent, QBoxLayout* layout) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(QString::fromLatin1(name));
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->setSpacing(3);
  bevel->setLayout(layout);
  return bevel;
}

QToolButton* MakeClearButton(const char* name, QWidget* window, std::function<void()> clear) {
  QAction* command =
      MakeCommand(window, name, {.hint = "Rens felterne", .icon = EraserIcon()}, std::move(clear));
  auto* button = new QToolButton(window);
  button->setObjectName(QString::fromLatin1(name));
  // Takes icon and tooltip from the action and triggers it on a click, so clear needs no
  // connection here.
  button->setDefaultAction(command);
  button->setAccessibleName(QStringLiteral("Rens felterne"));
  button->setAccessibleDescription(QStringLiteral("Ctrl+R i et af felterne"));
  button->setIconSize(QSize(24, 24));
  button->setAutoRaise(true);
  return button;
}

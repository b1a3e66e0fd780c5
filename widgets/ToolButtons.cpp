// The toolbars' picture buttons, bevels and the eraser button.
#include "widgets/ToolButtons.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QIcon>
#include <QString>

#include "widgets/Command.h"
#include "widgets/Icons.h"
#include "widgets/Zoom.h"

namespace {

// The picture's margin inside a picture button, in pixels at the normal level.
constexpr int IconMargin = 7;

}  // namespace

ToolbarButton::ToolbarButton(const QString& label, QWidget* parent) : QToolButton(parent), label(label) {
  Look(false);
}

// A name is written in the desktop's font at the level, whatever the window's own: a fixed-pitch
// face would make the buttons twice as wide.
void ToolbarButton::Look(bool withName) {
  const Zoom& zoom = Zoom::Shared();
  const int side = zoom.Pixels(ToolButtonSide);
  const int picture = zoom.Pixels(ToolButtonSide - IconMargin);
  // The button measures itself again only when its style, text or picture changes: a new font alone
  // would leave it the size it had.
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  setIconSize(QSize(picture, picture));
  const QString name = label.isEmpty() ? accessibleName() : label;
  named = withName && !name.isEmpty();
  QFont font = QApplication::font();
  font.setResolveMask(QFont::AllPropertiesResolved);
  setFont(font);
  if (named) {
    setText(name);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // As wide as the name: a toolbar too narrow for its names shows the pictures alone instead.
    setFixedSize(sizeHint().expandedTo(QSize(side, side)));
  } else {
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setFixedSize(side, side);
  }
}

void ToolbarButton::actionEvent(QActionEvent* event) {
  QToolButton::actionEvent(event);
  const QString name = label.isEmpty() ? accessibleName() : label;
  if (named && event->type() == QEvent::ActionChanged && text() != name) setText(name);
}

QFrame* MakeBevel(const char* name, QWidget* parent, QLayout* layout) {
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

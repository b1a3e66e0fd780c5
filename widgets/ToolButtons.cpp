// The toolbars' picture buttons, bevels and the eraser button.
#include "widgets/ToolButtons.h"

#include <QBoxLayout>
#include <QFrame>
#include <QIcon>
#include <QString>
#include <QToolButton>

#include "widgets/Icons.h"

QToolButton* MakePictureButton(const char* name, const QIcon& icon, const char* hint, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(icon);
  button->setIconSize(QSize(ToolButtonSide - 7, ToolButtonSide - 7));
  button->setFixedSize(ToolButtonSide, ToolButtonSide);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  if (hint) button->setToolTip(QString::fromUtf8(hint));
  return button;
}

QFrame* MakeBevel(const char* name, QWidget* parent, QBoxLayout* layout) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(QString::fromLatin1(name));
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->setSpacing(3);
  bevel->setLayout(layout);
  return bevel;
}

QToolButton* MakeClearButton(const char* name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(EraserIcon());
  button->setIconSize(QSize(24, 24));
  button->setToolTip(QStringLiteral("Rens felterne"));
  button->setAutoRaise(true);
  return button;
}

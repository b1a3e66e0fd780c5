// The modal tool window.
#include "widgets/ToolWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>

#include "widgets/Icons.h"

ToolWindow::ToolWindow(const char* name, const QString& caption, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
  setWindowIcon(ProgramIcon());
  setSizeGripEnabled(true);
}

void ToolWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  // Tool buttons answer only Space; a focused one is pressed by Enter as well, like a push button.
  for (QToolButton* button : findChildren<QToolButton*>()) button->installEventFilter(this);
  FormActivate();
}

bool ToolWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* button = qobject_cast<QToolButton*>(watched);
    if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      if (button->isEnabled()) button->click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ToolWindow::done(int result) {
  FormClose();
  QDialog::done(result);
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FitOnScreen(QWidget* window, QSize preferred) {
  const QScreen* screen = window->screen();
  if (!screen) {
    window->resize(preferred);
    return;
  }
  QSize frame = window->frameGeometry().size() - window->size();
  if (frame.width() <= 0 || frame.height() <= 0) frame = QSize(8, 32);  // before the first showing
  const QSize room = screen->availableGeometry().size() - frame;
  window->resize(preferred.boundedTo(room).expandedTo(window->minimumSizeHint()));
}

QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

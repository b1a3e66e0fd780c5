// The modal windows' common behaviour.
#include "widgets/ModalWindow.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>

#include "widgets/KeyboardRoutes.h"
#include "widgets/Zoom.h"
#include "widgets/ZoomedWindow.h"

ModalWindow::ModalWindow(const char* name, const QString& caption, QWidget* owner, EnterElsewhere enter)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      enter(enter),
      routes(new KeyboardRoutes(this)) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
  AddZoomKeys(this);
}

void ModalWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  // The window's own font is set once it is made: it follows the level from its first showing,
  // when its content goes into the scroll area and it takes its size for the level.
  if (!shownOnce) {
    shownOnce = true;
    ZoomedWindow* zoomed = ZoomedWindow::Of(this);
    zoomed->Start(true);
    zoomed->Fit();
    adjustPosition(parentWidget());
  }
  // Tool buttons answer only Space; a focused one is pressed by Enter as well, like a push button.
  for (QToolButton* button : findChildren<QToolButton*>()) button->installEventFilter(this);
  routes->Attach();
  FormActivate();
  StartNewUndoHistories(this);
}

bool ModalWindow::eventFilter(QObject* watched, QEvent* event) {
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

void ModalWindow::done(int result) {
  FormClose();
  QDialog::done(result);
}

// Push buttons take Enter themselves; what is left is Enter in a field.
void ModalWindow::keyPressEvent(QKeyEvent* event) {
  const bool enterKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enterKey && enter == EnterElsewhere::DoesNothing) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void StartNewUndoHistories(QWidget* window) {
  for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
    const int cursor = field->cursorPosition();
    const int start = field->selectionStart();
    const int length = static_cast<int>(field->selectedText().size());
    // The same text again: nothing changes but the history, which a set text ends.
    const QSignalBlocker quiet(field);
    field->setText(field->text());
    if (start < 0) {
      field->setCursorPosition(cursor);
    } else if (cursor == start) {
      field->setSelection(start + length, -length);
    } else {
      field->setSelection(start, length);
    }
  }
}

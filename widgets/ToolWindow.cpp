// The modal tool window.
#include "widgets/ToolWindow.h"

#include <QLabel>
#include <QScreen>

#include "widgets/Icons.h"
#include "widgets/Zoom.h"

// Gives a modal window its icon, size grip and zoom keys as it is built; the helpers beside it
// make named labels and fit a window to its screen.
ToolWindow::ToolWindow(const char* name, const QString& caption, QWidget* owner)
    : ModalWindow(name, caption, owner, EnterElsewhere::DoesNothing) {
  setWindowIcon(ProgramIcon());
  setSizeGripEnabled(true);
  AddZoomKeys(this);
}

void FitOnScreen(QWidget* window, QSize preferred) {
  const QScreen* screen = window->screen();
  if (!screen) {
    window->resize(preferred);
    return;
  }
  QSize frame = window->frameGeometry().size() - window->size();
  if (frame.width() <= 0 || frame.height() <= 0) frame = QSize(8, 32);  // before the first showing
  // resize() sets the size without the frame, so the frame comes off first: a free area of
  // 1280x720 less 8x32 leaves 1272x688.
  const QSize room = screen->availableGeometry().size() - frame;
  window->resize(preferred.boundedTo(room).expandedTo(window->minimumSizeHint()));
}

QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

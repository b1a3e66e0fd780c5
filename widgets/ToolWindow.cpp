// The modal tool window.
#include "widgets/ToolWindow.h"

#include <QLabel>

#include "widgets/Icons.h"
#include "widgets/ZoomedWindow.h"

ToolWindow::ToolWindow(const char* name, const QString& caption, QWidget* owner)
    : ModalWindow(name, caption, owner, EnterElsewhere::DoesNothing) {
  setWindowIcon(ProgramIcon());
  setSizeGripEnabled(true);
}

// Hands the size over unscaled before asking for the fit; the window's ZoomedWindow does the work.
void FitOnScreen(QWidget* window, QSize preferred) {
  ZoomedWindow* zoomed = ZoomedWindow::Of(window);
  zoomed->SetPreferredSize(preferred);
  zoomed->Fit();
}

QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // Each byte becomes one character here, so a name with UTF-8 letters outside ASCII would come
  // out altered.
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

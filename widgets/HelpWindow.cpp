// The help window.
#include "widgets/HelpWindow.h"

#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "widgets/Icons.h"

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Zerbo - Vejledning"));
  setWindowIcon(ProgramIcon());
  setAttribute(Qt::WA_QuitOnClose, false);  // an open help never keeps the program running

  browser = new QTextBrowser(this);
  browser->setObjectName(QStringLiteral("HelpBrowser"));
  browser->setOpenExternalLinks(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser);

  const QFontMetrics metrics(font());
  resize(metrics.averageCharWidth() * 110, metrics.lineSpacing() * 40);
}

void HelpWindow::ShowFirstPage(QWidget* asker) {
  QWidget* owner = asker ? asker->window() : nullptr;
  // Over a window that stays on top the help has to stay on top as well to be seen.
  const bool onTop = owner && owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  if (owner != this &&
      (parentWidget() != owner || windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop)) {
    setParent(owner, onTop ? Qt::Window | Qt::WindowStaysOnTopHint : Qt::Window);
  }
  browser->setSource(QUrl(QString::fromLatin1(HelpDocument)));
  browser->verticalScrollBar()->setValue(0);
  browser->horizontalScrollBar()->setValue(0);
  if (!isVisible() && owner) {
    const QSize room = owner->screen()->availableGeometry().size() * 0.9;
    resize(size().boundedTo(room));
    QRect frame = geometry();
    frame.moveCenter(owner->geometry().center());
    move(frame.topLeft());
  }
  show();
  raise();
  activateWindow();
}

// The help window.
#include "widgets/HelpWindow.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "widgets/Icons.h"
#include "widgets/ReportMemo.h"

namespace {
constexpr int WantedColumns = 110;
constexpr int WantedLines = 40;
}  // namespace

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Tool) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Zerbo – Vejledning"));
  setWindowIcon(ProgramIcon());
  setAttribute(Qt::WA_QuitOnClose, false);  // an open help never keeps the program running

  browser = new QTextBrowser(this);
  browser->setObjectName(QStringLiteral("HelpBrowser"));
  browser->setOpenExternalLinks(false);
  LetCaretWalk(browser);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser);

  const QFontMetrics metrics(font());
  wanted = QSize(std::max(metrics.averageCharWidth() * WantedColumns, ReadableHelpWidth),
                 metrics.lineSpacing() * WantedLines);
  resize(wanted);
}

QRect PlaceBeside(const QRect& asker, QSize wanted, const QRect& available, int minWidth) {
  wanted = wanted.boundedTo(available.size());
  const int rightRoom = available.right() - asker.right();
  const int leftRoom = asker.left() - available.left();
  const bool rightWider = rightRoom >= leftRoom;
  int width = wanted.width();
  int left = 0;
  if (rightRoom >= width) {
    left = asker.right() + 1;
  } else if (leftRoom >= width) {
    left = asker.left() - width;
  } else if (std::max(rightRoom, leftRoom) >= minWidth) {
    width = std::max(rightRoom, leftRoom);
    left = rightWider ? asker.right() + 1 : available.left();
  } else {
    left = rightWider ? available.right() + 1 - width : available.left();
  }
  const int height = wanted.height();
  const int top = std::clamp(asker.top(), available.top(), available.bottom() + 1 - height);
  return QRect(left, top, width, height);
}

void HelpWindow::ShowFirstPage(QWidget* asker) {
  QWidget* owner = asker ? asker->window() : nullptr;
  if (owner && owner != this && parentWidget() != owner) setParent(owner, Qt::Tool);
  // The window system keeps a window over the one it is transient for, and no other; it is told so
  // before the help is shown.
  QWidget* parent = parentWidget();
  if (parent && parent->windowHandle()) {
    winId();
    windowHandle()->setTransientParent(parent->windowHandle());
  }
  browser->setSource(QUrl(QString::fromLatin1(HelpDocument)));
  browser->verticalScrollBar()->setValue(0);
  browser->horizontalScrollBar()->setValue(0);
  if (!isVisible() && owner && owner != this) PlaceBesideOwner(owner);
  show();
  raise();
  activateWindow();
}

// The window manager's frames are taken from the windows themselves: the owner's is known once it
// is shown, and the help's own, before its first showing, is taken to be like the owner's.
void HelpWindow::PlaceBesideOwner(QWidget* owner) {
  const QWindow* ownerWindow = owner->windowHandle();
  const QRect asker = ownerWindow ? ownerWindow->frameGeometry() : owner->frameGeometry();
  QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  if (frame.isNull() && ownerWindow) frame = ownerWindow->frameMargins();
  const QRect available = owner->screen()->availableGeometry();
  const int least = std::min(ReadableHelpWidth, available.width()) + frame.left() + frame.right();
  const QRect placed = PlaceBeside(asker, wanted.grownBy(frame), available, least);
  setGeometry(placed.marginsRemoved(frame));
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

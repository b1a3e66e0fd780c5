// The help window.
#include "widgets/HelpWindow.h"

#include <QAction>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "widgets/Icons.h"
#include "widgets/ReportMemo.h"
#include "widgets/Zoom.h"

namespace {
// Wanted() counts in average characters and lines of the current font, so the window grows with
// its text.
constexpr int WantedColumns = 110;
constexpr int WantedLines = 40;
}  // namespace

// The window starts without an owner; ShowFirstPage gives it one.
HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Tool) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Zerbo – Vejledning"));
  setWindowIcon(ProgramIcon());
  setAttribute(Qt::WA_QuitOnClose, false);  // an open help never keeps the program running

  browser = new QTextBrowser(this);
  browser->setObjectName(QStringLiteral("HelpBrowser"));
  browser->setAccessibleName(QStringLiteral("Vejledning"));
  browser->setOpenExternalLinks(false);
  LetCaretWalk(browser);

  // Back and forth, wherever the focus is in the help.
  const auto command = [this](const char* name, const QString& text, QKeySequence::StandardKey key,
                              void (QTextBrowser::*step)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(text + QStringLiteral(" (") + action->shortcut().toString(QKeySequence::NativeText) +
                       ")");
    // There is no history yet. The browser's backwardAvailable and forwardAvailable signals,
    // connected below, switch the action on and off.
    action->setEnabled(false);
    connect(action, &QAction::triggered, browser, step);
    addAction(action);
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    // The button takes its text, tip and enabled state from the action, so one switch serves both
    // the button and the shortcut.
    button->setDefaultAction(action);
    button->setAccessibleName(text);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
  };
  BackButton = command("BackButton", QStringLiteral("Tilbage"), QKeySequence::Back, &QTextBrowser::backward);
  ForwardButton =
      command("ForwardButton", QStringLiteral("Frem"), QKeySequence::Forward, &QTextBrowser::forward);
  connect(browser, &QTextBrowser::backwardAvailable, BackButton->defaultAction(), &QAction::setEnabled);
  connect(browser, &QTextBrowser::forwardAvailable, ForwardButton->defaultAction(), &QAction::setEnabled);

  auto* findLabel = new QLabel(QStringLiteral("&Find:"), this);
  FindField = new QLineEdit(this);
  FindField->setObjectName(QStringLiteral("FindField"));
  FindField->setAccessibleName(QStringLiteral("Find i vejledningen"));
  FindField->setToolTip(QStringLiteral("Ctrl+F; Enter finder det næste sted, Shift+Enter det forrige"));
  FindField->setAccessibleDescription(FindField->toolTip());
  findLabel->setBuddy(FindField);
  FindResult = new QLabel(this);
  FindResult->setObjectName(QStringLiteral("FindResult"));
  auto* find = new QAction(this);
  find->setObjectName(QStringLiteral("FindAction"));
  find->setShortcut(QKeySequence::Find);
  find->setShortcutContext(Qt::WindowShortcut);
  // Selecting the old word lets the next one typed replace it.
  connect(find, &QAction::triggered, this, [this] {
    FindField->setFocus(Qt::ShortcutFocusReason);
    FindField->selectAll();
  });
  addAction(find);
  FindField->installEventFilter(this);
  // The message was about the word as it stood before this edit.
  connect(FindField, &QLineEdit::textEdited, this, [this] { FindResult->clear(); });

  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(6, 4, 6, 4);
  bar->addWidget(BackButton);
  bar->addWidget(ForwardButton);
  bar->addSpacing(12);
  bar->addWidget(findLabel);
  bar->addWidget(FindField, 1);
  bar->addWidget(FindResult);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(bar);
  layout->addWidget(browser, 1);
  // Each call puts its second widget right after its first, so the calls must follow the order of
  // the chain: text, find field, back, forward.
  setTabOrder(browser, FindField);
  setTabOrder(FindField, BackButton);
  setTabOrder(BackButton, ForwardButton);

  // The zoom keys of the window the help belongs to work in the help too, for the help is a tool
  // window of it.
  FollowZoomInDesktopFont(this);
  OnLevelChange(this, [this] { FollowLevel(); });
  resize(Wanted());
}

// With characters 7 pixels wide on average the width is 770; with 5 it would be 550, and
// ReadableHelpWidth makes it 600.
QSize HelpWindow::Wanted() const {
  const QFontMetrics metrics(font());
  return {std::max(metrics.averageCharWidth() * WantedColumns, ReadableHelpWidth),
          metrics.lineSpacing() * WantedLines};
}

// The help's font follows the application's; once the new level is in it, the window takes its
// size for it where the screen has room, and stays on the screen.
void HelpWindow::FollowLevel() {
  // A hidden help needs only its size, since ShowFirstPage works out its place when it is next
  // opened from another window.
  if (!isVisible()) {
    resize(Wanted());
    return;
  }
  const QRect available = screen()->availableGeometry();
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  // resize() sets the size inside the frame, while the screen's room must hold the frame too.
  const QSize room = available.size().shrunkBy(frame);
  const QSize size = Wanted().boundedTo(room);
  resize(size);
  QRect outer = frameGeometry();
  outer.setSize(size.grownBy(frame));
  // Right and bottom are pulled in first, left and top last, so the top left corner wins if both
  // cannot fit. On a screen from 0 to 1919, a window 800 wide at 1500 ends at 2299 and is moved to
  // 1120.
  outer.moveRight(std::min(outer.right(), available.right()));
  outer.moveBottom(std::min(outer.bottom(), available.bottom()));
  outer.moveLeft(std::max(outer.left(), available.left()));
  outer.moveTop(std::max(outer.top(), available.top()));
  move(outer.topLeft());
}

// A hit becomes the browser's selection, so calling again goes on from there. An empty text
// returns false and leaves both the cursor and FindResult alone.
bool HelpWindow::FindNext(const QString& text, bool backwards) {
  if (text.isEmpty()) return false;
  const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  bool found = browser->find(text, flags);
  if (!found) {
    // From the other end once more.
    const QTextCursor kept = browser->textCursor();
    browser->moveCursor(backwards ? QTextCursor::End : QTextCursor::Start);
    found = browser->find(text, flags);
    // The search from the other end moved the cursor; a word that is nowhere must not cost the
    // reader the place and selection.
    if (!found) browser->setTextCursor(kept);
  }
  FindResult->setText(found ? QString() : QStringLiteral("Ikke fundet"));
  return found;
}

// QRect::right() is the last pixel inside, hence the + 1 steps. On a screen from 0 to 1919 with
// asker from 100 to 1099, the right has 820 pixels: a wanted width of 770 goes at 1100 unchanged,
// and 900 with minWidth 600 is narrowed to 820. With asker from 500 to 1499 the sides have 500 and
// 420, so 900 stays whole and lies over asker from 0.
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
  // std::clamp needs a lower bound no higher than the upper one; bounding wanted to the screen
  // above ensures that.
  const int top = std::clamp(asker.top(), available.top(), available.bottom() + 1 - height);
  return QRect(left, top, width, height);
}

void HelpWindow::ShowFirstPage(QWidget* asker) {
  QWidget* owner = asker ? asker->window() : nullptr;
  // setParent() hides the window, so a help taken over by a new owner is placed afresh below. The
  // owner also destroys the help along with itself from then on.
  if (owner && owner != this && parentWidget() != owner) setParent(owner, Qt::Tool);
  // The window system keeps a window over the one it is transient for, and no other; it is told so
  // before the help is shown.
  QWidget* parent = parentWidget();
  if (parent && parent->windowHandle()) {
    // Asking for the id creates the native window, without which windowHandle() is null before the
    // first showing.
    winId();
    windowHandle()->setTransientParent(parent->windowHandle());
  }
  browser->setSource(QUrl(QString::fromLatin1(HelpDocument)));
  // Back must not lead to places visited in an earlier reading.
  browser->clearHistory();
  browser->verticalScrollBar()->setValue(0);
  browser->horizontalScrollBar()->setValue(0);
  // A help already open under the same owner stays where the user put it.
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
  // PlaceBeside reckons with whole frames, so the frame's sides are added to the least width; on a
  // screen narrower than ReadableHelpWidth the screen's width takes its place.
  const int least = std::min(ReadableHelpWidth, available.width()) + frame.left() + frame.right();
  const QRect placed = PlaceBeside(asker, Wanted().grownBy(frame), available, least);
  // setGeometry() takes the area inside the frame, so the margins added for PlaceBeside come off
  // again.
  setGeometry(placed.marginsRemoved(frame));
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Closing only hides the window, which can be shown again.
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Enter in the find field finds the next place, Shift+Enter the one before.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FindField && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      FindNext(FindField->text(), key->modifiers() & Qt::ShiftModifier);
      // The key ends here, so the field does not handle Enter as well.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The shared zoom level.
#include "widgets/Zoom.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "widgets/PassQueue.h"

namespace {

// Set on a widget that follows the level, and on a window that has the zoom keys.
constexpr char FollowsZoom[] = "followsZoom";
constexpr char HasZoomKeys[] = "hasZoomKeys";

// Keeps a widget's normal font and gives it the level's.
class ZoomFollower : public QObject {
 public:
  ZoomFollower(QWidget* widget, std::function<void()> refit)
      : QObject(widget), widget(widget), normal(widget->font()), refit(std::move(refit)) {
    OnLevelChange(widget, [this] { Apply(); });
    if (Zoom::Shared().Percent() != NormalZoom) widget->setFont(Zoom::Shared().Scaled(normal));
  }

 private:
  void Apply() {
    // The font goes first, so that refit measures the text at its new size.
    widget->setFont(Zoom::Shared().Scaled(normal));
    if (refit) refit();
  }

  QWidget* widget;
  QFont normal;
  std::function<void()> refit;
};

// Ctrl+wheel over any widget of a window with the zoom keys steps the level, a notch a level, instead
// of scrolling or of a memo's own text size.
class WheelZoom : public QObject {
 public:
  static void Install() {
    static QPointer<WheelZoom> installed;
    if (installed || !QCoreApplication::instance()) return;
    installed = new WheelZoom(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel || !watched->isWidgetType()) return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
    // A tool window, like the help, takes the keys of the window it belongs to.
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    if (window->windowType() == Qt::Tool && window->parentWidget()) window = window->parentWidget()->window();
    if (!window->property(HasZoomKeys).toBool()) return false;
    constexpr int Notch = 120;
    turned += wheel->angleDelta().y();
    for (; turned >= Notch; turned -= Notch) Zoom::Shared().In();
    for (; turned <= -Notch; turned += Notch) Zoom::Shared().Out();
    return true;
  }

 private:
  using QObject::QObject;
  int turned = 0;  // wheel turns not yet a whole notch
};

// Keeps a width in characters, or a height in lines, of a widget's font, as its font changes.
class SizeKeeper : public QObject {
 public:
  SizeKeeper(QWidget* widget, Qt::Orientation along, int characters, int extra, WidthKind kind)
      : QObject(widget), widget(widget), along(along), characters(characters), extra(extra), kind(kind) {
    widget->installEventFilter(this);
    OnLevelChange(widget, [this] { Apply(); });
    Apply();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget && event->type() == QEvent::FontChange) Apply();
    return false;
  }

 private:
  void Apply() {
    const QFontMetrics metrics(widget->font());
    const int text = characters <= 0           ? 0
                     : along == Qt::Horizontal ? metrics.horizontalAdvance(QString(characters, QChar('0')))
                                               : metrics.lineSpacing() * characters;
    const int length = text + Zoom::Shared().Pixels(extra);
    if (along == Qt::Vertical) {
      if (kind == WidthKind::Fixed && widget->maximumHeight() != length) widget->setFixedHeight(length);
      if (kind == WidthKind::Least && widget->minimumHeight() != length) widget->setMinimumHeight(length);
    } else if (kind == WidthKind::Fixed) {
      if (widget->minimumWidth() != length || widget->maximumWidth() != length) widget->setFixedWidth(length);
    } else if (widget->minimumWidth() != length) {
      widget->setMinimumWidth(length);
    }
  }

  QWidget* widget;
  Qt::Orientation along;
  int characters;
  int extra;
  WidthKind kind;
};

QAction* ZoomKey(QWidget* window, const char* name, const QList<QKeySequence>& keys, void (Zoom::*step)()) {
  auto* action = new QAction(window);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, &Zoom::Shared(), step);
  window->addAction(action);
  return action;
}

}  // namespace

Zoom& Zoom::Shared() {
  static Zoom shared;
  return shared;
}

void Zoom::Follow(QWidget* widget, std::function<void()> follow) {
  followers.push_back({widget, std::move(follow), percent});
}

void Zoom::StartTurns() {
  // Followers of widgets that are gone are let go.
  std::erase_if(followers, [](const Follower& f) { return f.widget.isNull(); });
  QList<QPointer<QWidget>> shown;
  for (const Follower& follower : followers) {
    QWidget* window = follower.widget->window();
    if (window->isVisible() && !shown.contains(window)) shown << window;
  }
  turns = shown;
  turns << nullptr;  // then the hidden windows, at once: they neither lay out nor paint
  QWidget* active = QApplication::activeWindow();
  if (active && shown.contains(active)) {
    turns.removeAll(active);
    RunFollowers(active);
  }
  PassQueue::Add(this, "turn", [this] { NextTurn(); });
}

void Zoom::NextTurn() {
  while (!turns.isEmpty()) {
    const QPointer<QWidget> window = turns.takeFirst();
    if (!window.isNull() || turns.isEmpty()) {
      RunFollowers(window);
      break;
    }
  }
  if (!turns.isEmpty()) PassQueue::Add(this, "turn", [this] { NextTurn(); });
}

// A null window: every follower not at the level yet.
void Zoom::RunFollowers(const QWidget* window) {
  // A follower may begin following, so the list may grow meanwhile.
  for (size_t i = 0; i < followers.size(); ++i) {
    if (followers[i].widget.isNull() || followers[i].level == percent) continue;
    if (window && followers[i].widget->window() != window) continue;
    followers[i].level = percent;
    const std::function<void()> follow = followers[i].follow;
    follow();
  }
}

void Zoom::In() {
  // Finds the first level above the current one: 100 gives 110, while 300 finds none and stays.
  const int* next = std::upper_bound(std::begin(ZoomLevels), std::end(ZoomLevels), percent);
  if (next != std::end(ZoomLevels)) Set(*next);
}

void Zoom::Out() {
  // Finds the current level itself, so the one before it is the next smaller: 100 gives 90, while
  // 60 stays.
  const int* next = std::lower_bound(std::begin(ZoomLevels), std::end(ZoomLevels), percent);
  if (next != std::begin(ZoomLevels)) Set(*std::prev(next));
}

void Zoom::Reset() { Set(NormalZoom); }

// The application's font first, so that every widget without a font of its own is at the new level
// before anything that follows the level fits itself to it. Back at the normal size the desktop's
// font is the application's again.
void Zoom::Set(int next) {
  if (next == percent) return;
  if (!desktopFont) desktopFont = QApplication::font();
  percent = next;
  const QFont font = percent == NormalZoom ? *desktopFont : Scaled(*desktopFont);
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setFont(font);
  if (percent == NormalZoom) desktopFont.reset();
  emit Changed(percent);
  StartTurns();
}

QFont Zoom::DesktopFont() const { return desktopFont ? *desktopFont : QApplication::font(); }

int Zoom::Pixels(int normal) const {
  return static_cast<int>(std::lround(Scaled(static_cast<double>(normal))));
}

QFont Zoom::Scaled(const QFont& normal) const {
  QFont font = normal;
  // A font has its size in either pixels or points, and the other reads as -1. Pixels must be
  // whole, so 13 at 125 percent is 16.25 and becomes 16; points keep their fraction.
  if (normal.pixelSize() > 0) {
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(Scaled(static_cast<double>(normal.pixelSize()))))));
  } else if (normal.pointSizeF() > 0) {
    font.setPointSizeF(Scaled(normal.pointSizeF()));
  }
  return font;
}

void OnLevelChange(QWidget* widget, std::function<void()> follow) {
  Zoom::Shared().Follow(widget, std::move(follow));
}

void FollowZoom(QWidget* widget, std::function<void()> refit) {
  if (widget->property(FollowsZoom).toBool()) return;
  widget->setProperty(FollowsZoom, true);
  new ZoomFollower(widget, std::move(refit));
}

void FollowZoomInDesktopFont(QWidget* window) {
  QFont font = Zoom::Shared().DesktopFont();
  font.setResolveMask(QFont::AllPropertiesResolved);
  window->setFont(font);
  FollowZoom(window);
}

void SetWidthInCharacters(QWidget* widget, int characters, int extra, WidthKind kind) {
  new SizeKeeper(widget, Qt::Horizontal, characters, extra, kind);
}

void SetLeastHeightInLines(QWidget* widget, int lines, int extra) {
  new SizeKeeper(widget, Qt::Vertical, lines, extra, WidthKind::Least);
}

void AddZoomKeys(QWidget* window) {
  // The keypad's keys match these too: a shortcut does not tell the keypad from the main keys.
  ZoomKey(window, "ZoomInAction",
          {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &Zoom::In);
  ZoomKey(window, "ZoomOutAction", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &Zoom::Out);
  ZoomKey(window, "ZoomResetAction", {QKeySequence(Qt::CTRL | Qt::Key_0)}, &Zoom::Reset);
  window->setProperty(HasZoomKeys, true);
  WheelZoom::Install();
}

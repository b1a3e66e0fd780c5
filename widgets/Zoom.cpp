// The shared zoom level.
#include "widgets/Zoom.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Keeps a widget's normal font and gives it the level's; on a report memo, Ctrl+wheel steps the
// shared level, a notch of the wheel a level.
class ZoomFollower : public QObject {
 public:
  // Captures the font before any scaling, so each level is computed from the normal size and
  // rounding never builds up.
  ZoomFollower(QWidget* widget, std::function<void()> refit)
      : QObject(widget), widget(widget), normal(widget->font()), refit(std::move(refit)) {
    connect(&Zoom::Shared(), &Zoom::Changed, this, [this] { Apply(); });
    // A scroll area gets its wheel events on the viewport, so the filter must sit there rather
    // than on the widget.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) area->viewport()->installEventFilter(this);
    if (Zoom::Shared().Percent() != NormalZoom) widget->setFont(Zoom::Shared().Scaled(normal));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) return QObject::eventFilter(watched, event);
    constexpr int Notch = 120;
    // Partial turns add up across events: two turns of 60 make one step, while 250 makes two steps
    // and leaves 10.
    turned += wheel->angleDelta().y();
    for (; turned >= Notch; turned -= Notch) Zoom::Shared().In();
    for (; turned <= -Notch; turned += Notch) Zoom::Shared().Out();
    // Swallows the event, so the memo neither scrolls nor zooms by itself.
    return true;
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
  int turned = 0;  // wheel turns not yet a whole notch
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

void Zoom::Set(int next) {
  if (next == percent) return;
  // Stored before the signal, because followers read the level back through Scaled while it is
  // being delivered.
  percent = next;
  emit Changed(percent);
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

// The pointer is not kept, since the follower is a child of the widget and is deleted with it.
void FollowZoom(QWidget* widget, std::function<void()> refit) { new ZoomFollower(widget, std::move(refit)); }

void AddZoomKeys(QWidget* window) {
  // The keypad's keys match these too: a shortcut does not tell the keypad from the main keys.
  ZoomKey(window, "ZoomInAction",
          {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &Zoom::In);
  ZoomKey(window, "ZoomOutAction", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &Zoom::Out);
  ZoomKey(window, "ZoomResetAction", {QKeySequence(Qt::CTRL | Qt::Key_0)}, &Zoom::Reset);
}

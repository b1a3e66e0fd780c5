// Work that waits for the event loop.
#include "widgets/PassQueue.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

namespace {

// How long a piece of work waits at least, in milliseconds, once the pass after the one before has
// begun: the windows paint in that pass, and the work waits for the next.
constexpr int AfterPaint = 1;

}  // namespace

PassQueue::PassQueue(QObject* parent) : QObject(parent) {
  timer.setSingleShot(true);
  timer.setInterval(AfterPaint);
  connect(&timer, &QTimer::timeout, this, &PassQueue::RunNext);
}

PassQueue* PassQueue::Shared() {
  static QPointer<PassQueue> queue;
  if (!queue) queue = new PassQueue(QCoreApplication::instance());
  return queue;
}

void PassQueue::Add(QObject* owner, const char* kind, std::function<void()> job) {
  PassQueue* queue = Shared();
  const bool waiting = std::any_of(queue->work.begin(), queue->work.end(), [owner, kind](const Work& w) {
    return w.owner == owner && std::strcmp(w.kind, kind) == 0;
  });
  if (waiting) return;
  queue->work.push_back({owner, kind, std::move(job)});
  queue->Later();
}

// The timer is started from a call that waits for the next pass, so that the piece of work runs in
// the pass after it: the windows paint what was changed before in a pass of their own.
void PassQueue::Later() {
  if (timer.isActive() || starting) return;
  starting = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        starting = false;
        if (!work.empty()) timer.start();
      },
      Qt::QueuedConnection);
}

bool PassQueue::Pending() {
  PassQueue* queue = Shared();
  return std::any_of(queue->work.begin(), queue->work.end(), [](const Work& w) { return !w.owner.isNull(); });
}

void PassQueue::RunNext() {
  while (!work.empty()) {
    Work next = std::move(work.front());
    work.pop_front();
    if (next.owner.isNull()) continue;
    next.job();
    break;
  }
  if (!work.empty()) Later();
}

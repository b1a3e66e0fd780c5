// Work that waits for the event loop, one piece in each pass, so that no pass holds up the windows:
// the charts' drawings and fitting, and the windows' turns at a new zoom level.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <list>

class PassQueue : public QObject {
 public:
  // Runs job in a later pass of the event loop, after the work queued before it; one piece of work
  // runs in a pass, and the pass after it is left to the windows to paint what it changed. Queued again for
  // the same owner and kind while it waits, it runs once, in its first place. Work whose owner is gone is
  // dropped.
  static void Add(QObject* owner, const char* kind, std::function<void()> job);
  // Work waits.
  static bool Pending();

 private:
  explicit PassQueue(QObject* parent);
  static PassQueue* Shared();
  void Later();
  void RunNext();

  struct Work {
    QPointer<QObject> owner;
    const char* kind;
    std::function<void()> job;
  };
  std::list<Work> work;
  QTimer timer;
  bool starting = false;  // the timer is to be started in the next pass
};

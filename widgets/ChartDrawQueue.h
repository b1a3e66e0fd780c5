// The charts whose drawing waits for the event loop (ChartPanel::Draw).
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class ChartPanel;

// The charts whose drawing waits for the event loop, in the order they were painted empty. The
// first that still waits and is shown is drawn in a pass of the loop (widgets/PassQueue.h); the next
// waits for a later pass.
class ChartDrawQueue : public QObject {
 public:
  static void Add(ChartPanel* panel);

 private:
  explicit ChartDrawQueue(QObject* parent);

  void Schedule();
  void DrawNext();

  QList<QPointer<ChartPanel>> panels;
};

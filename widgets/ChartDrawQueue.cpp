// The charts whose drawing waits for the event loop.
#include "widgets/ChartDrawQueue.h"

#include <QCoreApplication>

#include "widgets/ChartPanel.h"
#include "widgets/PassQueue.h"

// Gathers the panels in one queue that the application object owns and draws at most one per pass.
// A panel added while already queued keeps its place.
void ChartDrawQueue::Add(ChartPanel* panel) {
  static QPointer<ChartDrawQueue> queue;
  if (!queue) queue = new ChartDrawQueue(QCoreApplication::instance());
  if (!queue->panels.contains(panel)) queue->panels.append(panel);
  queue->Schedule();
}

ChartDrawQueue::ChartDrawQueue(QObject* parent) : QObject(parent) {}

void ChartDrawQueue::Schedule() {
  PassQueue::Add(this, "draw", [this] { DrawNext(); });
}

void ChartDrawQueue::DrawNext() {
  while (!panels.isEmpty()) {
    const QPointer<ChartPanel> panel = panels.takeFirst();
    // A panel destroyed, already drawn or hidden is skipped within the same pass; its next paint
    // queues it again if it still waits.
    if (panel && panel->pending && panel->isVisible()) {
      panel->DrawPending();
      break;
    }
  }
  if (!panels.isEmpty()) Schedule();
}

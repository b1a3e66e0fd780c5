// The charts whose drawing waits for the event loop.
#include "widgets/ChartDrawQueue.h"

#include <QCoreApplication>

#include "widgets/ChartPanel.h"

void ChartDrawQueue::Add(ChartPanel* panel) {
  static QPointer<ChartDrawQueue> queue;
  if (!queue) queue = new ChartDrawQueue(QCoreApplication::instance());
  if (!queue->panels.contains(panel)) queue->panels.append(panel);
  queue->timer.start();
}

ChartDrawQueue::ChartDrawQueue(QObject* parent) : QObject(parent) {
  timer.setSingleShot(true);
  timer.setInterval(0);
  connect(&timer, &QTimer::timeout, this, &ChartDrawQueue::DrawNext);
}

void ChartDrawQueue::DrawNext() {
  while (!panels.isEmpty()) {
    const QPointer<ChartPanel> panel = panels.takeFirst();
    if (panel && panel->pending && panel->isVisible()) {
      panel->DrawPending();
      break;
    }
  }
  if (!panels.isEmpty()) timer.start();
}

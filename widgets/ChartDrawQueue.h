// The charts whose drawing waits for the event loop (ChartPanel::Draw).
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class ChartPanel;

// The charts whose drawing waits for the event loop, in the order they were painted empty. Each
// pass of the loop draws the first that still waits and is shown; the next waits for the next pass.
class ChartDrawQueue : public QObject {
 public:
  static void Add(ChartPanel* panel);

 private:
  explicit ChartDrawQueue(QObject* parent);

  void DrawNext();

  QList<QPointer<ChartPanel>> panels;
  QTimer timer;
};

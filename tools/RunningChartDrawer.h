// The simulation window's running chart drawn in passes of the event loop of its own, so that no
// pass holds up the window: a drawing asked for while a run plays follows in the next pass, after
// the throws and the report of the pass that asked, and the bands of a new run's throws are worked
// out a little in each spare pass.
#pragma once

#include <QTimer>

#include "engine/ChartData.h"

class ChartPanel;

class RunningChartDrawer {
 public:
  // data is what chart shows; both live as long as the drawer.
  RunningChartDrawer(ChartPanel* chart, RunningChartData& data);
  RunningChartDrawer(const RunningChartDrawer&) = delete;
  RunningChartDrawer& operator=(const RunningChartDrawer&) = delete;

  // Draws the chart after the window's next paint (ChartPanel::Draw); a drawing waiting for a pass
  // of its own is no longer needed.
  void Draw();
  // Draws the chart over the picture shown, in a pass of its own.
  void DrawSoon();
  // Works out the bands towards the longest run in the spare passes, and draws them when they reach it.
  void ExtendBandsSoon();
  // Nothing more is drawn or worked out.
  void Stop();

 private:
  ChartPanel* chart;
  RunningChartData& data;
  QTimer drawTimer;
  QTimer bandTimer;
};

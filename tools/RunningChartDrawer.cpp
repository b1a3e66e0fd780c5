// The running chart drawn in passes of its own.
#include "tools/RunningChartDrawer.h"

#include "widgets/ChartPanel.h"
#include "widgets/ReportCharts.h"

namespace {

// The band values of n worked out in one pass of the event loop.
constexpr int32_t BandsAPass = 120;

}  // namespace

RunningChartDrawer::RunningChartDrawer(ChartPanel* chart, RunningChartData& data) : chart(chart), data(data) {
  drawTimer.setSingleShot(true);
  drawTimer.setInterval(0);
  QObject::connect(&drawTimer, &QTimer::timeout, chart, [this] {
    this->chart->DrawAtOnce([shown = this->data](QChart* drawn) { ShowRunningChart(drawn, shown); });
  });
  bandTimer.setSingleShot(true);
  bandTimer.setInterval(0);
  QObject::connect(&bandTimer, &QTimer::timeout, chart, [this] {
    if (ExtendBands(this->data, BandsAPass)) {
      DrawSoon();
    } else {
      bandTimer.start();
    }
  });
}

void RunningChartDrawer::Draw() {
  drawTimer.stop();
  chart->Draw([shown = data](QChart* drawn) { ShowRunningChart(drawn, shown); });
}

void RunningChartDrawer::DrawSoon() {
  if (!drawTimer.isActive()) drawTimer.start();
}

void RunningChartDrawer::ExtendBandsSoon() {
  if (!bandTimer.isActive()) bandTimer.start();
}

void RunningChartDrawer::Stop() {
  bandTimer.stop();
  drawTimer.stop();
}

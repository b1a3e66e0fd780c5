// Draws the engine's chart data (engine/ChartData.h) into the charts beside the distribution,
// waiting-time and simulation reports. Every number drawn comes from that data.
#pragma once

#include "engine/ChartData.h"

class QChart;

// Removes every series, axis and the title.
void ClearChart(QChart* chart);

// Bars of the probability of each value, the cumulative probability as a line on its own axis at
// the right, and the mean.
void ShowDistributionChart(QChart* chart, const DistributionChart& data);

// Bars of P(X = t), the cumulative probability, the mean, and the marked throws in colour.
void ShowWaitingChart(QChart* chart, const WaitingChart& data);

// Per event a point per run with its interval as an error bar, and the exact probability as a
// dashed line across when it is known.
void ShowSimulationChart(QChart* chart, const SimulationChart& data);

// Per event the relative frequency after each throw of the latest run as a line, the earlier runs
// kept as faint lines, the exact probability as a dashed line and its 90% band as a pale area.
void ShowRunningChart(QChart* chart, const RunningChartData& data);

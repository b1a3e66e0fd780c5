// The simulation window TForm8: throws the dice of the current work and reports the counts with
// their 90% confidence intervals, and beside them a chart of the runs against the exact probability.
#pragma once

#include <vector>

#include "engine/ChartData.h"
#include "engine/Simulation.h"
#include "widgets/ToolWindow.h"

class ChartPanel;
class FilteredLineEdit;
class Seam;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolButton;

class TForm8 : public ToolWindow {
  Q_OBJECT

 public:
  explicit TForm8(Seam& seam);

  QFrame* Panel1;
  QFrame* Bevel1;
  QFrame* Bevel2;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QToolButton* TableCopyButton;  // "Kopier som tabel"
  QToolButton* TableSaveButton;  // "Gem som CSV"
  QToolButton* SpeedButton4;
  QToolButton* SpeedButton5;
  QLabel* Label1;
  FilteredLineEdit* Edit1;
  QPlainTextEdit* Memo1;
  QToolButton* ChartButton;
  ChartPanel* Chart;  // the runs of this showing beside the report

 protected:
  void FormActivate() override;

 private:
  QFrame* BuildPanel1();
  void Edit1KeyPress();
  void SpeedButton4Click();
  // Validates the count typed in Edit1 and, when it is accepted, runs the simulation.
  void RunTypedCount();

  Seam& seam;
  SimulationChart runs;                  // what the chart shows
  std::vector<SimulationRun> tableRuns;  // every run of this showing, for the table's copy and CSV file
};

// The simulation window TForm8: throws the dice of the current work and reports the counts with
// their 90% confidence intervals; beside them a chart of the relative frequency throw by throw and
// a chart of the runs against the exact probability. A run is thrown at once or played at a
// chosen speed, and may start from a typed value of the generator.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ChartData.h"
#include "engine/CrossTable.h"
#include "engine/Simulation.h"
#include "widgets/GuessRow.h"
#include "widgets/ToolWindow.h"

class PlayedRun;
class QTimer;
class RunningChartDrawer;

class ChartPanel;
class FilteredLineEdit;
class Seam;
class ThrowPicture;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QSlider;
class QSplitter;
class QToolButton;

class TForm8 : public ToolWindow {
  Q_OBJECT

 public:
  explicit TForm8(Seam& seam);
  ~TForm8() override;

  QFrame* Panel1;
  QFrame* Bevel1;
  QFrame* Bevel2;
  QFrame* Bevel3;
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
  QToolButton* CrossButton;   // two events: shows or hides the cross table of the throws
  QPlainTextEdit* CrossMemo;  // the cross table of this showing's throws beside the counts expected
  QWidget* ReportColumn;      // the report over the cross table
  QSplitter* Charts;          // the two charts, one over the other
  ChartPanel* RunningChart;   // the relative frequency after each throw of the latest runs
  ChartPanel* Chart;          // the runs of this showing with their intervals
  QLabel* SeedLabel;
  FilteredLineEdit* SeedEdit;  // the generator's start value; empty: it runs on
  QLabel* SpeedLabel;
  QSlider* SpeedSlider;      // from a few throws a second to "straks"
  QLabel* SpeedText;         // the speed chosen
  QToolButton* PauseButton;  // "Pause" and "Fortsæt" while a run plays
  ThrowPicture* Dice;        // the throw just made
  // "Gæt først": before a run, the pupil's guess of how many times the event (A*B with two events)
  // will occur; shown only in the mode.
  GuessRow Guess;

  // A run is playing (also when paused), and its timer.
  bool Playing() const;
  bool Paused() const;
  QTimer& PlayTimer();
  const RunningChartData& Running() const { return running; }

  // The slider's places: the slowest first, "straks" last (and at first).
  static constexpr int SlowestSpeed = 0;
  static constexpr int AtOnce = 5;

 protected:
  void FormActivate() override;
  void hideEvent(QHideEvent* event) override;

 private:
  QFrame* BuildPanel1();
  QFrame* BuildBevel3(QWidget* parent);
  void BuildGuessRow(QWidget* parent);
  // The guess typed for a run of throws throws, read into runGuess and taken from the field; false
  // when it is refused (its message shown). No guess when the mode is off or the field empty.
  bool TakeRunGuess(int32_t throws);
  // The lines the run's guess adds to its block, counted in the lesson's score; none without one.
  LineList RunGuessLines(const SimulationRun& run);
  void Edit1KeyPress();
  void SpeedButton4Click();
  // Validates the count typed in Edit1 and the start value, and runs the simulation or starts it
  // playing. A run that plays is finished first.
  void RunTypedCount();
  void SpeedChanged(int speed);
  void PauseClick();
  void PlayTick();
  // Throws what is left of the run that plays, at once, and shows it as a run thrown at once.
  void FinishPlaying();
  // The block of a finished run in the report, with its count as typed, and the run in the charts;
  // played: the run was shown as it went.
  void ShowRun(const SimulationRun& run, const std::string& countText, bool played);
  void ShowThrow();
  void DrawCharts();
  // Fills the cross table from this showing's runs, and shows it in two-event mode while asked for.
  void ShowCross();

  Seam& seam;
  SimulationChart runs;                  // what the chart of the runs shows
  std::vector<SimulationRun> tableRuns;  // every run of this showing, for the table's copy and CSV file
  RunningChartData running;              // what the running chart shows
  CrossCounts exactCross;                // the exact cells of A and B thrown, for the counts expected
  int32_t showings = 0;                  // of this window, to tell its runs from an earlier showing's
  std::unique_ptr<PlayedRun> playedRun;  // the run that plays, when one does
  std::unique_ptr<RunningChartDrawer> runningChart;
  std::optional<int32_t> runGuess;  // the guess of the run under way
};

// A simulation run that plays in the simulation window: its throws (SimulationSteps) made a few at a
// time on its timer, its block growing at the end of the report, which takes no notes meanwhile, and
// the pause button ("Pause", "Fortsæt") that holds it. Whichever way the run ends, Finish gives the
// report and the button back as they were before it began, ready for the run's own block.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "engine/Simulation.h"

class QPlainTextEdit;
class QToolButton;

class PlayedRun {
 public:
  PlayedRun(QPlainTextEdit* report, QToolButton* pauseButton);
  PlayedRun(const PlayedRun&) = delete;
  PlayedRun& operator=(const PlayedRun&) = delete;

  QTimer Timer;  // "PlayTimer": the next throws; its owner connects it to a tick that calls Step

  bool Playing() const { return static_cast<bool>(steps); }
  bool Paused() const { return paused; }
  // The run that plays; only while Playing.
  const SimulationSteps& Steps() const { return *steps; }

  // Starts run playing, throwsPerTick throws every interval milliseconds, with its block for the one
  // event as combined names it. countText is the count as typed, for the run's own block.
  void Start(std::unique_ptr<SimulationSteps> run, std::string countText, int interval, int throwsPerTick,
             bool combined);
  // Another pace for the run that plays.
  void SetPace(int interval, int throwsPerTick);
  // Holds the run that plays, or lets it go on.
  void TogglePause();
  // Makes one tick's throws; false, with the timer stopped, when no run plays or it is held.
  bool Step();
  // The block of the run so far in place of the one before.
  void ShowBlock(bool combined);
  // Whether the running chart should be drawn again after this tick: at most every so often.
  bool ChartDue();

  // The run, finished at once, with its count as typed.
  struct Finished {
    SimulationRun run;
    std::string countText;
  };
  // Makes the throws left, takes the block out of the report and gives the report and the pause
  // button back to the user; nothing when no run plays.
  std::optional<Finished> Finish();

 private:
  void RemoveBlock();
  void SetPauseText(const QString& text);

  QPlainTextEdit* report;
  QToolButton* pauseButton;
  std::unique_ptr<SimulationSteps> steps;
  std::string countText;
  int interval = 0;
  int throwsPerTick = 1;
  bool paused = false;
  int blockFrom = 0;         // where the run's block begins in the report
  QElapsedTimer sinceDrawn;  // since the running chart was last drawn
};

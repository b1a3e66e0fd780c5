// The seam between the windows and the program: what a window may reach of the running program.
// The windows know this interface only; the program (app/Program) implements it, makes every
// window and decides which window answers a command.
#pragma once

#include "engine/AppState.h"

class QWidget;
class ReportOutput;
struct OutcomeRequest;
struct CrossTableRequest;
struct DiceCountRequest;

// The commands of the result window that open another window; the program opens the one of the
// current event mode.
enum class WindowCommand {
  EventDialog,   // the one-event or the two-event dialog
  ThrowChecker,  // the throw checker of the mode
  WaitingTime,   // the waiting-time window of the mode
  Simulation,    // the simulation window
};

class Seam {
 public:
  virtual AppState& State() = 0;
  // Print, heading and copy, shared by every report window.
  virtual ReportOutput& Output() = 0;
  // The main window, which every other window belongs to.
  virtual QWidget* Owner() const = 0;
  // Opens the help at its first page in front of asker's window.
  virtual void ShowHelp(QWidget* asker) = 0;
  // Opens the window that answers command, modally, and returns when it closes.
  virtual void Open(WindowCommand command) = 0;
  // Opens the outcome window ("Udfald") on what request lists, modally, and returns when it
  // closes; the result window and the distribution window ask for it.
  virtual void ShowOutcomes(const OutcomeRequest& request) = 0;
  // Opens the cross table window ("Krydstabel") on the two events of request, modally, and
  // returns when it closes; the result window asks for it after a two-event report.
  virtual void ShowCrossTable(const CrossTableRequest& request) = 0;
  // Opens the window of one event for 1 to 6 dice on request, modally, and returns when it closes;
  // the result window asks for it after a one-event report.
  virtual void ShowDiceCounts(const DiceCountRequest& request) = 0;

 protected:
  ~Seam() = default;
};

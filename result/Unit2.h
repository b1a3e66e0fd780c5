// The result window TForm2: the toolbar, the combined-probability panel and the report memo.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/AppState.h"
#include "engine/OutcomeList.h"
#include "widgets/GuessRow.h"

class Seam;
enum class WindowCommand;
class QFrame;
class QPlainTextEdit;
class QToolButton;

class TForm2 : public QWidget {
  Q_OBJECT

 public:
  // Attaches itself, hidden, to the main window's client area.
  TForm2(Seam& seam, QWidget* clientArea);

  // Fills the main window's client area; nothing while hidden.
  void FitToMainWindow();

  // The main window's "Èn hændelse" and "To hændelser": shows the window in mode, with Panel3 in
  // two-event mode only, and asks for a new event of a new dice count until a report is made or the
  // dialog is cancelled.
  void StartEventWork(EventModes mode);

  // Sets every command's state from what the last request left: the report's commands, a new event
  // and the exit always; the throw checker, waiting time and simulation unless the last dialog was
  // cancelled, and the outcomes while a report is shown as well, the cross table while a two-event
  // report is shown and the table of 1 to 6 dice while a one-event report is; each combined
  // probability until it is asked for.
  void UpdateCommands();

  // Make the report of the state's event or events; a report that stands leaves its commands enabled.
  // In the mode "Gæt først" a report that stands waits, its probabilities hidden, for the guesses.
  void MakeOneEventReport();
  void MakeTwoEventReport();

  // The mode was switched; switched off, what waits shows at once, with the guesses given so far.
  void GuessFirstChanged();
  // Appends the lesson's score to the report, so that it is printed and copied with it.
  void ShowGuessScore();

  QFrame* Panel1;
  QFrame* Bevel1;
  QFrame* Bevel2;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QToolButton* SpeedButton4;
  QToolButton* SpeedButton5;
  QToolButton* SpeedButton6;
  QToolButton* SpeedButton7;
  QToolButton* SpeedButton8;
  QToolButton* OutcomeButton;     // "Vis udfald": the combinations behind the report's counts
  QToolButton* CrossTableButton;  // "Vis krydstabel": two events as a two-way table and a tree
  QToolButton* DiceCountButton;   // "Vis for 1 til 6 terninger": one event for every number of dice
  QFrame* Panel3;
  QFrame* Bevel3;
  QToolButton* SpeedButton9;
  QToolButton* SpeedButton10;
  QToolButton* SpeedButton11;
  QToolButton* SpeedButton12;
  QToolButton* SpeedButton13;
  QPlainTextEdit* Memo1;
  GuessRow Guess;  // "Dit gæt:" and GuessEdit, between the toolbar and the report

 public slots:
  // Print, as the print button does; the main menu's "Udskriv" calls it.
  void SpeedButton1Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton6Click();
  void SpeedButton7Click();
  void SpeedButton8Click();
  void OutcomeButtonClick();
  void CrossTableButtonClick();
  void DiceCountButtonClick();
  void SpeedButton9Click();
  void SpeedButton10Click();
  void SpeedButton11Click();
  void SpeedButton12Click();
  void SpeedButton13Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The five buttons of Panel3, top to bottom, and how many there are.
  enum Combined { Union, OnlyA, OnlyB, AGivenB, BGivenA, CombinedCount };

  QFrame* BuildToolbar();
  QFrame* BuildPanel3();
  // Shows the event dialog of the current mode until a report is made or the dialog is cancelled.
  void RunEventLoop();
  void ShowEventDialog();
  void MakeReport();
  void AppendOnce(Combined button, const std::string& line);
  // Opens the throw checker, the waiting time or the simulation on the report's own dice.
  void OpenReportTool(WindowCommand tool);
  // Appends lines at the report's end and scrolls them into view.
  void AppendLines(const LineList& lines);

  // "Gæt først". A probability to guess: its name in the guess line (empty for the one event), the
  // question as the row shows and a screen reader speaks it, and its exact value as counted.
  struct GuessAsk {
    std::string what{};
    QString question{};
    QString spoken{};
    int32_t count = 0;
    int32_t outcomes = 1;
  };
  // What waits for the guesses: a report (its lines and its spoken answer) or a combined line, the
  // probabilities to guess in turn, and the guess lines made so far.
  struct HeldBack {
    LineList report{};
    LineList answer{};
    std::optional<Combined> line{};
    std::vector<GuessAsk> asks{};
    size_t next = 0;
    LineList guessLines{};
  };
  void BuildGuessRow();
  // Shows the report with its probabilities hidden and asks for the first guess. False (the mode
  // is off, or nothing to ask) leaves the report to be shown as it is.
  bool HoldBack(HeldBack waiting);
  bool HoldBackLine(Combined button);
  void AskGuess();
  void GuessEntered();
  // Shows what waited, with the guess lines under it, and tells a screen reader the answer.
  void Reveal();
  void DropGuess();

  Seam& seam;
  QToolButton* PreviewButton;
  // What the last request left, which UpdateCommands shows: whether the event's tools are open (no
  // dialog cancelled since), which combined probabilities can still be asked for, and what the
  // report shown was made of, for the outcome window (none while no report is shown).
  bool toolsOpen = true;
  std::array<bool, CombinedCount> combinedOpen{true, true, true, true, true};
  std::optional<OutcomeRequest> reported;
  std::optional<HeldBack> heldBack;
  // The counts of the last two-event report (A, B, both, all outcomes): the exact values of the
  // combined probabilities a pupil guesses.
  struct TwoEventCounts {
    int32_t a = 0, b = 0, ab = 0, n = 1;
  } twoEventCounts;
};

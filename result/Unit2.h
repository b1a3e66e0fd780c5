// The result window TForm2: the toolbar, the combined-probability panel and the report memo.
#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "engine/AppState.h"
#include "engine/OutcomeList.h"

class Seam;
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
  void MakeOneEventReport();
  void MakeTwoEventReport();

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

  Seam& seam;
  QToolButton* PreviewButton;
  // What the last request left, which UpdateCommands shows: whether the event's tools are open (no
  // dialog cancelled since), which combined probabilities can still be asked for, and what the
  // report shown was made of, for the outcome window (none while no report is shown).
  bool toolsOpen = true;
  std::array<bool, CombinedCount> combinedOpen{true, true, true, true, true};
  std::optional<OutcomeRequest> reported;
};

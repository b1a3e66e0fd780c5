// The running program: its one AppState and its windows, created once in a fixed order. It is the
// seam every window reaches the program by, and the only place that knows every window.
#pragma once

#include <QPointer>

#include "engine/AppState.h"
#include "widgets/Seam.h"

class QWidget;
class HelpWindow;
class ReportOutput;
class TAboutBox;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm8;
class TForm9;
class TOverskrif;
class TStatForm;
class TForm7;
class OutcomeWindow;
class CrossTableWindow;
class DiceCountWindow;

// When the windows after the heading dialog are made: all at once with the first four, or just
// after the main window's first paint, so that the main window is on screen sooner.
enum class ToolWindows { AtOnce, AfterFirstPaint };

class Program final : public Seam {
 public:
  // Creates the windows, hidden, in their order; Start shows the main window. With
  // ToolWindows::AfterFirstPaint the windows from the one-event dialog on are made after the main
  // window's first paint, or sooner when a command needs one of them.
  explicit Program(ToolWindows toolWindows = ToolWindows::AtOnce);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Start();

  // The seam.
  AppState& State() override { return state; }
  ReportOutput& Output() override;
  QWidget* Owner() const override;
  void ShowHelp(QWidget* asker) override;
  void Open(WindowCommand command) override;
  void ShowOutcomes(const OutcomeRequest& request) override;
  void ShowCrossTable(const CrossTableRequest& request) override;
  void ShowDiceCounts(const DiceCountRequest& request) override;

  // Whether the windows from the one-event dialog on are made yet.
  bool ToolWindowsMade() const { return form3 != nullptr; }

  // The windows. The first four exist from the start; asking for a later one makes it and the
  // others of its group first, so none is ever reached before it exists.
  TForm1* Form1() const { return form1; }
  TForm2* Form2() const { return form2; }
  TAboutBox* AboutBox() const { return aboutBox; }
  TOverskrif* Overskrif() const { return overskrif; }
  TForm3* Form3();
  TForm4* Form4();
  TStatForm* StatForm();
  TForm5* Form5();
  TForm6* Form6();
  TForm7* Form7();
  TForm8* Form8();
  TForm9* Form9();
  OutcomeWindow* Outcomes();
  CrossTableWindow* CrossTable();
  DiceCountWindow* DiceCounts();

  AppState state;

 private:
  void CreateWindows();
  void EnsureToolWindows();
  void CreateToolWindows();
  // The throw checkers' memos become the examples lists the enumerations write to.
  void BindExampleLists();

  // In their order of creation. The main window owns the others.
  TForm1* form1 = nullptr;
  TForm2* form2 = nullptr;
  TAboutBox* aboutBox = nullptr;
  TOverskrif* overskrif = nullptr;
  TForm3* form3 = nullptr;
  TForm4* form4 = nullptr;
  TStatForm* statForm = nullptr;
  TForm5* form5 = nullptr;
  TForm6* form6 = nullptr;
  TForm7* form7 = nullptr;
  TForm8* form8 = nullptr;
  TForm9* form9 = nullptr;
  OutcomeWindow* outcomes = nullptr;
  CrossTableWindow* crossTable = nullptr;
  DiceCountWindow* diceCounts = nullptr;

  QPointer<HelpWindow> help;
  bool toolWindowsAfterFirstPaint = false;
};

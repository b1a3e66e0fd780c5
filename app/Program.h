// The running program: its one AppState and its windows, created once in a fixed order.
#pragma once

#include <QPointer>

#include "engine/AppState.h"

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

// When the windows after the heading dialog are made: all at once with the first four, or just
// after the main window's first paint, so that the main window is on screen sooner.
enum class ToolWindows { AtOnce, AfterFirstPaint };

class Program {
 public:
  // Creates the windows, hidden, in their order; Start shows the main window. With
  // ToolWindows::AfterFirstPaint the windows from the one-event dialog on are made after the main
  // window's first paint, or sooner when a command needs one of them.
  explicit Program(ToolWindows toolWindows = ToolWindows::AtOnce);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Start();

  // Makes the windows from the one-event dialog on when they do not exist yet. Every command that
  // opens one of them calls it first.
  void EnsureToolWindows();

  // Opens the help at its first page in front of asker's window.
  void ShowHelp(QWidget* asker);

  // The print, heading and copy commands that every report window shares.
  ReportOutput& Output();
  // The main window, which the other windows belong to.
  QWidget* MainWindow() const;

  AppState state;

  // The windows, in their order of creation. The main window owns the others.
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

 private:
  void CreateWindows();
  void CreateToolWindows();
  // The throw checkers' memos become the examples lists the enumerations write to.
  void BindExampleLists();

  QPointer<HelpWindow> help;
  bool toolWindowsAfterFirstPaint = false;
};

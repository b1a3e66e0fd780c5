// Creating the windows in their order and reaching the help.
#include "app/Program.h"

#include <QPlainTextEdit>

#include "app/About.h"
#include "app/Unit1.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit5.h"
#include "output/Overskr.h"
#include "output/ReportOutput.h"
#include "result/Unit2.h"
#include "tools/CrossTableWindow.h"
#include "tools/DiceCountWindow.h"
#include "tools/OutcomeWindow.h"
#include "tools/Statunit.h"
#include "tools/Unit4.h"
#include "tools/Unit6.h"
#include "tools/Unit7.h"
#include "tools/Unit8.h"
#include "tools/Unit9.h"
#include "widgets/Accessibility.h"
#include "widgets/FirstPaint.h"
#include "widgets/HelpWindow.h"

// Makes the program's windows in two groups and joins them through one shared state. The
// constructor makes the first four; the rest follow at once, after the main window's first paint,
// or when an accessor first asks for one. Every path to the second group goes through
// EnsureToolWindows, which does its work once. The examples lists in the state point into two of
// those windows, so they are bound after creation and cleared before destruction.
Program::Program(ToolWindows toolWindows)
    : toolWindowsAfterFirstPaint(toolWindows == ToolWindows::AfterFirstPaint) {
  InstallAccessibility();
  CreateWindows();
  if (!toolWindowsAfterFirstPaint) EnsureToolWindows();
}

Program::~Program() {
  // The lists point into form4 and form6, which go with form1 below, so they are cleared first.
  // The help window is made without a parent and needs its own delete, harmless when it was never
  // opened.
  state.Examples = {};
  delete help.data();
  delete form1;
}

// The order matters: the result window attaches itself to the main window, and the main window
// reads the About box's version when it is first shown. A new window joins with one line here or
// in CreateToolWindows, which goes on in the same order.
void Program::CreateWindows() {
  form1 = new TForm1(*this);
  form2 = new TForm2(*this, form1->ClientArea());
  aboutBox = new TAboutBox(form1);
  overskrif = new TOverskrif(form1->Output(), form1);
}

void Program::EnsureToolWindows() {
  // form3 stands for the whole group because it is made first. It is set only when TForm3's
  // constructor returns, so no constructor in the group may call one of the accessors below.
  if (form3 != nullptr) return;
  CreateToolWindows();
  BindExampleLists();
}

void Program::CreateToolWindows() {
  form3 = new TForm3(*this);
  form4 = new TForm4(*this);
  statForm = new TStatForm(*this);
  form5 = new TForm5(*this);
  form6 = new TForm6(*this);
  form7 = new TForm7(*this);
  form8 = new TForm8(*this);
  form9 = new TForm9(*this);
  outcomes = new OutcomeWindow(*this);
  crossTable = new CrossTableWindow(*this);
  diceCounts = new DiceCountWindow(*this);
}

void Program::BindExampleLists() {
  state.Examples.OneEvent = &form4->Examples();
  state.Examples.A = &form6->ExamplesA();
  state.Examples.B = &form6->ExamplesB();
  state.Examples.AB = &form6->ExamplesAB();
}

void Program::Start() {
  form1->show();
  // A command may have made the windows before the paint; the call then returns at once.
  if (toolWindowsAfterFirstPaint) RunAfterFirstPaint(form1, [this] { EnsureToolWindows(); });
}

ReportOutput& Program::Output() { return form1->Output(); }

QWidget* Program::Owner() const { return form1; }

void Program::ShowHelp(QWidget* asker) {
  // The QPointer turns null if the window is deleted elsewhere, and the next request makes a new
  // one.
  if (!help) help = new HelpWindow;
  help->ShowFirstPage(asker);
}

void Program::Open(WindowCommand command) {
  // Any mode other than OneEvent takes the second window of each pair: WaitingTime opens StatForm
  // for one event and Form7 otherwise. Simulation has one window for both.
  const bool oneEvent = state.EventMode == EventModes::OneEvent;
  switch (command) {
    case WindowCommand::EventDialog:
      oneEvent ? Form3()->exec() : Form5()->exec();
      break;
    case WindowCommand::ThrowChecker:
      oneEvent ? Form4()->exec() : Form6()->exec();
      break;
    case WindowCommand::WaitingTime:
      oneEvent ? StatForm()->exec() : Form7()->exec();
      break;
    case WindowCommand::Simulation:
      Form8()->exec();
      break;
  }
}

void Program::ShowOutcomes(const OutcomeRequest& request) { Outcomes()->ShowOutcomes(request); }

void Program::ShowCrossTable(const CrossTableRequest& request) { CrossTable()->ShowCrossTable(request); }

void Program::ShowDiceCounts(const DiceCountRequest& request) { DiceCounts()->ShowDiceCounts(request); }

TForm3* Program::Form3() {
  EnsureToolWindows();
  return form3;
}
TForm4* Program::Form4() {
  EnsureToolWindows();
  return form4;
}
TStatForm* Program::StatForm() {
  EnsureToolWindows();
  return statForm;
}
TForm5* Program::Form5() {
  EnsureToolWindows();
  return form5;
}
TForm6* Program::Form6() {
  EnsureToolWindows();
  return form6;
}
TForm7* Program::Form7() {
  EnsureToolWindows();
  return form7;
}
TForm8* Program::Form8() {
  EnsureToolWindows();
  return form8;
}
TForm9* Program::Form9() {
  EnsureToolWindows();
  return form9;
}
OutcomeWindow* Program::Outcomes() {
  EnsureToolWindows();
  return outcomes;
}
CrossTableWindow* Program::CrossTable() {
  EnsureToolWindows();
  return crossTable;
}
DiceCountWindow* Program::DiceCounts() {
  EnsureToolWindows();
  return diceCounts;
}

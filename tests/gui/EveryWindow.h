// Every window of the program shown at once, each with a report and its charts as a lesson leaves
// them: to look at them together at a zoom level, and to time what a change of the level costs them.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QWidget>

#include "app/About.h"
#include "app/Program.h"
#include "app/Unit1.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit5.h"
#include "engine/Distribution.h"
#include "output/Overskr.h"
#include "result/Unit2.h"
#include "tests/TestEvents.h"
#include "tools/CrossTableWindow.h"
#include "tools/DiceCountWindow.h"
#include "tools/OutcomeWindow.h"
#include "tools/Statunit.h"
#include "tools/Unit4.h"
#include "tools/Unit6.h"
#include "tools/Unit7.h"
#include "tools/Unit8.h"
#include "tools/Unit9.h"
#include "widgets/FilteredLineEdit.h"

namespace every_window {

// A key pressed and let go in widget, as the keyboard sends it.
inline void Press(QWidget* widget, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &release);
}

// Each character of text typed into widget.
inline void TypeInto(QWidget* widget, const QString& text) {
  for (QChar c : text) Press(widget, c.toUpper().unicode(), QString(c));
}

// Types text into field in place of what it held, and presses Enter there.
inline void EnterInto(QLineEdit* field, const char* text) {
  field->selectAll();
  Press(field, Qt::Key_Backspace);
  TypeInto(field, QString::fromUtf8(text));
  Press(field, Qt::Key_Return);
}

// Types throws into a checker's column, each answered in turn.
inline void TypeThrows(const QList<FilteredLineEdit*>& column, const QStringList& throws) {
  for (qsizetype k = 0; k < throws.size() && k < column.size(); ++k) {
    column[k]->clear();
    TypeInto(column[k], throws[k]);
  }
}

}  // namespace every_window

// Shows every window of program, not modally, each after the work it reads: the result window with
// the report of two events on six dice and its five combined lines; the two-event waiting time with
// requests, checker with answered throws and simulation after two runs; then one event on two dice
// for the one-event waiting time and checker; the distribution of the pip sum of six dice; the
// outcomes of the six-dice events, the fourth part too, as dice pictures, their cross table and one
// event with a pattern for 1 to 6 dice; both event dialogs; the About box, the heading dialog and
// the help. Returns the windows in that order.
inline QList<QWidget*> ShowEveryWindow(Program& program) {
  using namespace every_window;
  AppState& s = program.state;
  QList<QWidget*> shown;
  const auto show = [&shown](QWidget* window) {
    window->show();
    shown << window;
  };

  s.EventMode = EventModes::TwoEvents;
  s.DiceCount = 6;
  s.EventA =
      EventOf({.pattern = "aabb0/ab-66", .sum = "15..25,30,31,32", .variation = "2,3", .width = "3..5"});
  s.EventB = EventOf({.pattern = "6", .sum = "20..36", .variation = "1..4", .max = "6", .min = "2"});
  s.CombinedA = s.CombinedB = true;
  TForm2* result = program.Form2();
  result->show();
  result->Panel3->show();
  result->MakeTwoEventReport();
  for (QToolButton* line : {result->SpeedButton9, result->SpeedButton10, result->SpeedButton11,
                            result->SpeedButton12, result->SpeedButton13}) {
    line->click();
  }
  shown << program.Form1();

  TForm7* waiting = program.Form7();
  show(waiting);
  EnterInto(waiting->Edit1, "10..");
  EnterInto(waiting->Edit2, "50");
  EnterInto(waiting->Edit4, "90");
  TForm6* checker = program.Form6();
  show(checker);
  TypeThrows(checker->ColumnA, {"666666", "611111", "123456"});
  TypeThrows(checker->ColumnAB, {"665544"});
  TForm8* simulation = program.Form8();
  show(simulation);
  EnterInto(simulation->Edit1, "100");
  EnterInto(simulation->Edit1, "2000");

  LowerDieThreeReported(s);
  TStatForm* stat = program.StatForm();
  show(stat);
  EnterInto(stat->Edit1, "3..5");
  EnterInto(stat->Edit2, "50");
  EnterInto(stat->Edit1, "10..");
  TForm4* oneChecker = program.Form4();
  show(oneChecker);
  TypeThrows(oneChecker->Edits, {"16", "66", "25"});

  s.DistributionKind = SumDistribution;
  s.DistributionTitle = "Øjentalsum-fordeling";
  TForm9* distribution = program.Form9();
  show(distribution);
  EnterInto(distribution->Edit1, "6");

  OutcomeRequest outcomes;
  outcomes.source = OutcomeSource::TwoEvents;
  outcomes.dice = 6;
  outcomes.event = MakeEvent({.pattern = "aabb0/ab-66", .sum = "15..25"});
  outcomes.eventB = MakeEvent({.pattern = "6-5", .sum = "15..25"});
  OutcomeWindow* outcome = program.Outcomes();
  outcome->NeitherBox->setChecked(true);
  outcome->Load(outcomes);
  show(outcome);
  outcome->DiceBox->setChecked(true);

  CrossTableWindow* cross = program.CrossTable();
  cross->Load({6, outcomes.event, outcomes.eventB});
  show(cross);
  DiceCountWindow* counts = program.DiceCounts();
  counts->Load({6, MakeEvent({.pattern = "aab/6-1", .sum = "10.."})});
  show(counts);

  TForm3* one = program.Form3();
  show(one);
  TypeInto(one->Edit2, QStringLiteral("6"));
  TypeInto(one->Edit1, QStringLiteral("aabbcc/6-1"));
  TypeInto(one->Edit3, QStringLiteral("20..30"));
  TForm5* two = program.Form5();
  show(two);
  TypeInto(two->Edit2, QStringLiteral("6"));
  TypeInto(two->Edit1, QStringLiteral("aabb0/ab-66"));
  TypeInto(two->Edit10, QStringLiteral("20..36"));

  show(program.AboutBox());
  // The heading dialog is modal by itself; beside the others it waits for nothing.
  program.Overskrif()->setWindowModality(Qt::NonModal);
  show(program.Overskrif());
  program.ShowHelp(program.Form1());
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QStringLiteral("HelpWindow") && window->isVisible()) shown << window;
  }
  return shown;
}

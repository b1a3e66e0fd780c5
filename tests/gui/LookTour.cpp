// Drives the program through its windows on a real X display and saves screenshots, so the
// layout can be looked at: xvfb-run -s "-screen 0 1280x800x24" ./LookTour <folder> [zoom] [dark],
// zoom a level in percent (100 unless given), dark for the dark desktop palette.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

#include "app/Program.h"
#include "app/Startup.h"
#include "app/Unit1.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit5.h"
#include "result/Unit2.h"
#include "tests/gui/Palettes.h"
#include "tools/Statunit.h"
#include "tools/Unit4.h"
#include "tools/Unit6.h"
#include "tools/Unit7.h"
#include "tools/Unit8.h"
#include "tools/Unit9.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/Zoom.h"

namespace {

// Plays a fixed script of key presses and clicks against the running program and saves pictures of
// the screen along the way. main builds the script as a list of Steps; RunTour polls it from a
// timer and starts a step once its ready condition holds. Steps look up the window to work on when
// they run, so they depend on earlier steps having opened it. Entries left in the windows carry
// over too, so moving or dropping a step can upset later ones.
QString folder;

// Window id 0 stands for the whole screen, so a picture holds the modal window with the windows
// behind it. The name must end in its format's suffix, since save picks the format from it.
void Grab(const char* name) { QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + name); }

QWidget* Modal() { return QApplication::activeModalWidget(); }
// Gives null unless the modal window is a TForm3. Steps call it without a check because a
// dialogOpen step comes before them and leaves the dialog open.
TForm3* Dialog() { return qobject_cast<TForm3*>(Modal()); }
TForm5* TwoDialog() { return qobject_cast<TForm5*>(Modal()); }
bool ModalNamed(const char* name) { return Modal() && Modal()->isVisible() && Modal()->objectName() == name; }
bool NoModal() { return Modal() == nullptr; }

// Empties the field first, so an earlier entry does not mix with the new one. The text goes in as
// key events, so the field's own key handling takes part.
void Type(QLineEdit* field, const char* text) {
  field->clear();
  QTest::keyClicks(field, text);
}

// One step of the tour: it runs once ready holds and the screen has settled since the last step.
struct Step {
  std::function<bool()> ready;
  std::function<void()> act;
};

// Runs the steps in order. Each action starts from a zero timer of its own, so an action that
// opens a modal window does not stop the tour.
void RunTour(std::vector<Step> steps) {
  auto* poll = new QTimer;
  // The counter and the clock are shared pointers because the lambda outlives RunTour and captures
  // by value: its copies are const, but what they point to can change from tick to tick.
  auto next = std::make_shared<size_t>(0);
  auto settled = std::make_shared<QElapsedTimer>();
  settled->start();
  QObject::connect(poll, &QTimer::timeout, [=] {
    // Tested before steps is indexed, because next equals the size once the last step has been
    // started.
    if (*next == steps.size()) {
      poll->stop();
      QApplication::quit();
      return;
    }
    const Step& step = steps[*next];
    // With a tick every 50 ms, a step whose ready already holds starts about 400 to 450 ms after
    // the one before. There is no time limit: a ready that never holds keeps the tour waiting at
    // that step.
    if (settled->elapsed() < 400 || !step.ready()) return;
    // Counted on before the action is queued: while an action sits in a modal window's event loop,
    // the ticks go on and must look at the following step, not start this one again.
    ++*next;
    settled->restart();
    QTimer::singleShot(0, step.act);
  });
  poll->start(50);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  PrepareApplication(application);
  // Without an argument the pictures go to the current directory. A folder that is named must
  // exist already, as saving a picture does not create it.
  folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  // A text that is not a number becomes 0, which makes the loops below zoom out to the first of
  // ZoomLevels. Arguments count by position, so dark needs a zoom before it.
  const int zoom = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : NormalZoom;
  // Set before Program is constructed, so its windows start out with the dark palette.
  if (argc > 3 && QString::fromLocal8Bit(argv[3]) == "dark") QApplication::setPalette(DarkPalette());
  Program program;
  program.Start();
  // Steps up until the level reaches or passes the wanted zoom, then down until it is no longer
  // above it. A zoom between two levels therefore ends at the lower one, and a zoom beyond either
  // end of ZoomLevels stops at that end.
  while (Zoom::Shared().Percent() < zoom && Zoom::Shared().Percent() < ZoomLevels[std::size(ZoomLevels) - 1])
    Zoom::Shared().In();
  while (Zoom::Shared().Percent() > zoom && Zoom::Shared().Percent() > ZoomLevels[0]) Zoom::Shared().Out();
  TForm1* form1 = program.Form1();
  TForm2* form2 = program.Form2();
  // Looks the menu command up when the step runs, not when the list is built. Triggering a
  // disabled command does nothing, so the first command below waits until it is enabled.
  auto command = [form1](const char* name) { return [=] { form1->findChild<QAction*>(name)->trigger(); }; };
  auto always = [] { return true; };
  auto dialogOpen = [] { return ModalNamed("Form3"); };
  auto twoDialogOpen = [] { return ModalNamed("Form5"); };

  RunTour({
      {always, [] { Grab("1-splash.png"); }},
      {[form1] { return form1->findChild<QAction*>("nhndelse1")->isEnabled(); }, command("nhndelse1")},
      {dialogOpen,
       [] {
         Type(Dialog()->Edit2, "2");
         Type(Dialog()->Edit3, "7");
         Type(Dialog()->Edit6, "6");
       }},
      {always, [] { Grab("2-dialog.png"); }},
      {always, [] { Dialog()->BitBtn1->click(); }},
      {NoModal, [] { Grab("3-report.png"); }},
      {always, [form2] { form2->SpeedButton6->click(); }},
      {[] { return ModalNamed("Form4"); },
       [] {
         // The focus is looked up anew for each entry, so when the window moves on to another
         // field after an entry, the next one goes there.
         for (const char* keys : {"16", "66", "25", "3"}) QTest::keyClicks(QApplication::focusWidget(), keys);
       }},
      {always, [] { Grab("3b-checker.png"); }},
      {always, [] { Modal()->close(); }},
      {always, [form2] { form2->SpeedButton4->click(); }},
      {dialogOpen,
       [] {
         TForm3* d = Dialog();
         Type(d->Edit2, "6");
         Type(d->Edit1, "aabbcc/6-1");
         Type(d->Edit3, "20..30");
         Type(d->Edit4, "3,4");
         Type(d->Edit5, "5");
         Type(d->Edit6, "6");
         Type(d->Edit7, "1");
         d->BitBtn1->click();
       }},
      {NoModal, [] { Grab("4-report-six-dice.png"); }},
      {always, [form2] { form2->DiceCountButton->click(); }},
      {[] { return ModalNamed("DiceCountWindow"); }, [] { Grab("4b-dice-counts.png"); }},
      {always, [] { Modal()->close(); }},
      {always, [form2] { form2->SpeedButton4->click(); }},
      {dialogOpen,
       [] {
         // The next step waits for a message box about this pattern. Even if click does not return
         // until that box is closed, the steps go on, because the tour runs from its own timer.
         Type(Dialog()->Edit1, "abcdefg");
         Dialog()->BitBtn1->click();
       }},
      {[] { return ModalNamed("MessageBox"); }, [] { Grab("5-pattern-error.png"); }},
      {always, [] { qobject_cast<QMessageBox*>(Modal())->button(QMessageBox::Ok)->click(); }},
      {dialogOpen, [] { Grab("6-dialog-again.png"); }},
      {always, [] { Dialog()->BitBtn2->click(); }},
      {NoModal, command("Omprogrammet1")},
      {[] { return ModalNamed("AboutBox"); }, [] { Grab("7-about.png"); }},
      {always, [] { Modal()->close(); }},
      {NoModal, command("Vejledning1")},
      {always, [] { Grab("8-help.png"); }},
      {always,
       [] {
         for (QWidget* w : QApplication::topLevelWidgets()) {
           if (w->objectName() == "HelpWindow") w->close();
         }
       }},
      {always, command("ohndelser1")},
      {twoDialogOpen,
       [] {
         TForm5* d = TwoDialog();
         Type(d->Edit2, "2");
         Type(d->Edit3, "7");
         Type(d->Edit13, "6");
       }},
      {always, [] { Grab("9-two-dialog.png"); }},
      {always, [] { TwoDialog()->BitBtn1->click(); }},
      {NoModal,
       [form2] {
         // Clicks all five in one step, so the picture that follows shows their combined effect.
         for (QToolButton* b : {form2->SpeedButton9, form2->SpeedButton10, form2->SpeedButton11,
                                form2->SpeedButton12, form2->SpeedButton13}) {
           b->click();
         }
       }},
      {always, [] { Grab("10-two-report.png"); }},
      {always, [form2] { form2->OutcomeButton->click(); }},
      {[] { return ModalNamed("OutcomeWindow"); }, [] { Grab("10b-outcomes.png"); }},
      {always, [] { Modal()->findChild<QCheckBox*>("DiceBox")->click(); }},
      {always, [] { Grab("10c-outcomes-dice.png"); }},
      {always, [] { Modal()->close(); }},
      {NoModal, [form2] { form2->CrossTableButton->click(); }},
      {[] { return ModalNamed("CrossTableWindow"); }, [] { Grab("10e-cross-table.png"); }},
      {always, [] { Modal()->close(); }},
      {NoModal, [form2] { form2->SpeedButton8->click(); }},
      {[] { return ModalNamed("Form8"); },
       [] {
         // The plain cast relies on the ready condition having matched the name Form8. 500 and
         // then 2000 are entered, each with Return, before the picture is taken.
         auto* w = static_cast<TForm8*>(Modal());
         Type(w->Edit1, "500");
         QTest::keyClick(w->Edit1, Qt::Key_Return);
         Type(w->Edit1, "2000");
         QTest::keyClick(w->Edit1, Qt::Key_Return);
       }},
      {always, [] { Grab("10d-simulation.png"); }},
      {always, [] { static_cast<TForm8*>(Modal())->CrossButton->click(); }},
      {always, [] { Grab("10f-simulation-cross-table.png"); }},
      {always, [] { Modal()->close(); }},
      {always, [form2] { form2->SpeedButton4->click(); }},
      {twoDialogOpen,
       [] {
         TForm5* d = TwoDialog();
         Type(d->Edit2, "6");
         Type(d->Edit1, "aabb0/ab-66");
         Type(d->Edit3, "15..25,30,31,32");
         Type(d->Edit4, "2,3");
         Type(d->Edit5, "3..5");
         Type(d->Edit6, "6");
         Type(d->Edit7, "1");
         Type(d->Edit8, "6");
         Type(d->Edit10, "20..36");
         Type(d->Edit11, "1..4");
         Type(d->Edit12, "1..5");
         Type(d->Edit13, "6");
         Type(d->Edit14, "2");
       }},
      {always, [] { Grab("11-two-dialog-full.png"); }},
      {always, [] { TwoDialog()->BitBtn1->click(); }},
      {NoModal,
       [form2] {
         for (QToolButton* b : {form2->SpeedButton9, form2->SpeedButton10, form2->SpeedButton11,
                                form2->SpeedButton12, form2->SpeedButton13}) {
           b->click();
         }
       }},
      {always, [form2] { form2->Memo1->moveCursor(QTextCursor::End); }},
      {always, [] { Grab("12-two-report-six-dice.png"); }},
      {always, command("jentalsum1")},
      {[] { return ModalNamed("Form9"); },
       [] {
         auto* form9 = static_cast<TForm9*>(Modal());
         Type(form9->Edit1, "2");
         QTest::keyClick(form9->Edit1, Qt::Key_Return);
       }},
      {always, [] { Grab("13-distribution.png"); }},
      {always,
       [] {
         auto* form9 = static_cast<TForm9*>(Modal());
         Type(form9->Edit1, "6");
         form9->BitBtn1->click();
       }},
      {always, [] { Grab("14-distribution-six-dice.png"); }},
      {always, [] { static_cast<TForm9*>(Modal())->SpeedButton4->click(); }},
      {NoModal, command("nhndelse1")},
      {dialogOpen,
       [] {
         TForm3* d = Dialog();
         // These fields may still hold entries from earlier in the tour. Clearing them leaves 2
         // and 7 as what this report is asked for; Type empties Edit2 and Edit3 itself.
         for (QLineEdit* field : {d->Edit1, d->Edit4, d->Edit5, d->Edit6, d->Edit7}) field->clear();
         Type(d->Edit2, "2");
         Type(d->Edit3, "7");
         d->BitBtn1->click();
       }},
      {NoModal, [form2] { form2->SpeedButton7->click(); }},
      {[] { return ModalNamed("StatForm"); },
       [] {
         auto* w = static_cast<TStatForm*>(Modal());
         Type(w->Edit1, "3..5");
         QTest::keyClick(w->Edit1, Qt::Key_Return);
         Type(w->Edit2, "50");
         w->BitBtn2->click();
         Type(w->Edit1, "10..");
         w->BitBtn1->click();
       }},
      {always, [] { Grab("15-waiting-one.png"); }},
      {always, [] { Modal()->findChild<QToolButton*>("SpeedButton2")->click(); }},
      {[] { return ModalNamed("Overskrif"); }, [] { Grab("16-waiting-heading.png"); }},
      {always, [] { Modal()->close(); }},
      {[] { return ModalNamed("StatForm"); },
       [] { QTest::keyClick(static_cast<TStatForm*>(Modal())->Edit1, Qt::Key_F1); }},
      {always, [] { Grab("17-waiting-help.png"); }},
      {always, [] { Modal()->findChild<QTextBrowser*>("HelpBrowser")->scrollToAnchor("ventetid"); }},
      {always, [] { Grab("17-waiting-help-section.png"); }},
      {always, [] { Modal()->findChild<QWidget*>("HelpWindow")->close(); }},
      {[] { return ModalNamed("StatForm"); }, [] { Modal()->close(); }},
      {NoModal, command("ohndelser1")},
      {twoDialogOpen,
       [] {
         TForm5* d = TwoDialog();
         for (QLineEdit* field : {d->Edit1, d->Edit3, d->Edit4, d->Edit5, d->Edit6, d->Edit7, d->Edit8,
                                  d->Edit10, d->Edit11, d->Edit12, d->Edit13, d->Edit14}) {
           field->clear();
         }
         Type(d->Edit2, "2");
         Type(d->Edit3, "7");
         Type(d->Edit11, "1");
         d->BitBtn1->click();
       }},
      {NoModal, [form2] { form2->SpeedButton7->click(); }},
      {[] { return ModalNamed("MessageBox"); }, [] { Grab("18-waiting-two-message.png"); }},
      {always, [] { qobject_cast<QMessageBox*>(Modal())->button(QMessageBox::Ok)->click(); }},
      {[] { return ModalNamed("Form7"); },
       [] {
         auto* w = static_cast<TForm7*>(Modal());
         Type(w->Edit1, "10..");
         QTest::keyClick(w->Edit1, Qt::Key_Return);
         Type(w->Edit2, "50");
         w->BitBtn2->click();
         Type(w->Edit4, "90");
         w->BitBtn4->click();
       }},
      {always, [] { Grab("19-waiting-two.png"); }},
      {always, [] { Modal()->close(); }},
      {always, [form2] { form2->SpeedButton8->click(); }},
      {[] { return ModalNamed("Form8"); },
       [] {
         auto* f = qobject_cast<TForm8*>(Modal());
         Type(f->Edit1, "100");
         QTest::keyClick(f->Edit1, Qt::Key_Return);
         Type(f->Edit1, "2000");
         f->SpeedButton4->click();
       }},
      {always, [] { Grab("20-simulation.png"); }},
      {always, [] { qobject_cast<TForm8*>(Modal())->SpeedButton5->click(); }},
      {always, [form2] { form2->SpeedButton6->click(); }},
      {[] { return ModalNamed("Form6"); },
       [] {
         auto* checker = qobject_cast<TForm6*>(Modal());
         for (QList<FilteredLineEdit*> column : {checker->ColumnA, checker->ColumnB, checker->ColumnAB}) {
           // Puts the focus at the top of the column; from there the entries follow the focus, as
           // in the first checker. Three columns with three entries make nine in all.
           column.first()->setFocus();
           for (const char* keys : {"666666", "611111", "123"})
             QTest::keyClicks(QApplication::focusWidget(), keys);
         }
       }},
      {always, [] { Grab("21-two-checker-six-dice.png"); }},
      {always, [] { Modal()->close(); }},
  });
  // The poll timer needs the event loop, so the tour begins here; its last tick calls quit, which
  // ends the loop.
  return QApplication::exec();
}

// The result window.
#include "report/Unit2.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/Program.h"
#include "app/Unit1.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit5.h"
#include "output/ReportOutput.h"
#include "report/OneEventReport.h"
#include "report/TwoEventReport.h"
#include "tools/Statunit.h"
#include "tools/Unit4.h"
#include "tools/Unit6.h"
#include "tools/Unit7.h"
#include "tools/Unit8.h"
#include "widgets/CommandGate.h"
#include "widgets/Fonts.h"
#include "widgets/Icons.h"
#include "widgets/Messages.h"
#include "widgets/ReportMemo.h"
#include "widgets/ReportToolbar.h"
#include "widgets/ToolButtons.h"

// Builds a child window of the main form's client area with a toolbar, a column of probability
// buttons and a report memo, and runs the cycle from event dialog to report. The event button
// opens a modal dialog, checks the flags in program.state, has a report built from that state and
// shows it in Memo1, repeating while a retry is asked for. EventMode 1 picks the one-event dialog,
// report and tools, any other value the two-event ones. The column buttons append ready-made lines
// from the state and go dead until the next two-event report.
TForm2::TForm2(Program& program) : QWidget(program.form1->ClientArea()), program(program) {
  setObjectName(QStringLiteral("Form2"));
  setFont(CourierNew(16, true));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);
  setAutoFillBackground(true);

  // The memo has to exist before BuildToolbar runs, because the toolbar's commands are built
  // around the Memo1 pointer as it stands at that moment.
  Memo1 = MakeReportMemo(QStringLiteral("Memo1"), font(), this);
  Panel1 = BuildToolbar();
  Panel3 = BuildPanel3();
  // The window has no field, so Tab walks its buttons: the keyboard reaches every command, and
  // Space presses the button that has the focus.
  for (QToolButton* button : findChildren<QToolButton*>()) button->setFocusPolicy(Qt::TabFocus);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  body->addWidget(Panel3);
  // The stretch factor hands the memo the width that is left over, while Panel3 stays at its own
  // size.
  body->addWidget(Memo1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  layout->addLayout(body, 1);

  move(0, 0);
  Memo1->clear();
  // A child that is hidden explicitly stays hidden when its parent is shown, so the window appears
  // when something shows it, and showEvent then fits it to the area.
  hide();
}

QToolButton* TForm2::TextButton(const char* name, const char* caption, const char* hint, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromUtf8(caption));
  button->setToolTip(QString::fromUtf8(hint));
  button->setMinimumSize(81, ToolButtonSide);
  // Expanding lets the button fill the column, so the five are equally wide whatever their
  // captions, while the height stays fixed.
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // This holds until the constructor's loop over the tool buttons sets Qt::TabFocus; a button made
  // after that loop would stay out of the Tab order.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QFrame* TForm2::BuildToolbar() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);

  ReportToolbarNames names;
  names.close = nullptr;  // the exit button closes the program and stands among the event commands
  const ReportToolbar report =
      BuildReportToolbar(panel, program.Output(), MemoCommands(program.Output(), Memo1), names);
  // The builder owns the wiring of these three, so no ConnectCommand for them follows below; the
  // fields keep them reachable from the other methods.
  Bevel1 = report.bevel;
  SpeedButton1 = report.print;
  SpeedButton2 = report.heading;
  SpeedButton3 = report.copy;

  auto* eventCommands = new QHBoxLayout;
  Bevel2 = MakeBevel("Bevel2", panel, eventCommands);
  SpeedButton4 = MakePictureButton("SpeedButton4", NewEventIcon(), "Ny Hændelse", Bevel2);
  SpeedButton6 = MakePictureButton("SpeedButton6", GlassesTickIcon(), "Tjek kast", Bevel2);
  SpeedButton7 = MakePictureButton("SpeedButton7", DigitsIcon(), "Ventetid", Bevel2);
  SpeedButton8 = MakePictureButton("SpeedButton8", TwoDiceIcon(), "Udfør kast", Bevel2);
  SpeedButton5 = MakePictureButton("SpeedButton5", ExitDoorIcon(), nullptr, Bevel2);
  // The list, not the numbering of the buttons, sets the order from left to right, which puts the
  // exit button last.
  for (QToolButton* button : {SpeedButton4, SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton5}) {
    eventCommands->addWidget(button);
  }

  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(24, 6, 6, 6);
  layout->setSpacing(24);
  layout->addWidget(Bevel1);
  layout->addWidget(Bevel2);
  layout->addStretch(1);

  ConnectCommand(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
  ConnectCommand(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
  ConnectCommand(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
  ConnectCommand(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
  ConnectCommand(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
  return panel;
}

QFrame* TForm2::BuildPanel3() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel3"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setMinimumWidth(97);

  auto* buttons = new QVBoxLayout;
  Bevel3 = MakeBevel("Bevel3", panel, buttons);
  SpeedButton9 = TextButton("SpeedButton9", "P(A/B)", "Sandsynligheden P(A eller B)", Bevel3);
  SpeedButton10 = TextButton("SpeedButton10", "P(A-B)", "Sandsynligheden P(A men ikke B)", Bevel3);
  SpeedButton11 = TextButton("SpeedButton11", "P(B-A)", "Sandsynligheden P(B men ikke A)", Bevel3);
  SpeedButton12 = TextButton("SpeedButton12", "P(A|B)", "Betinget sandsynlighed P( A givet B)", Bevel3);
  SpeedButton13 = TextButton("SpeedButton13", "P(B|A)", "Betinget sandsynlighed P( B givet A)", Bevel3);
  for (QToolButton* button : {SpeedButton9, SpeedButton10, SpeedButton11, SpeedButton12, SpeedButton13}) {
    buttons->addWidget(button);
  }
  ConnectCommand(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
  ConnectCommand(SpeedButton10, &QToolButton::clicked, this, [this] { SpeedButton10Click(); });
  ConnectCommand(SpeedButton11, &QToolButton::clicked, this, [this] { SpeedButton11Click(); });
  ConnectCommand(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
  ConnectCommand(SpeedButton13, &QToolButton::clicked, this, [this] { SpeedButton13Click(); });

  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addSpacing(ToolButtonSide * 6);  // the buttons sit about a third down the panel
  layout->addWidget(Bevel3);
  layout->addStretch(1);
  return panel;
}

void TForm2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A spontaneous show comes from the window system, for instance when the main window is
  // restored; the size is then still right, so the fit is left to shows made by the program.
  if (!event->spontaneous()) FitToMainWindow();
}

void TForm2::FitToMainWindow() {
  // A hidden window can be skipped because showEvent fits it later; inside showEvent isHidden is
  // already false, so that call gets through.
  if (isHidden()) return;
  const QWidget* area = parentWidget();
  // The window reaches from its own left edge to the right edge of the area: at x = 40 in an area
  // 1000 wide it becomes 960 wide. The constructor's move to 0, 0 gives it the full width.
  resize(area->width() - x(), area->height());
}

void TForm2::RunEventLoop() {
  AppState& s = program.state;
  do {
    // Cleared on every round, since a flag left from the previous one would throw away a good
    // event and keep the loop going.
    s.RetryFlag = false;
    ShowEventDialog();
    if (s.RetryFlag || s.CancelFlag) {
      Memo1->clear();
    } else {
      // The report can set RetryFlag itself when the pip pattern cannot be read. The loop
      // condition is tested after it, so the user gets the message and then the dialog again. A
      // cancel clears the memo and ends the loop even if RetryFlag is set.
      MakeReport();
    }
  } while (s.RetryFlag && !s.CancelFlag);
}

void TForm2::ShowEventDialog() {
  // Comes before the form pointers are used, as in the other commands that open a tool window.
  program.EnsureToolWindows();
  if (program.state.EventMode == 1) {
    program.form3->exec();
  } else {
    program.form5->exec();
  }
}

void TForm2::MakeReport() {
  if (program.state.EventMode == 1) {
    MakeOneEventReport();
  } else {
    MakeTwoEventReport();
  }
}

void TForm2::SetEventToolsEnabled(bool enabled) {
  for (QToolButton* button : {SpeedButton6, SpeedButton7, SpeedButton8}) button->setEnabled(enabled);
}

void TForm2::SetCombinedButtonsEnabled(bool enabled) {
  for (QToolButton* button : {SpeedButton9, SpeedButton10, SpeedButton11, SpeedButton12, SpeedButton13}) {
    button->setEnabled(enabled);
  }
}

void TForm2::MakeOneEventReport() {
  AppState& s = program.state;
  const LineList lines = OneEventReportLines(s);
  // On an unreadable pattern the lines are a single blank one, so the memo is emptied of the old
  // report once the message has been given.
  if (s.RetryFlag) ShowMessage(this, "Ups ", s.ErrorText);
  ShowLines(Memo1, lines);
}

void TForm2::MakeTwoEventReport() {
  AppState& s = program.state;
  // AppendOnce switched off the buttons used on the previous report, so all five start enabled
  // again. This has to precede the last two lines of the method, which may switch the conditional
  // ones off.
  SetCombinedButtonsEnabled(true);
  const TwoEventReport report = TwoEventReportLines(s);
  ShowLines(Memo1, report.lines);
  for (const std::string& message : report.messages) ShowMessage(this, "Ups ", message);
  SpeedButton12->setEnabled(report.condABEnabled);
  SpeedButton13->setEnabled(report.condBAEnabled);
}

// Clicking the button runs the command that BuildReportToolbar attached to it, and does nothing
// while the button is disabled.
void TForm2::SpeedButton1Click() { SpeedButton1->click(); }

void TForm2::SpeedButton4Click() {
  RunEventLoop();
  const bool enabled = !program.state.CancelFlag;
  // SpeedButton12 and SpeedButton13 are left out on purpose: MakeTwoEventReport has set them from
  // condABEnabled and condBAEnabled, and enabling them here would undo that.
  for (QToolButton* button :
       {SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton9, SpeedButton10, SpeedButton11}) {
    button->setEnabled(enabled);
  }
}

void TForm2::SpeedButton5Click() { program.form1->close(); }

void TForm2::SpeedButton6Click() {
  program.EnsureToolWindows();
  if (program.state.EventMode == 1) {
    program.form4->exec();
  } else {
    program.form6->exec();
  }
}

void TForm2::SpeedButton7Click() {
  const double p = program.state.Probability;
  // Waiting for an event makes sense strictly between 0 and 1: at 0 it does not come, at 1 the
  // first throw gives it. Written as !(p > 0), the test also turns away a NaN, which p <= 0 would
  // let through.
  if (!(p > 0) || p >= 1) {
    ShowMessage(this, "Ups ", " Ikke noget at lave statistik på ");
    return;
  }
  program.EnsureToolWindows();
  if (program.state.EventMode == 1) {
    program.statForm->exec();
  } else {
    program.form7->exec();
  }
}

void TForm2::SpeedButton8Click() {
  program.EnsureToolWindows();
  program.form8->exec();
}

// The new line may fall below the visible part of a long report, so it is scrolled into view.
void TForm2::AppendOnce(QToolButton* button, const std::string& line) {
  Memo1->appendPlainText(QString::fromStdString(line));
  // A cursor made from a block stands at the block's start, so a line wider than the memo is shown
  // from its left end.
  Memo1->setTextCursor(QTextCursor(Memo1->document()->lastBlock()));
  Memo1->ensureCursorVisible();
  // Keeps the same line from being added twice; MakeTwoEventReport enables the button again with
  // the next report.
  button->setEnabled(false);
}

void TForm2::SpeedButton9Click() { AppendOnce(SpeedButton9, program.state.UnionLine); }

void TForm2::SpeedButton10Click() { AppendOnce(SpeedButton10, program.state.OnlyALine); }

void TForm2::SpeedButton11Click() { AppendOnce(SpeedButton11, program.state.OnlyBLine); }

void TForm2::SpeedButton12Click() { AppendOnce(SpeedButton12, program.state.CondABLine); }

void TForm2::SpeedButton13Click() { AppendOnce(SpeedButton13, program.state.CondBALine); }

// The result window.
#include "result/Unit2.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "output/ReportOutput.h"
#include "output/ReportToolbar.h"
#include "reports/OneEventReport.h"
#include "reports/TwoEventReport.h"
#include "widgets/Command.h"
#include "widgets/FlowLayout.h"
#include "widgets/Fonts.h"
#include "widgets/Icons.h"
#include "widgets/Messages.h"
#include "widgets/ReportMemo.h"
#include "widgets/Seam.h"
#include "widgets/ToolButtons.h"
#include "widgets/ZoomedWindow.h"

TForm2::TForm2(Seam& seam, QWidget* clientArea) : QWidget(clientArea), seam(seam) {
  setObjectName(QStringLiteral("Form2"));
  setFont(CourierNew(16, true));
  setBackgroundRole(QPalette::Button);  // follows the desktop's palette when it changes
  setAutoFillBackground(true);

  Memo1 = MakeReportMemo(QStringLiteral("Memo1"), font(), this);
  Memo1->setAccessibleName(QStringLiteral("Resultat"));
  Panel1 = BuildToolbar();
  Panel3 = BuildPanel3();
  // The window has no field, so Tab walks its buttons: the keyboard reaches every command, and
  // Space presses the button that has the focus.
  for (QToolButton* button : findChildren<QToolButton*>()) button->setFocusPolicy(Qt::TabFocus);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  body->addWidget(Panel3);
  body->addWidget(Memo1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  layout->addLayout(body, 1);
  ZoomedWindow::Of(this)->Start(true);

  move(0, 0);
  Memo1->clear();
  hide();
}

QFrame* TForm2::BuildToolbar() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);

  ReportToolbarNames names;
  names.close = nullptr;  // the exit button closes the program and stands among the event commands
  const ReportToolbar report =
      BuildReportToolbar(panel, seam.Output(), MemoCommands(seam.Output(), Memo1), names);
  Bevel1 = report.bevel;
  SpeedButton1 = report.print;
  SpeedButton2 = report.heading;
  SpeedButton3 = report.copy;

  auto* eventCommands = new QHBoxLayout;
  Bevel2 = MakeBevel("Bevel2", panel, eventCommands);
  const auto button = [this](const char* name, const char* hint, const QIcon& icon, void (TForm2::*click)()) {
    QAction* command =
        MakeCommand(this, name, {.hint = hint, .icon = icon}, [this, click] { (this->*click)(); });
    return MakeCommandButton(name, command, Bevel2);
  };
  SpeedButton4 = button("SpeedButton4", "Ny Hændelse", NewEventIcon(), &TForm2::SpeedButton4Click);
  SpeedButton6 = button("SpeedButton6", "Tjek kast", GlassesTickIcon(), &TForm2::SpeedButton6Click);
  SpeedButton7 = button("SpeedButton7", "Ventetid", DigitsIcon(), &TForm2::SpeedButton7Click);
  SpeedButton8 = button("SpeedButton8", "Udfør kast", TwoDiceIcon(), &TForm2::SpeedButton8Click);
  OutcomeButton = MakeCommandButton("OutcomeButton",
                                    MakeCommand(this, "OutcomeButton",
                                                {.name = "Vis udfald",
                                                 .hint = "Vis udfald: kombinationerne bag sandsynlighederne",
                                                 .icon = OutcomesIcon(),
                                                 .key = OutcomeShortcut},
                                                [this] { OutcomeButtonClick(); }),
                                    Bevel2);
  SetCommandEnabled(OutcomeButton, false);
  SpeedButton5 = button("SpeedButton5", nullptr, ExitDoorIcon(), &TForm2::SpeedButton5Click);
  SpeedButton5->setAccessibleName(QStringLiteral("Afslut"));
  for (QToolButton* button :
       {SpeedButton4, SpeedButton6, SpeedButton7, SpeedButton8, OutcomeButton, SpeedButton5}) {
    eventCommands->addWidget(button);
  }

  // The groups wrap into a second row where the text is large or the screen small.
  auto* layout = new FlowLayout(panel, 24);
  layout->setContentsMargins(24, 6, 6, 6);
  layout->addWidget(Bevel1);
  layout->addWidget(Bevel2);
  return panel;
}

QFrame* TForm2::BuildPanel3() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel3"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setMinimumWidth(97);

  auto* buttons = new QVBoxLayout;
  Bevel3 = MakeBevel("Bevel3", panel, buttons);
  const auto button = [this, buttons](const char* name, const char* text, const char* hint,
                                      void (TForm2::*click)()) {
    QAction* command =
        MakeCommand(this, name, {.text = text, .hint = hint}, [this, click] { (this->*click)(); });
    QToolButton* made = MakeTextCommandButton(name, command, Bevel3);
    made->setMinimumSize(81, ToolButtonSide);
    made->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    made->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(made);
    return made;
  };
  SpeedButton9 = button("SpeedButton9", "P(A/B)", "Sandsynligheden P(A eller B)", &TForm2::SpeedButton9Click);
  SpeedButton10 =
      button("SpeedButton10", "P(A-B)", "Sandsynligheden P(A men ikke B)", &TForm2::SpeedButton10Click);
  SpeedButton11 =
      button("SpeedButton11", "P(B-A)", "Sandsynligheden P(B men ikke A)", &TForm2::SpeedButton11Click);
  SpeedButton12 =
      button("SpeedButton12", "P(A|B)", "Betinget sandsynlighed P( A givet B)", &TForm2::SpeedButton12Click);
  SpeedButton13 =
      button("SpeedButton13", "P(B|A)", "Betinget sandsynlighed P( B givet A)", &TForm2::SpeedButton13Click);

  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(6, 6, 6, 6);
  // The buttons sit about a third down the panel, higher where the panel is short.
  layout->addSpacerItem(new QSpacerItem(0, ToolButtonSide * 6, QSizePolicy::Minimum, QSizePolicy::Preferred));
  layout->addWidget(Bevel3);
  layout->addStretch(1);
  return panel;
}

void TForm2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) FitToMainWindow();
}

void TForm2::FitToMainWindow() {
  if (isHidden()) return;
  const QWidget* area = parentWidget();
  resize(area->width() - x(), area->height());
}

void TForm2::RunEventLoop() {
  AppState& s = seam.State();
  do {
    s.RetryFlag = false;
    ShowEventDialog();
    if (s.RetryFlag || s.CancelFlag) {
      Memo1->clear();
      reported.reset();
    } else {
      MakeReport();
    }
  } while (s.RetryFlag && !s.CancelFlag);
}

void TForm2::ShowEventDialog() { seam.Open(WindowCommand::EventDialog); }

void TForm2::MakeReport() {
  if (seam.State().EventMode == 1) {
    MakeOneEventReport();
  } else {
    MakeTwoEventReport();
  }
}

void TForm2::SetEventToolsEnabled(bool enabled) {
  for (QToolButton* button : {SpeedButton6, SpeedButton7, SpeedButton8}) SetCommandEnabled(button, enabled);
  SetCommandEnabled(OutcomeButton, enabled && reported.has_value());
}

void TForm2::SetCombinedButtonsEnabled(bool enabled) {
  for (QToolButton* button : {SpeedButton9, SpeedButton10, SpeedButton11, SpeedButton12, SpeedButton13}) {
    SetCommandEnabled(button, enabled);
  }
}

void TForm2::MakeOneEventReport() {
  AppState& s = seam.State();
  const LineList lines = OneEventReportLines(s);
  if (s.RetryFlag) ShowMessage(this, "Ups ", s.ErrorText);
  ShowLines(Memo1, lines);
  reported.reset();
  if (s.RetryFlag || s.CancelFlag) return;
  reported.emplace();
  reported->dice = s.DiceCount;
  reported->event = s.WorkingEvent;
}

void TForm2::MakeTwoEventReport() {
  AppState& s = seam.State();
  SetCombinedButtonsEnabled(true);
  const TwoEventReport report = TwoEventReportLines(s);
  ShowLines(Memo1, report.lines);
  for (const std::string& message : report.messages) ShowMessage(this, "Ups ", message);
  SetCommandEnabled(SpeedButton12, report.condABEnabled);
  SetCommandEnabled(SpeedButton13, report.condBAEnabled);
  reported.reset();
  if (s.RetryFlag || s.CancelFlag) return;
  reported.emplace();
  reported->source = OutcomeSource::TwoEvents;
  reported->dice = s.DiceCount;
  reported->event = s.EventA;
  reported->eventB = s.EventB;
}

void TForm2::SpeedButton1Click() { SpeedButton1->defaultAction()->trigger(); }

void TForm2::SpeedButton4Click() {
  RunEventLoop();
  const bool enabled = !seam.State().CancelFlag;
  for (QToolButton* button :
       {SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton9, SpeedButton10, SpeedButton11}) {
    SetCommandEnabled(button, enabled);
  }
  SetCommandEnabled(OutcomeButton, enabled && reported.has_value());
}

void TForm2::SpeedButton5Click() { seam.Owner()->close(); }

void TForm2::SpeedButton6Click() { seam.Open(WindowCommand::ThrowChecker); }

void TForm2::SpeedButton7Click() {
  const double p = seam.State().Probability;
  if (!(p > 0) || p >= 1) {
    ShowMessage(this, "Ups ", " Ikke noget at lave statistik på ");
    return;
  }
  seam.Open(WindowCommand::WaitingTime);
}

void TForm2::SpeedButton8Click() { seam.Open(WindowCommand::Simulation); }

void TForm2::OutcomeButtonClick() {
  if (reported) seam.ShowOutcomes(*reported);
}

// The new line may fall below the visible part of a long report, so it is scrolled into view.
void TForm2::AppendOnce(QToolButton* button, const std::string& line) {
  Memo1->appendPlainText(QString::fromStdString(line));
  Memo1->setTextCursor(QTextCursor(Memo1->document()->lastBlock()));
  Memo1->ensureCursorVisible();
  SetCommandEnabled(button, false);
}

void TForm2::SpeedButton9Click() { AppendOnce(SpeedButton9, seam.State().UnionLine); }

void TForm2::SpeedButton10Click() { AppendOnce(SpeedButton10, seam.State().OnlyALine); }

void TForm2::SpeedButton11Click() { AppendOnce(SpeedButton11, seam.State().OnlyBLine); }

void TForm2::SpeedButton12Click() { AppendOnce(SpeedButton12, seam.State().CondABLine); }

void TForm2::SpeedButton13Click() { AppendOnce(SpeedButton13, seam.State().CondBALine); }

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

#include "engine/CrossTable.h"
#include "engine/DiceCountTable.h"
#include "engine/Distribution.h"
#include "engine/Guess.h"
#include "output/ReportOutput.h"
#include "output/ReportToolbar.h"
#include "reports/Answers.h"
#include "reports/GuessReport.h"
#include "reports/OneEventReport.h"
#include "reports/TwoEventReport.h"
#include "widgets/Announcer.h"
#include "widgets/Command.h"
#include "widgets/CommandGate.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/FlowLayout.h"
#include "widgets/Fonts.h"
#include "widgets/Icons.h"
#include "widgets/Messages.h"
#include "widgets/ReportMemo.h"
#include "widgets/Seam.h"
#include "widgets/ToolButtons.h"
#include "widgets/ZoomedWindow.h"

// Turns the events entered in a dialog into a report in Memo1, whose buttons open tools on it or
// append stored probability lines. StartEventWork sets the mode and RunEventLoop alternates dialog
// and report until one stands or the user cancels. The report methods record what was counted in
// reported, toolsOpen and combinedOpen, from which UpdateCommands derives the enabled buttons, so
// it has to follow each change of them. When guesses come first, HoldBack parks a report or line
// in heldBack, GuessEntered works through its questions and Reveal shows it. The computed results
// stay in the AppState shared through seam.
TForm2::TForm2(Seam& seam, QWidget* clientArea) : QWidget(clientArea), seam(seam) {
  setObjectName(QStringLiteral("Form2"));
  setFont(CourierNew(16, true));
  setBackgroundRole(QPalette::Button);  // follows the desktop's palette when it changes
  setAutoFillBackground(true);

  // Made before the toolbar, because BuildToolbar hands Memo1 to the print and copy commands.
  Memo1 = MakeReportMemo(QStringLiteral("Memo1"), font(), this);
  Memo1->setAccessibleName(QStringLiteral("Resultat"));
  Panel1 = BuildToolbar();
  Panel3 = BuildPanel3();
  BuildGuessRow();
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
  layout->addWidget(Guess.frame);
  layout->addLayout(body, 1);
  ZoomedWindow::Of(this)->Start(true);

  move(0, 0);
  Memo1->clear();
  // The first call sets the starting state, in which the report commands, the new event and the
  // exit are enabled whatever the flags say.
  UpdateCommands();
  hide();
}

QFrame* TForm2::BuildToolbar() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);

  ReportToolbarNames names;
  names.close = nullptr;   // the exit button closes the program and stands among the event commands
  names.printKey = false;  // Ctrl+P is the main window's, and its "Udskriv" stays disabled
  const ReportToolbar report =
      BuildReportToolbar(panel, seam.Output(), MemoCommands(seam.Output(), Memo1), names);
  Bevel1 = report.bevel;
  SpeedButton1 = report.print;
  PreviewButton = report.preview;
  SpeedButton2 = report.heading;
  SpeedButton3 = report.copy;

  auto* eventCommands = new QHBoxLayout;
  // Bevel2 has to be set before the button lambda runs, since the lambda reads it as the parent of
  // each button.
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
  CrossTableButton = MakeCommandButton("CrossTableButton",
                                       MakeCommand(this, "CrossTableButton",
                                                   {.name = "Vis krydstabel",
                                                    .hint = "Vis krydstabel: A og B som tabel og frekvenstræ",
                                                    .icon = CrossTableIcon(),
                                                    .key = CrossTableShortcut},
                                                   [this] { CrossTableButtonClick(); }),
                                       Bevel2);
  DiceCountButton = MakeCommandButton(
      "DiceCountButton",
      MakeCommand(this, "DiceCountButton",
                  {.name = "Vis for 1 til 6 terninger",
                   .hint = "Vis for 1 til 6 terninger: hændelsens sandsynlighed for hvert antal terninger",
                   .icon = DiceCountIcon(),
                   .key = DiceCountShortcut},
                  [this] { DiceCountButtonClick(); }),
      Bevel2);
  SpeedButton5 = button("SpeedButton5", nullptr, ExitDoorIcon(), &TForm2::SpeedButton5Click);
  // This button has no hint, so its name for screen readers is given here.
  SpeedButton5->setAccessibleName(QStringLiteral("Afslut"));
  // The order of this list is the order of the buttons in the toolbar.
  for (QToolButton* button : {SpeedButton4, SpeedButton6, SpeedButton7, SpeedButton8, OutcomeButton,
                              CrossTableButton, DiceCountButton, SpeedButton5}) {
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
    // Expanding in width makes the five buttons equally wide, whatever the length of their texts.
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
  // Takes up the height left over, so the buttons stay at the spacer above and are not spread over
  // the panel.
  layout->addStretch(1);
  return panel;
}

void TForm2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A spontaneous show event comes from the window system, as when a minimized window is restored;
  // the size is fitted only when the program itself shows the window.
  if (!event->spontaneous()) FitToMainWindow();
}

void TForm2::FitToMainWindow() {
  if (isHidden()) return;
  const QWidget* area = parentWidget();
  // The width is what remains to the right of the window's own left edge, so at x 0 it is the full
  // width of the area.
  resize(area->width() - x(), area->height());
}

// Starts fresh work in a mode, clearing the dice count and the distribution kind.
// SpeedButton4Click runs the same loop without this reset and so keeps mode and dice count.
void TForm2::StartEventWork(EventModes mode) {
  AppState& s = seam.State();
  show();
  s.EventMode = mode;
  Panel3->setVisible(mode == EventModes::TwoEvents);
  s.DiceCount = 0;
  s.DistributionKind = NoDistribution;
  RunEventLoop();
  toolsOpen = !s.CancelFlag;
  // Unless the dialog was cancelled, every combined probability can be asked for afterwards, even a
  // conditional one whose condition never occurs.
  if (mode == EventModes::TwoEvents) combinedOpen.fill(toolsOpen);
  // The report has already updated the commands, but toolsOpen and combinedOpen were changed after
  // that.
  UpdateCommands();
}

// A report can set RetryFlag too, for a pip pattern that cannot be read: its lines and message are
// shown, then the dialog opens again. CancelFlag ends the loop in either case. Both callers update
// the commands afterwards, which the cleared reported needs.
void TForm2::RunEventLoop() {
  AppState& s = seam.State();
  do {
    s.RetryFlag = false;
    ShowEventDialog();
    if (s.RetryFlag || s.CancelFlag) {
      // The waiting report belongs to the work now given up; kept, it could still be revealed into
      // the emptied memo.
      DropGuess();
      Memo1->clear();
      reported.reset();
    } else {
      MakeReport();
    }
  } while (s.RetryFlag && !s.CancelFlag);
}

// RunEventLoop tests RetryFlag and CancelFlag straight after this call, so both must be settled
// when it returns.
void TForm2::ShowEventDialog() { seam.Open(WindowCommand::EventDialog); }

void TForm2::MakeReport() {
  if (seam.State().EventMode == EventModes::OneEvent) {
    MakeOneEventReport();
  } else {
    MakeTwoEventReport();
  }
}

void TForm2::UpdateCommands() {
  for (QToolButton* button :
       {SpeedButton1, PreviewButton, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5})
    SetCommandEnabled(button, true);
  // While an answer waits for a guess, nothing that would show it can be asked for.
  const bool open = toolsOpen && !heldBack;
  for (QToolButton* button : {SpeedButton6, SpeedButton7, SpeedButton8}) SetCommandEnabled(button, open);
  // Also guards the two lines below: shown is false without a report, so reported is not
  // dereferenced when empty.
  const bool shown = open && reported.has_value();
  SetCommandEnabled(OutcomeButton, shown);
  SetCommandEnabled(CrossTableButton, shown && reported->source == OutcomeSource::TwoEvents);
  SetCommandEnabled(DiceCountButton, shown && reported->source == OutcomeSource::OneEvent);
  // In the order of Combined, because the same index reads combinedOpen.
  const std::array<QToolButton*, CombinedCount> combined = {SpeedButton9, SpeedButton10, SpeedButton11,
                                                            SpeedButton12, SpeedButton13};
  // These follow their own flags and not toolsOpen, as each line can be spent or closed by itself.
  for (size_t b = 0; b < combined.size(); ++b) SetCommandEnabled(combined[b], combinedOpen[b] && !heldBack);
}

void TForm2::MakeOneEventReport() {
  AppState& s = seam.State();
  const LineList lines = OneEventReportLines(s);
  if (s.RetryFlag) ShowMessage(this, ReportUps, s.ErrorText);
  // A report stands when its event was both read and not cancelled. Only such a report is guessed
  // at, recorded for the tools and announced.
  const bool stands = !s.RetryFlag && !s.CancelFlag;
  bool waits = false;
  if (stands) {
    const QString event =
        s.CombinedEvent ? QStringLiteral("den kombinerede hændelse") : QStringLiteral("hændelsen");
    GuessAsk ask;
    ask.question = QStringLiteral("Hvad er sandsynligheden for ") + event + QStringLiteral("?");
    ask.spoken = QStringLiteral("sandsynligheden for ") + event;
    ask.count = s.EventCount;
    ask.outcomes = s.OutcomeCount;
    HeldBack waiting;
    waiting.report = lines;
    // The spoken answer is prepared now and kept with the report, so Reveal needs nothing from the
    // shared state to announce it.
    waiting.answer = OneEventAnswer(lines);
    waiting.asks.push_back(std::move(ask));
    waits = HoldBack(std::move(waiting));
  }
  // Also shows the lines of an event that could not be read, since those are never held back.
  if (!waits) ShowLines(Memo1, lines);
  reported.reset();
  if (stands) {
    // source keeps its initial value here, and the dice count button depends on that value being
    // OneEvent.
    reported.emplace();
    reported->dice = s.DiceCount;
    reported->event = s.WorkingEvent;
    toolsOpen = true;
    // Announcing while a guess is awaited would give the answer away; Reveal does it afterwards.
    if (!waits) Announce(this, OneEventAnswer(lines));
  }
  UpdateCommands();
}

void TForm2::MakeTwoEventReport() {
  AppState& s = seam.State();
  // Gives back the lines spent on the former report. The two conditional ones are set again below
  // from the new counts.
  combinedOpen.fill(true);
  UpdateCommands();
  const TwoEventReport report = TwoEventReportLines(s);
  const bool stands = !s.RetryFlag && !s.CancelFlag;
  // Kept for HoldBackLine, which later derives the exact value of each combined probability from
  // these four counts.
  twoEventCounts = {report.countA, report.countB, report.countAB, s.OutcomeCount};
  const auto ask = [](const char* what, int32_t count, int32_t outcomes) {
    return GuessAsk{what, QStringLiteral("Hvad er %1?").arg(what), what, count, outcomes};
  };
  // HoldBack is not called for a report that does not stand. Otherwise P(A), P(B) and P(A*B) are
  // asked in this order, and the whole report appears after the third answer.
  const bool waits = stands && HoldBack({.report = report.lines,
                                         .answer = TwoEventAnswer(report.lines),
                                         .asks = {ask("P(A)", report.countA, s.OutcomeCount),
                                                  ask("P(B)", report.countB, s.OutcomeCount),
                                                  ask("P(A*B)", report.countAB, s.OutcomeCount)}});
  if (!waits) ShowLines(Memo1, report.lines);
  for (const std::string& message : report.messages) ShowMessage(this, ReportUps, message);
  // A condition that never occurs closes its button: with no outcome in B, P(A|B) cannot be asked
  // for. StartEventWork opens it again after the loop, so this lasts only for a report made
  // through SpeedButton4Click.
  combinedOpen[AGivenB] = report.condABEnabled;
  combinedOpen[BGivenA] = report.condBAEnabled;
  reported.reset();
  if (stands) {
    reported.emplace();
    reported->source = OutcomeSource::TwoEvents;
    reported->dice = s.DiceCount;
    // Copies of the events, so later work in the shared state does not change what the outcome and
    // cross table windows count.
    reported->event = s.EventA;
    reported->eventB = s.EventB;
    toolsOpen = true;
    if (!waits) Announce(this, TwoEventAnswer(report.lines));
  }
  UpdateCommands();
}

// Goes through the action and not the button, and trigger() does nothing while the action is
// disabled.
void TForm2::SpeedButton1Click() { SpeedButton1->defaultAction()->trigger(); }

// A new event of the current mode and dice count. P(A|B) and P(B|A) keep what the last two-event
// report made of them.
void TForm2::SpeedButton4Click() {
  RunEventLoop();
  toolsOpen = !seam.State().CancelFlag;
  // In one-event work the flags are set as well, without visible effect because Panel3 is hidden.
  for (Combined button : {Union, OnlyA, OnlyB}) combinedOpen[button] = toolsOpen;
  UpdateCommands();
}

// Closes the owner window, not just this one.
void TForm2::SpeedButton5Click() { seam.Owner()->close(); }

// A distribution table made since the report counts its own dice into the shared state; the
// report's tools work on the dice of the report they belong to.
void TForm2::OpenReportTool(WindowCommand tool) {
  // Without a report the shared dice count is left as it stands.
  if (reported) {
    AppState& s = seam.State();
    s.DiceCount = reported->dice;
    s.OutcomeCount = 1;
    // OutcomeCount must agree with DiceCount, so it is built up again from 1 by one factor of
    // FaceCount per die.
    for (int die = 1; die <= s.DiceCount; ++die) s.OutcomeCount *= FaceCount;
  }
  seam.Open(tool);
}

void TForm2::SpeedButton6Click() { OpenReportTool(WindowCommand::ThrowChecker); }

void TForm2::SpeedButton7Click() {
  const double p = seam.State().Probability;
  // Written as !(p > 0) so that not a number is turned away too. The waiting time needs p strictly
  // between 0 and 1.
  if (!(p > 0) || p >= 1) {
    ShowMessage(this, ReportUps, " Ikke noget at lave statistik på ");
    return;
  }
  OpenReportTool(WindowCommand::WaitingTime);
}

void TForm2::SpeedButton8Click() { OpenReportTool(WindowCommand::Simulation); }

void TForm2::OutcomeButtonClick() {
  if (reported) seam.ShowOutcomes(*reported);
}

// The windows of the report's events are given what the report was made of, so they count the
// same whatever work has changed the shared state since.
void TForm2::CrossTableButtonClick() {
  // Checks for itself what UpdateCommands also enforces, because eventB is filled in only by a
  // two-event report.
  if (!reported || reported->source != OutcomeSource::TwoEvents) return;
  seam.ShowCrossTable({reported->dice, reported->event, reported->eventB});
}

void TForm2::DiceCountButtonClick() {
  if (!reported || reported->source != OutcomeSource::OneEvent) return;
  seam.ShowDiceCounts({reported->dice, reported->event});
}

// The new line may fall below the visible part of a long report, so it is scrolled into view.
void TForm2::AppendOnce(Combined button, const std::string& line) {
  AppendLines({line});
  // Spends the button, so the same line cannot be added twice to one report; the next two-event
  // report opens it again.
  combinedOpen[button] = false;
  UpdateCommands();
  Announce(this, SpokenLines({line}));
}

void TForm2::AppendLines(const LineList& lines) {
  for (const std::string& line : lines) Memo1->appendPlainText(QString::fromStdString(line));
  // ensureCursorVisible scrolls to the cursor, so the cursor must be moved to the last line first.
  Memo1->setTextCursor(QTextCursor(Memo1->document()->lastBlock()));
  Memo1->ensureCursorVisible();
}

void TForm2::SpeedButton9Click() {
  // When the line is held back nothing is appended here: Reveal calls AppendOnce once the guess is
  // in. The four handlers below work the same way.
  if (!HoldBackLine(Union)) AppendOnce(Union, seam.State().UnionLine);
}

void TForm2::SpeedButton10Click() {
  if (!HoldBackLine(OnlyA)) AppendOnce(OnlyA, seam.State().OnlyALine);
}

void TForm2::SpeedButton11Click() {
  if (!HoldBackLine(OnlyB)) AppendOnce(OnlyB, seam.State().OnlyBLine);
}

void TForm2::SpeedButton12Click() {
  if (!HoldBackLine(AGivenB)) AppendOnce(AGivenB, seam.State().CondABLine);
}

void TForm2::SpeedButton13Click() {
  if (!HoldBackLine(BGivenA)) AppendOnce(BGivenA, seam.State().CondBALine);
}

// --- Gæt først ------------------------------------------------------------------------------------

void TForm2::BuildGuessRow() {
  Guess = MakeGuessRow(
      this, ProbabilityGuessCharacters, 24,
      QStringLiteral("Skriv dit gæt som brøk (1/8), decimaltal (0,125) eller procent (12,5 %) og "
                     "tryk Enter. Tomt felt og Enter: svaret uden gæt."));
  ConnectCommand(Guess.field, &FilteredLineEdit::EnterPressed, this, [this] { GuessEntered(); });
  connect(Guess.field, &FilteredLineEdit::HelpRequested, this, [this] { seam.ShowHelp(this); });
}

// Returns whether the answer now waits. On false the caller must show it itself, which is the case
// when guessing first is switched off or there is nothing to ask.
bool TForm2::HoldBack(HeldBack waiting) {
  // Only one answer can wait, so a new one discards the former, even if the new one is then not
  // held back.
  DropGuess();
  if (!seam.State().GuessFirst || waiting.asks.empty()) return false;
  // A whole report is replaced by its shortened lines. For a single combined line the report
  // already on view stays untouched. This reads waiting, so it stands before the move.
  if (!waiting.line) ShowLines(Memo1, HeldBackLines(waiting.report));
  heldBack = std::move(waiting);
  Guess.Open();
  AskGuess();
  // Needs heldBack to be set, as that is what disables the tools and the combined buttons.
  UpdateCommands();
  return true;
}

// The combined line of button, guessed first: the exact value counted as its line counts it.
bool TForm2::HoldBackLine(Combined button) {
  // With two dice, A a six on the first and B a six on the second, the counts are 6, 6, 1 and 36:
  // P(A/B) is 11/36, P(A-B) 5/36 and P(A|B) 1/6.
  const auto [a, b, ab, n] = twoEventCounts;
  struct Line {
    const char* what;
    int32_t count;
    int32_t outcomes;
  };
  // In the order of Combined, which indexes it. For an empty condition the pair becomes 0 over 1,
  // so the denominator is never 0.
  const Line lines[CombinedCount] = {
      {"P(A/B)", a + b - ab, n},
      {"P(A-B)", a - ab, n},
      {"P(B-A)", b - ab, n},
      // A conditional line of a condition that never occurs reads 0.
      {"P(A|B)", b > 0 ? ab : 0, b > 0 ? b : 1},
      {"P(B|A)", a > 0 ? ab : 0, a > 0 ? a : 1},
  };
  const Line& line = lines[button];
  // No report or answer is given, since Reveal takes a single line from the shared state.
  return HoldBack({.line = button,
                   .asks = {{line.what, QStringLiteral("Hvad er %1?").arg(line.what), line.what, line.count,
                             line.outcomes}}});
}

// Needs a waiting answer with a question left, so next must be below the number of asks.
void TForm2::AskGuess() {
  const GuessAsk& ask = heldBack->asks[heldBack->next];
  Guess.Ask(ask.question, ask.spoken);
}

// Enter in GuessEdit: the guess of the probability asked for, or none on an empty field. A guess
// that cannot be read is refused and stays in the field.
void TForm2::GuessEntered() {
  if (!heldBack) return;
  // Trimmed, so a field holding only blanks counts as empty.
  const std::string typed = Guess.field->text().trimmed().toStdString();
  const GuessAsk& ask = heldBack->asks[heldBack->next];
  // An empty field skips both the guess line and the score, but still moves on to the next
  // question.
  if (!typed.empty()) {
    const ProbabilityGuess read = ReadProbabilityGuess(typed);
    if (read.Check != GuessCheck::Accepted) {
      ShowMessage(this, MessageCaption(this), GuessMessage(read.Check));
      Guess.field->setFocus();
      // Leaves next where it is, so the same question stands until a readable guess or an empty
      // field is entered.
      return;
    }
    heldBack->guessLines.push_back(
        ProbabilityGuessLine({ask.what, typed, read.Value, ask.count, ask.outcomes}));
    // The guess is judged against the exact fraction in lowest terms and counted at once, before
    // the answer is shown.
    CountGuess(seam.State().Guesses,
               JudgeProbabilityGuess(read.Value, Reduced(ask.count, ask.outcomes)).Outcome);
  }
  Guess.field->clear();
  // With three questions next runs 0, 1, 2; the third Enter makes it 3 and falls through to
  // Reveal.
  if (++heldBack->next < heldBack->asks.size()) {
    AskGuess();
    Announce(this, heldBack->asks[heldBack->next].question);
    return;
  }
  Reveal();
}

void TForm2::Reveal() {
  if (!heldBack) return;
  // Taken out and cleared first, because AppendOnce updates the commands and would still find them
  // held back.
  const HeldBack shown = std::move(*heldBack);
  heldBack.reset();
  Guess.Close();
  if (shown.line) {
    const AppState& s = seam.State();
    // In the order of Combined, as shown.line is the index.
    const std::string* lines[CombinedCount] = {&s.UnionLine, &s.OnlyALine, &s.OnlyBLine, &s.CondABLine,
                                               &s.CondBALine};
    AppendOnce(*shown.line, *lines[*shown.line]);
    AppendLines(shown.guessLines);
    Announce(this, GuessAnswer(shown.guessLines));
  } else {
    // Puts the full report in place of the shortened lines that HoldBack showed.
    ShowLines(Memo1, WithGuessLines(shown.report, shown.guessLines));
    LineList answer = shown.answer;
    const LineList guesses = GuessAnswer(shown.guessLines);
    answer.insert(answer.end(), guesses.begin(), guesses.end());
    Announce(this, answer);
  }
  UpdateCommands();
  Memo1->setFocus(Qt::OtherFocusReason);  // the report to read on, by caret
}

// Discards the waiting answer without showing it. Guesses already entered for it stay in the
// score, though their lines are lost.
void TForm2::DropGuess() {
  if (!heldBack) return;
  heldBack.reset();
  Guess.Close();
  UpdateCommands();
}

void TForm2::GuessFirstChanged() {
  // Switching off reveals an answer that is waiting; switching on changes nothing until the next
  // HoldBack.
  if (!seam.State().GuessFirst) Reveal();
}

void TForm2::ShowGuessScore() {
  // A hidden window gets no score lines, so its report is not added to out of sight.
  if (isHidden()) return;
  const LineList lines = GuessScoreLines(seam.State().Guesses);
  AppendLines(lines);
  Announce(this, SpokenLines(lines));
}

// The shared part of the waiting-time windows.
#include "tools/WaitingWindow.h"

#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>

#include "engine/Guess.h"
#include "output/ReportOutput.h"
#include "reports/Answers.h"
#include "reports/GuessReport.h"
#include "widgets/Announcer.h"
#include "widgets/CommandGate.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/Messages.h"
#include "widgets/Seam.h"

// Carries the requests and the guess-first step of a waiting-time window over its columns; columns
// and held share one index. A request's text goes into the shared state, its answer to the column
// and its marks to the chart. ShowOrHoldBack shows a report whole, or shows its head and keeps the
// rest in held. Once the columns have been through it, StartGuessing puts the data table aside and
// asks about the first held column; each accepted Enter releases one column, and the last release
// brings the data table back.
WaitingWindow::WaitingWindow(Seam& seam, const char* name, size_t columnCount)
    : ToolWindow(name, QStringLiteral("Ventetid"), seam.Owner()),
      seam(seam),
      columns(columnCount),
      held(columnCount) {}

void WaitingWindow::BuildToolbar() {
  ReportCommands commands;
  commands.fillPrintLines = [this] { FillAltResultLines(); };
  commands.copy = [this] { SpeedButton3Click(); };
  // Reads table when the command runs, so while guesses are pending it hands out the empty one
  // that StartGuessing leaves.
  commands.table = [this] { return table; };
  ReportToolbarNames names;
  names.closeHint = "Luk";
  toolbar = BuildReportToolbar(this, seam.Output(), commands, names);
  Bevel1 = toolbar.bevel;
  SpeedButton1 = toolbar.print;
  SpeedButton2 = toolbar.heading;
  SpeedButton3 = toolbar.copy;
  TableCopyButton = toolbar.tableCopy;
  TableSaveButton = toolbar.tableSave;
  SpeedButton4 = toolbar.close;
}

void WaitingWindow::AddChartToggle() {
  ChartButton = AddChartButton(toolbar, [this](bool) {
    // The toggle's own argument is not needed: ShowChart reads the button through chartButton and
    // also keeps a column without a table hidden.
    for (WaitingColumn& column : columns) column.ShowChart();
  });
}

void WaitingWindow::ConnectColumn(size_t c, bool percentHelp) {
  WaitingColumn& column = columns[c];
  // The callbacks keep the index and look the column up at each request instead of holding a
  // reference to it.
  ConnectRequest(column.rangeField, column.rangeOk, [this, c](const std::string& text) {
    HandleWaitingRequest(c, WaitingRequestKind::Range, text);
  });
  ConnectRequest(column.percentField, column.percentOk, [this, c](const std::string& text) {
    HandleWaitingRequest(c, WaitingRequestKind::Percent, text);
  });
  connect(column.rangeField, &FilteredLineEdit::HelpRequested, this, [this] { this->seam.ShowHelp(this); });
  if (percentHelp) {
    connect(column.percentField, &FilteredLineEdit::HelpRequested, this,
            [this] { this->seam.ShowHelp(this); });
  }
}

void WaitingWindow::HandleWaitingRequest(size_t c, WaitingRequestKind kind, const std::string& text) {
  // Answer receives only the column and the kind, so the text must be in the state before the
  // call. The marks are read from the state afterwards, and a refused request leaves the chart's
  // earlier marks standing.
  seam.State().WaitInput = text;
  if (columns[c].Take(this, Answer(c, kind))) columns[c].MarkThrows(WaitingRequestMarks(seam.State(), kind));
}

void WaitingWindow::ShowMessagesWhenShown(std::vector<std::string> messages) {
  if (messages.empty()) return;
  // The zero timer fires once control is back in the event loop, after the showing under way.
  // Visibility is tested before each message, so a window hidden meanwhile shows none of those
  // left.
  QTimer::singleShot(0, this, [this, messages = std::move(messages)] {
    for (const std::string& message : messages) {
      if (isVisible()) ShowMessage(this, ReportUps, message);
    }
  });
}

void WaitingWindow::FormActivate() {
  seam.State().PrintSource = true;
  // Set before the report is shown, so that each column's first request after a showing writes the
  // table heading anew.
  for (WaitingColumn& column : columns) column.TableHeaderPending = true;
  ShowWaitingReport();
}

void WaitingWindow::FormClose() { seam.State().PrintSource = false; }

void WaitingWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    seam.ShowHelp(this);
    return;
  }
  ToolWindow::keyPressEvent(event);
}

void WaitingWindow::FillAltResultLines() { seam.State().AltResultLines = PrintedLines(); }

void WaitingWindow::SpeedButton3Click() {
  ClipboardBuffer& buffer = seam.Output().Buffer();
  // Emptied first, or the copy would also hold what an earlier command put in the buffer.
  buffer.Clear();
  buffer.AppendLines(CopiedLines(seam.Output().Heading()));
  buffer.CopyToClipboard();
}

// --- Gæt først ------------------------------------------------------------------------------------

void WaitingWindow::BuildGuessRow(QWidget* parent) {
  Guess = MakeGuessRow(
      parent, QStringLiteral("0123456789"), 7,
      QStringLiteral("Skriv et antal kast og tryk Enter. Tomt felt og Enter: tabellen uden gæt."));
  Guess.unit->setText(QStringLiteral("kast"));
  ConnectCommand(Guess.field, &FilteredLineEdit::EnterPressed, this, [this] { WaitingGuessEntered(); });
  connect(Guess.field, &FilteredLineEdit::HelpRequested, this, [this] { this->seam.ShowHelp(this); });
}

void WaitingWindow::ShowOrHoldBack(size_t c, const WaitingReport& report, double p) {
  // Drops a report held from an earlier showing, which would otherwise still be asked about after
  // the mode is turned off.
  held[c].reset();
  if (!seam.State().GuessFirst || !report.takesRequests) {
    columns[c].Show(report, p);
    return;
  }
  WaitingReport head;
  head.lines = HeldBackWaitingLines(report);
  columns[c].Show(head, p);
  // The probability is kept with the report, since both judging the guess and the later full Show
  // need it.
  held[c] = HeldColumn{report, p};
}

void WaitingWindow::StartGuessing() {
  Guess.Close();
  for (const std::optional<HeldColumn>& column : held) {
    if (!column) continue;
    // Done once, at the first held column, because the return below ends the loop. With nothing
    // held, table stays in place and the guess row stays closed.
    heldTable = std::move(table);
    // A moved-from object has no promised content, so table is emptied explicitly.
    table = {};
    Guess.Open();
    AskWaitingGuess();
    return;
  }
}

void WaitingWindow::AskWaitingGuess() {
  for (size_t c = 0; c < held.size(); ++c) {
    // The lowest held index is asked about first, the same one WaitingGuessEntered looks up; the
    // two searches must agree, or a guess would be judged against another column.
    if (!held[c]) continue;
    const QString event = QString::fromStdString(columns[c].EventName());
    const QString question = QStringLiteral("Inden for hvor mange kast er hændelsen kommet med 50 %?");
    Guess.Ask(
        event.isEmpty() ? question : event + ": " + question,
        (event.isEmpty() ? QString() : event + ", ") + QStringLiteral("inden for hvor mange kast med 50 %"));
    return;
  }
}

// Enter in GuessEdit: the table of the column asked for, with the guess beside its 50 % row, or
// without one on an empty field; then the next column held back.
void WaitingWindow::WaitingGuessEntered() {
  size_t c = 0;
  while (c < held.size() && !held[c]) ++c;
  if (c == held.size()) return;
  // A copy, because held[c] is reset below while the probability is still needed for Show.
  const HeldColumn column = *held[c];
  const std::string text = Guess.field->text().trimmed().toStdString();
  WaitingReport shown = column.report;
  // An empty field skips the judging and the score, and the report is shown as it was held.
  if (!text.empty()) {
    const CountGuessReading read = ReadCountGuess(text, 1, INT32_MAX);
    if (read.Check != GuessCheck::Accepted) {
      ShowMessage(this, MessageCaption(this), ThrowGuessRefusedText);
      Guess.field->setFocus();
      // Returns before held[c] is reset, so the same question stands and the text stays in the
      // field to be corrected.
      return;
    }
    const WaitingJudgement judged = JudgeWaitingGuess(read.Value, column.probability);
    shown.lines = WaitingLinesWithGuess(column.report, judged);
    CountGuess(seam.State().Guesses, judged.Outcome);
    LineList spoken = WaitingGuessLines(judged);
    if (!columns[c].name.empty()) spoken.insert(spoken.begin(), columns[c].EventName());
    Announce(this, SpokenLines(spoken));
  }
  // Released before the search below, which would otherwise find this column again. With columns 0
  // and 1 held, the first Enter shows 0 and asks about 1; the second finds none left and closes
  // the row.
  held[c].reset();
  columns[c].Show(shown, column.probability);
  Guess.field->clear();
  for (const std::optional<HeldColumn>& next : held) {
    if (next) {
      AskWaitingGuess();
      Announce(this, Guess.question->text());
      return;
    }
  }
  Guess.Close();
  // The data table returns only now, when no column is held back, so it cannot be copied or saved
  // ahead of a guess.
  table = std::move(heldTable);
  heldTable = {};
  // Only reports that take requests are held, so Show has just enabled this field and it can
  // receive the focus.
  columns[c].rangeField->setFocus(Qt::OtherFocusReason);
}

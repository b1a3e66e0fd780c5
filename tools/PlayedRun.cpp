// A simulation run that plays.
#include "tools/PlayedRun.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>
#include <algorithm>

#include "reports/SimulationReport.h"
#include "widgets/Command.h"

namespace {

// While a run plays, the running chart is drawn at most this often, in milliseconds.
constexpr int ChartInterval = 50;

}  // namespace

PlayedRun::PlayedRun(QPlainTextEdit* report, QToolButton* pauseButton)
    : report(report), pauseButton(pauseButton) {
  Timer.setObjectName(QStringLiteral("PlayTimer"));
}

void PlayedRun::Start(std::unique_ptr<SimulationSteps> run, std::string text, int every, int perTick,
                      bool combined) {
  steps = std::move(run);
  countText = std::move(text);
  throwsPerTick = perTick;
  interval = every;
  paused = false;
  report->setReadOnly(true);
  report->document()->setUndoRedoEnabled(false);
  report->moveCursor(QTextCursor::End);
  // The document counts its closing paragraph mark as a character, so the end position is one
  // less: a report of "abc" counts 4 and the block begins at 3. This must be set before ShowBlock,
  // which first deletes everything from here on.
  blockFrom = report->document()->characterCount() - 1;
  ShowBlock(combined);
  SetCommandEnabled(pauseButton, true);
  SetPauseText(QStringLiteral("Pause"));
  sinceDrawn.start();
  Timer.start(interval);
}

void PlayedRun::SetPace(int every, int perTick) {
  interval = every;
  throwsPerTick = perTick;
  // A held run's timer stays stopped here; TogglePause later starts it with the stored interval.
  if (steps) Timer.setInterval(interval);
}

void PlayedRun::TogglePause() {
  if (!steps) return;
  paused = !paused;
  SetPauseText(paused ? QStringLiteral("Fortsæt") : QStringLiteral("Pause"));
  if (paused) {
    Timer.stop();
  } else {
    Timer.start(interval);
  }
}

bool PlayedRun::Step() {
  if (!steps || paused) {
    Timer.stop();
    return false;
  }
  // At least one throw is made, so a pace of 0 still moves the run on.
  steps->Step(std::max(1, throwsPerTick));
  return true;
}

void PlayedRun::ShowBlock(bool combined) {
  // The paragraph break that appendPlainText adds lies after blockFrom, so it goes with the old
  // block and no blank lines pile up.
  RemoveBlock();
  for (const std::string& line : PlayingBlock(*steps, combined))
    report->appendPlainText(QString::fromStdString(line));
}

bool PlayedRun::ChartDue() {
  // The clock restarts only when a drawing is due: with ticks every 20 ms, those at 20 and 40 are
  // passed over and the one at 60 draws.
  if (!sinceDrawn.hasExpired(ChartInterval)) return false;
  sinceDrawn.start();
  return true;
}

std::optional<PlayedRun::Finished> PlayedRun::Finish() {
  if (!steps) return std::nullopt;
  Timer.stop();
  // Moving the run out makes Playing false at once, so a second call returns nothing.
  const std::unique_ptr<SimulationSteps> run = std::move(steps);
  paused = false;
  Finished finished{run->Finish(), std::move(countText)};
  // The growing block gives way to the run's own block, as a run thrown at once writes it.
  RemoveBlock();
  report->setReadOnly(false);
  report->document()->setUndoRedoEnabled(true);
  SetCommandEnabled(pauseButton, false);
  SetPauseText(QStringLiteral("Pause"));
  return finished;
}

void PlayedRun::RemoveBlock() {
  QTextCursor cursor(report->document());
  // The clamp keeps the position inside the document: a start of 500 in a report of 201 characters
  // becomes 200, the end, and nothing is removed.
  cursor.setPosition(std::clamp(blockFrom, 0, report->document()->characterCount() - 1));
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

void PlayedRun::SetPauseText(const QString& text) {
  pauseButton->defaultAction()->setText(text);
  pauseButton->setAccessibleName(text);
}

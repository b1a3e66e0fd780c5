// The shared parts of the waiting-time windows.
#include "tools/WaitingColumn.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>
#include <QWidget>

#include "widgets/Announcer.h"
#include "widgets/ChartPanel.h"
#include "widgets/CommandGate.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/Messages.h"
#include "widgets/ReportCharts.h"
#include "widgets/ReportMemo.h"
#include "widgets/Zoom.h"

namespace {

// Fills one column of a waiting-time window and makes its controls. Show lays down a report and
// stores its probability and whether it has a table; MarkThrows and ShowChart work from those two
// values, so Show has to come first. Take adds accepted answers to the lines and the memo alike,
// which keeps the two equal. ConnectRequest turns Enter or a click into one callback with the
// field's text.
const QString RequestCharacters = QStringLiteral("0123456789.,");
constexpr int FieldCharacters = 9;

}  // namespace

void WaitingColumn::Show(const WaitingReport& report, double p) {
  lines = report.lines;
  ShowLines(memo, lines);
  for (QWidget* control : {static_cast<QWidget*>(rangeField), static_cast<QWidget*>(rangeOk),
                           static_cast<QWidget*>(percentField), static_cast<QWidget*>(percentOk)}) {
    control->setEnabled(report.takesRequests);
  }
  // Both are set before the chart is touched, because MarkThrows and ShowChart below read them.
  probability = p;
  hasTable = report.takesRequests;
  if (!chart) return;
  if (hasTable) {
    MarkThrows({});
  } else {
    chart->Draw(ClearChart);
  }
  ShowChart();
}

bool WaitingColumn::Take(QWidget* window, const WaitingAnswer& answer) {
  if (!answer.message.empty()) {
    ShowMessage(window, ReportUps, answer.message);
    return false;
  }
  for (const std::string& line : answer.lines) {
    lines.push_back(line);
    memo->appendPlainText(QString::fromStdString(line));
  }
  // The event's name goes into the spoken copy only; lines and the memo keep the answer without
  // it.
  LineList spoken = answer.spoken;
  if (!name.empty()) spoken.insert(spoken.begin(), EventName());
  Announce(window, spoken);
  return true;
}

void WaitingColumn::MarkThrows(std::vector<ThrowMark> marks) {
  if (!chart || !hasTable) return;
  // The new marks replace the earlier ones, and an empty list gives the bare curve. The data is
  // built now and captured by value, so a later change of the column does not reach this drawing.
  chart->Draw([data = BuildWaitingChart(probability, name, std::move(marks))](QChart* drawn) {
    ShowWaitingChart(drawn, data);
  });
}

void WaitingColumn::ShowChart() {
  // A column without a chartButton shows its chart whenever it has a table.
  if (chart) chart->setVisible(hasTable && (!chartButton || chartButton->isChecked()));
}

FilteredLineEdit* MakeWaitingField(const char* name, QWidget* parent) {
  auto* field = new FilteredLineEdit(RequestCharacters, 0, parent);
  field->setObjectName(QString::fromLatin1(name));
  field->MapCharacter(QChar(','), QChar('.'));
  // Room for the characters and about a character's height more for the frame and the cursor.
  SetWidthInCharacters(field, FieldCharacters + 1, 4, WidthKind::Least);
  return field;
}

QPlainTextEdit* MakeWaitingMemo(const char* name, QWidget* parent) {
  QPlainTextEdit* memo = MakeReportMemo(QString::fromLatin1(name), parent->font(), parent);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  memo->document()->setDocumentMargin(2);  // three memos side by side show their lines whole at 800 pixels
  return memo;
}

void ConnectRequest(FilteredLineEdit* field, QAbstractButton* ok,
                    std::function<void(const std::string&)> submit) {
  auto submitGiven = [field, submit] {
    const std::string text = field->text().toStdString();
    // A field that Show has disabled submits nothing, whichever of the two signals arrives.
    if (field->isEnabled() && IsGiven(text)) submit(text);
  };
  ConnectCommand(field, &FilteredLineEdit::EnterPressed, field, submitGiven);
  ConnectCommand(ok, &QAbstractButton::clicked, field, submitGiven);
}

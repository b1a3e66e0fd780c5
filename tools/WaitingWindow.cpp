// The shared part of the waiting-time windows.
#include "tools/WaitingWindow.h"

#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>

#include "output/ReportOutput.h"
#include "widgets/FilteredLineEdit.h"
#include "widgets/Messages.h"
#include "widgets/Seam.h"

WaitingWindow::WaitingWindow(Seam& seam, const char* name, size_t columnCount)
    : ToolWindow(name, QStringLiteral("Ventetid"), seam.Owner()), seam(seam), columns(columnCount) {}

void WaitingWindow::BuildToolbar() {
  ReportCommands commands;
  commands.fillPrintLines = [this] { FillAltResultLines(); };
  commands.copy = [this] { SpeedButton3Click(); };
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
    for (WaitingColumn& column : columns) column.ShowChart();
  });
}

void WaitingWindow::ConnectColumn(size_t c, bool percentHelp) {
  WaitingColumn& column = columns[c];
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
  seam.State().WaitInput = text;
  if (columns[c].Take(this, Answer(c, kind))) columns[c].MarkThrows(WaitingRequestMarks(seam.State(), kind));
}

void WaitingWindow::ShowMessagesWhenShown(std::vector<std::string> messages) {
  if (messages.empty()) return;
  QTimer::singleShot(0, this, [this, messages = std::move(messages)] {
    for (const std::string& message : messages) {
      if (isVisible()) ShowMessage(this, ReportUps, message);
    }
  });
}

void WaitingWindow::FormActivate() {
  seam.State().PrintSource = true;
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
  buffer.Clear();
  buffer.AppendLines(CopiedLines(seam.Output().Heading()));
  buffer.CopyToClipboard();
}

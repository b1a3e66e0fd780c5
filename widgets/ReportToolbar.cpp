// The shared report toolbar.
#include "widgets/ReportToolbar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QToolButton>

#include "output/ReportOutput.h"
#include "widgets/CommandGate.h"
#include "widgets/Icons.h"
#include "widgets/ToolButtons.h"

// Joins a row of buttons to the report output through a set of commands. Print and preview run
// fillPrintLines before they call output, so the lines are renewed at each press, while copy is a
// complete command that does its own filling. ResultLinesCommands makes both from one fill
// function, and MemoCommands supplies one that reads a memo. The output is held by reference
// throughout, so it must outlive the commands and the toolbar's connections.
ReportCommands ResultLinesCommands(ReportOutput& output, std::function<void()> fillResultLines) {
  ReportCommands commands;
  commands.fillPrintLines = fillResultLines;
  commands.copy = [&output, fillResultLines] {
    fillResultLines();
    output.CopyReportToClipboard();
  };
  return commands;
}

ReportCommands MemoCommands(ReportOutput& output, const QPlainTextEdit* memo) {
  // Only the pointer is kept: the memo is read at each press and must still exist then.
  return ResultLinesCommands(output, [&output, memo] { CopyMemoToResultLines(output.State(), *memo); });
}

ReportToolbar BuildReportToolbar(QWidget* window, ReportOutput& output, const ReportCommands& commands,
                                 const ReportToolbarNames& names) {
  ReportToolbar bar;
  auto* row = new QHBoxLayout;
  bar.bevel = MakeBevel(names.bevel, window, row);
  bar.print = MakePictureButton("SpeedButton1", PrinterIcon(), "Udskriv", bar.bevel);
  bar.preview = MakePictureButton("PreviewButton", PreviewIcon(), "Vis udskrift", bar.bevel);
  bar.heading =
      MakePictureButton("SpeedButton2", PencilIcon(), "Navn eller overskrift til udskrifter", bar.bevel);
  bar.copy = MakePictureButton("SpeedButton3", TwoPagesIcon(), "Kopier til Klippebordet", bar.bevel);
  for (QToolButton* button : {bar.print, bar.preview, bar.heading, bar.copy}) row->addWidget(button);
  // A toolbar built inside another widget gets no shortcuts here, only its buttons.
  if (window->isWindow()) {
    bar.print->setShortcut(QKeySequence(QString::fromLatin1(PrintShortcut)));
    bar.preview->setShortcut(QKeySequence(QString::fromLatin1(PreviewShortcut)));
    bar.heading->setShortcut(QKeySequence(QString::fromLatin1(HeadingShortcut)));
    bar.copy->setShortcut(QKeySequence(QString::fromLatin1(CopyShortcut)));
  }
  // A null name means a toolbar without a close button.
  if (names.close) {
    bar.close = MakePictureButton(names.close, ExitDoorIcon(), names.closeHint, bar.bevel);
    row->addWidget(bar.close);
    ConnectCommand(bar.close, &QToolButton::clicked, window, [window] { window->close(); });
  }

  // The fill function is copied into the connection, so the caller's commands need not outlive
  // this call. An empty one is skipped, since calling it would throw.
  ConnectCommand(bar.print, &QToolButton::clicked, window, [&output, fill = commands.fillPrintLines] {
    if (fill) fill();
    output.PrintReport();
  });
  ConnectCommand(bar.preview, &QToolButton::clicked, window, [&output, fill = commands.fillPrintLines] {
    if (fill) fill();
    output.PreviewReport();
  });
  ConnectCommand(bar.heading, &QToolButton::clicked, window, [&output, window] { output.ShowHeadingDialog(window); });
  ConnectCommand(bar.copy, &QToolButton::clicked, window, [copy = commands.copy] {
    if (copy) copy();
  });
  return bar;
}

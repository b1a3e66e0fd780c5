// The shared report toolbar.
#include "output/ReportToolbar.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QToolButton>

#include "output/ReportOutput.h"
#include "output/TableOutput.h"
#include "widgets/Announcer.h"
#include "widgets/Command.h"
#include "widgets/Icons.h"
#include "widgets/ToolButtons.h"

// Builds the button row of a report window and ties its buttons to actions that run at the click.
// A window gathers its callbacks in ReportCommands, and BuildReportToolbar wraps them so that
// printing and previewing refill the report lines before the shared output reads them. Buttons of
// the window's own are then inserted into the finished bar. The closures keep output by reference
// and window as a bare pointer, so both must live as long as the buttons can be used.
ReportCommands ResultLinesCommands(ReportOutput& output, std::function<void()> fillResultLines) {
  ReportCommands commands;
  commands.fillPrintLines = fillResultLines;
  // Filling comes first because the copy reads ResultLines from the shared state, which otherwise
  // still holds whatever was put there last.
  commands.copy = [&output, fillResultLines] {
    fillResultLines();
    output.CopyReportToClipboard();
  };
  return commands;
}

// The memo is read at each click, not now, so the lines are those it holds then; it must outlive
// the returned commands.
ReportCommands MemoCommands(ReportOutput& output, const QPlainTextEdit* memo) {
  return ResultLinesCommands(output, [&output, memo] { CopyMemoToResultLines(output.State(), *memo); });
}

ReportToolbar BuildReportToolbar(QWidget* window, ReportOutput& output, const ReportCommands& commands,
                                 const ReportToolbarNames& names) {
  // The same keys in every report window, but for print in the result window (names.printKey).
  ReportToolbar bar;
  auto* row = new QHBoxLayout;
  bar.bevel = MakeBevel(names.bevel, window, row);
  const auto add = [&](const char* name, const CommandLook& look, std::function<void()> run) {
    QToolButton* button = MakeCommandButton(name, MakeCommand(window, name, look, std::move(run)), bar.bevel);
    row->addWidget(button);
    return button;
  };
  // The callback is copied into the closure because commands is a reference that may be gone by
  // the time of the click. An empty one is skipped, and the lines already in the state are
  // printed.
  const auto print = [&output, fill = commands.fillPrintLines] {
    if (fill) fill();
    output.PrintReport();
  };
  const auto preview = [&output, fill = commands.fillPrintLines] {
    if (fill) fill();
    output.PreviewReport();
  };
  bar.print =
      add("SpeedButton1",
          {.hint = "Udskriv", .icon = PrinterIcon(), .key = names.printKey ? PrintShortcut : nullptr}, print);
  bar.preview =
      add("PreviewButton", {.hint = "Vis udskrift", .icon = PreviewIcon(), .key = PreviewShortcut}, preview);
  bar.heading = add("SpeedButton2",
                    {.hint = "Navn eller overskrift til udskrifter",
                     .icon = PencilIcon(),
                     .key = HeadingShortcut,
                     .label = "Overskrift"},
                    [&output, window] { output.ShowHeadingDialog(window); });
  bar.copy =
      add("SpeedButton3",
          {.hint = "Kopier til Klippebordet", .icon = TwoPagesIcon(), .key = CopyShortcut, .label = "Kopier"},
          [copy = commands.copy, window] {
            // Without a copy callback nothing reaches the clipboard, so the announcement must not
            // be made either.
            if (!copy) return;
            copy();
            Announce(window, QStringLiteral("Rapporten er kopieret til Klippebordet"));
          });
  if (commands.table) {
    // Calls table anew at each click, so copying and saving take the current figures and heading.
    const auto headed = [&output, table = commands.table] { return WithHeading(table(), output.Heading()); };
    // Made without add, since the action and its button carry different names here.
    QAction* tableCopy = MakeCommand(
        window, "TableCopyAction",
        {.hint = "Kopier som tabel", .icon = TableIcon(), .key = TableCopyShortcut, .label = "Kopier tabel"},
        [headed, window] {
          const DataTable table = headed();
          CopyTableToClipboard(table);
          // CopyTableToClipboard drops an empty table silently, so the same test decides whether
          // there is anything to announce.
          if (!table.Empty()) Announce(window, QStringLiteral("Tabellen er kopieret til Klippebordet"));
        });
    bar.tableCopy = MakeCommandButton("TableCopyButton", tableCopy, bar.bevel);
    row->addWidget(bar.tableCopy);
    QAction* tableSave = MakeCommand(
        window, "TableSaveAction",
        {.hint = "Gem som CSV", .icon = CsvFileIcon(), .key = TableSaveShortcut, .label = "Gem CSV"},
        [headed, window] { SaveTableAsCsv(window, headed()); });
    bar.tableSave = MakeCommandButton("TableSaveButton", tableSave, bar.bevel);
    row->addWidget(bar.tableSave);
  }
  if (names.close) {
    bar.close = add(names.close, {.name = "Luk", .hint = names.closeHint, .icon = ExitDoorIcon()},
                    [window] { window->close(); });
  }
  return bar;
}

namespace {

// The button of command, put into toolbar before its close button.
QToolButton* InsertBeforeClose(const ReportToolbar& toolbar, const char* name, QAction* command) {
  QToolButton* button = MakeCommandButton(name, command, toolbar.bevel);
  auto* row = static_cast<QBoxLayout*>(toolbar.bevel->layout());
  // In a row of just print, preview, heading, copy and close, closeAt is 4: the new button takes
  // index 4 and close moves to 5. Buttons added one after another thus keep their order. With no
  // close button the new one goes at the end.
  const int closeAt = toolbar.close ? row->indexOf(toolbar.close) : -1;
  row->insertWidget(closeAt >= 0 ? closeAt : row->count(), button);
  return button;
}

}  // namespace

QToolButton* AddChartButton(const ReportToolbar& toolbar, std::function<void(bool)> showCharts) {
  return AddToggleButton(
      toolbar, "ChartButton",
      {.text = "Diagram", .hint = "Vis eller skjul diagrammet", .icon = ChartIcon(), .key = ChartShortcut},
      std::move(showCharts));
}

QToolButton* AddToggleButton(const ReportToolbar& toolbar, const char* name, const CommandLook& look,
                             std::function<void(bool)> toggled) {
  QWidget* window = toolbar.bevel->window();
  return InsertBeforeClose(toolbar, name, MakeToggleCommand(window, name, look, std::move(toggled)));
}

QToolButton* AddCommandButton(const ReportToolbar& toolbar, const char* name, const CommandLook& look,
                              std::function<void()> run) {
  return InsertBeforeClose(toolbar, name, MakeCommand(toolbar.bevel->window(), name, look, std::move(run)));
}

// The list is copied but the widgets are not, so they must live as long as the button can be
// toggled.
QToolButton* AddChartButton(const ReportToolbar& toolbar, const QList<QWidget*>& charts) {
  return AddChartButton(toolbar, [charts](bool shown) {
    for (QWidget* chart : charts) chart->setVisible(shown);
  });
}

// The report toolbar that every report window carries: print, heading and copy, and a close
// button, in one bevel, built the same way everywhere and routed through the shared output object.
#pragma once

#include <QList>
#include <functional>

#include "reports/DataTable.h"

class QFrame;
class QPlainTextEdit;
class QToolButton;
class QWidget;
class ReportOutput;
struct CommandLook;

// What a window does before the shared output takes over: fill the lines that printing takes
// (ResultLines, or AltResultLines for the waiting-time windows), put its report on the clipboard,
// and, for a window with a table, give the table that "Kopier som tabel" and "Gem som CSV" take.
struct ReportCommands {
  std::function<void()> fillPrintLines;
  std::function<void()> copy;
  std::function<DataTable()> table;
};

// A window whose report lines come from fillResultLines (into ResultLines): print and copy both
// take them, the copy headed by the heading block.
ReportCommands ResultLinesCommands(ReportOutput& output, std::function<void()> fillResultLines);

// A window whose report is its memo: print and copy take ResultLines copied from the memo.
ReportCommands MemoCommands(ReportOutput& output, const QPlainTextEdit* memo);

// Object names and the close button's hint; a window whose close button has another name or a
// hint says so here, and a null close name leaves the close button out. printKey false leaves the
// print button without its key: in the result window Ctrl+P belongs to the main window's menu item
// "Udskriv", which stays disabled for the whole run.
struct ReportToolbarNames {
  const char* bevel = "Bevel1";
  const char* close = "SpeedButton4";
  const char* closeHint = nullptr;
  bool printKey = true;
};

// The bevel and its buttons SpeedButton1 (print, "Udskriv"), PreviewButton (print preview, "Vis
// udskrift"), SpeedButton2 (heading, "Navn eller overskrift til udskrifter"), SpeedButton3 (copy,
// "Kopier til Klippebordet"), for a window with a table TableCopyButton (TableCopyAction, "Kopier
// som tabel") and TableSaveButton (TableSaveAction, "Gem som CSV"), and the close button.
struct ReportToolbar {
  QFrame* bevel = nullptr;
  QToolButton* print = nullptr;
  QToolButton* preview = nullptr;
  QToolButton* heading = nullptr;
  QToolButton* copy = nullptr;
  QToolButton* tableCopy = nullptr;  // null for a window without a table
  QToolButton* tableSave = nullptr;
  QToolButton* close = nullptr;  // closes window; null when left out
};

// Builds the toolbar into window (the bevel still has to be placed in the window's layout). Print
// and preview run fillPrintLines and then print or show the pages a print would make; heading shows
// the heading dialog; copy runs copy. The table's buttons put the table, headed by the heading, on
// the clipboard or in a CSV file (output/TableOutput.h); with no table yet they do nothing. The buttons take
// no focus (Tab runs through the window's fields); they answer the keys of widgets/Command.h, and F6 reaches
// them.
ReportToolbar BuildReportToolbar(QWidget* window, ReportOutput& output, const ReportCommands& commands,
                                 const ReportToolbarNames& names = {});

// Adds the chart's toggle button ChartButton ("Vis eller skjul diagrammet", key Ctrl+Shift+D,
// checked) to toolbar before its close button; toggling it calls showCharts with the new state.
QToolButton* AddChartButton(const ReportToolbar& toolbar, std::function<void(bool)> showCharts);
// The same for a window whose charts are widgets shown or hidden together.
QToolButton* AddChartButton(const ReportToolbar& toolbar, const QList<QWidget*>& charts);

// Adds a checkable command of the window's own, named name, to toolbar before its close button:
// toggling it calls toggled with the new state. It starts checked, as the chart's does.
QToolButton* AddToggleButton(const ReportToolbar& toolbar, const char* name, const CommandLook& look,
                             std::function<void(bool)> toggled);

// Adds a command of the window's own, named name, to toolbar before its close button.
QToolButton* AddCommandButton(const ReportToolbar& toolbar, const char* name, const CommandLook& look,
                              std::function<void()> run);

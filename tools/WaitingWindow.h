// What the two waiting-time windows share around their columns (tools/WaitingColumn.h): the toolbar
// whose print and copy take the columns' lines and whose table copy and CSV file take the window's
// table, the chart's toggle, a showing that rebuilds the report and a closing that ends its print
// source, F1 anywhere, the messages shown once the window is up, and a request answered in a column.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output/ReportToolbar.h"
#include "reports/DataTable.h"
#include "reports/WaitingReport.h"
#include "tools/WaitingColumn.h"
#include "widgets/GuessRow.h"
#include "widgets/ToolWindow.h"

class QFrame;
class QToolButton;
class Seam;

class WaitingWindow : public ToolWindow {
  Q_OBJECT

 public:
  QFrame* Bevel1;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QToolButton* TableCopyButton;  // "Kopier som tabel"
  QToolButton* TableSaveButton;  // "Gem som CSV"
  QToolButton* SpeedButton4;
  QToolButton* ChartButton;
  // "Gæt først": within how many throws the event has come with 50 % probability, guessed before
  // the fractile table shows; one column after the other in the two-event window.
  GuessRow Guess;

  // Fills every column's memo from scratch, at every showing.
  virtual void ShowWaitingReport() = 0;
  // AltResultLines, which a print takes while the window is open, from the columns' lines.
  void FillAltResultLines();
  // Puts the window's own clipboard text on the clipboard.
  void SpeedButton3Click();

 protected:
  WaitingWindow(Seam& seam, const char* name, size_t columnCount);

  // What the window prints and copies, and its answer to WaitInput in column c.
  virtual LineList PrintedLines() const = 0;
  virtual LineList CopiedLines(std::string_view heading) const = 0;
  virtual WaitingAnswer Answer(size_t c, WaitingRequestKind kind) = 0;

  // The toolbar (the bevel Bevel1 still to be laid out): print fills AltResultLines first, copy
  // takes CopiedLines, the table buttons the window's table, and the close button's hint is "Luk".
  void BuildToolbar();
  // The chart's toggle, which shows or hides every column's chart.
  void AddChartToggle();
  // Enter in column c's fields and its OK buttons submit a request; F1 in its range field opens the
  // help, and in its percent field when percentHelp.
  void ConnectColumn(size_t c, bool percentHelp);
  // Shows messages over the window, one after the other, once it is on the screen.
  void ShowMessagesWhenShown(std::vector<std::string> messages);

  // The guess row, made hidden; the window lays out Guess.frame.
  void BuildGuessRow(QWidget* parent);
  // Shows column c's report for probability p; in the mode "Gæt først" a report with a table shows
  // its probability line alone until the guess is given.
  void ShowOrHoldBack(size_t c, const WaitingReport& report, double p);
  // Once every column is shown: asks for the first column held back, and holds the window's table
  // back until the last guess.
  void StartGuessing();

  void FormActivate() override;
  void FormClose() override;
  // A key that no widget of the window takes comes here: F1 wherever the focus is, also on a chart
  // after its context menu.
  void keyPressEvent(QKeyEvent* event) override;

  Seam& seam;
  std::vector<WaitingColumn> columns;
  DataTable table;  // the report's table, for the table's copy and CSV file

 private:
  void HandleWaitingRequest(size_t c, WaitingRequestKind kind, const std::string& text);
  void AskWaitingGuess();
  void WaitingGuessEntered();

  ReportToolbar toolbar;
  // The reports held back for a guess, a column each, and the table with them.
  struct HeldColumn {
    WaitingReport report;
    double probability = 0.0;
  };
  std::vector<std::optional<HeldColumn>> held;
  DataTable heldTable;
};

// The one-event waiting-time window TStatForm: the fractile table of the waiting time with its
// mean, variance and standard deviation, and the answers to range and percent requests; beside
// them the waiting time as a chart.
#pragma once

#include "tools/WaitingColumn.h"
#include "widgets/ToolWindow.h"

class ChartPanel;
class FilteredLineEdit;
class Seam;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QToolButton;

class TStatForm : public ToolWindow {
  Q_OBJECT

 public:
  explicit TStatForm(Seam& seam);

  QFrame* Panel1;
  QLabel* Label1;
  FilteredLineEdit* Edit1;  // range
  QPushButton* BitBtn1;
  QLabel* Label2;
  FilteredLineEdit* Edit2;  // percent
  QPushButton* BitBtn2;
  QFrame* Bevel1;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QToolButton* TableCopyButton;  // "Kopier som tabel"
  QToolButton* TableSaveButton;  // "Gem som CSV"
  QToolButton* SpeedButton4;
  QPlainTextEdit* Memo1;
  QToolButton* ChartButton;
  ChartPanel* Chart;  // the waiting time's bars beside or under the report

  // The request table's heading is still to be written in this showing.
  bool TableHeaderPending() const { return column.TableHeaderPending; }

  void ShowWaitingReport();
  void HandleWaitingRequest(WaitingRequestKind kind);
  void FillAltResultLines();
  void SpeedButton3Click();

 protected:
  void FormActivate() override;
  void FormClose() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildLayout(QSplitter* reportAndChart);
  void Submit(WaitingRequestKind kind, const std::string& text);

  Seam& seam;
  WaitingColumn column;
  DataTable table;  // the report's table, for the table's copy and CSV file
};

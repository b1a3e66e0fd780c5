// The one-event waiting-time window TStatForm: the fractile table of the waiting time with its
// mean, variance and standard deviation, and the answers to range and percent requests; beside
// them the waiting time as a chart.
#pragma once

#include "tools/WaitingWindow.h"

class ChartPanel;
class FilteredLineEdit;
class Seam;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

class TStatForm : public WaitingWindow {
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
  QPlainTextEdit* Memo1;
  ChartPanel* Chart;  // the waiting time's bars beside or under the report

  // The request table's heading is still to be written in this showing.
  bool TableHeaderPending() const { return columns[0].TableHeaderPending; }

  void ShowWaitingReport() override;

 protected:
  LineList PrintedLines() const override;
  LineList CopiedLines(std::string_view heading) const override;
  WaitingAnswer Answer(size_t c, WaitingRequestKind kind) override;

 private:
  void BuildLayout(QSplitter* reportAndChart);
};

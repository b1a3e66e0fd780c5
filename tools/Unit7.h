// The two-event waiting-time window TForm7: the waiting-time statistics of A, B and A*B side by
// side, each column with its own fractile table and request table, and its chart under them.
#pragma once

#include "tools/WaitingWindow.h"

class ChartPanel;
class FilteredLineEdit;
class Seam;
class QFrame;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QToolButton;

class TForm7 : public WaitingWindow {
  Q_OBJECT

 public:
  enum Column { A = 0, B = 1, AB = 2 };

  explicit TForm7(Seam& seam);

  QFrame* Panel1;
  QLabel* Label3;  // "Hændelse A:"
  QLabel* Label4;  // "Hændelse B:"
  QLabel* Label7;  // "Hændelse A*B:"
  QLabel* Label1;  // "Talområde:" of A, B and A*B
  QLabel* Label5;
  QLabel* Label8;
  QLabel* Label2;  // "Procent:" of A, B and A*B
  QLabel* Label6;
  QLabel* Label9;
  FilteredLineEdit* Edit1;  // A: range
  FilteredLineEdit* Edit2;  // A: percent
  FilteredLineEdit* Edit3;  // B: range
  FilteredLineEdit* Edit4;  // B: percent
  FilteredLineEdit* Edit5;  // A*B: range
  FilteredLineEdit* Edit6;  // A*B: percent
  QToolButton* BitBtn1;
  QToolButton* BitBtn2;
  QToolButton* BitBtn3;
  QToolButton* BitBtn4;
  QToolButton* BitBtn5;
  QToolButton* BitBtn6;
  QFrame* Panel2;
  QFrame* Panel3;
  QFrame* Panel4;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  QPlainTextEdit* Memo3;
  ChartPanel* ChartA;  // each column's waiting time as a chart, under its memo
  ChartPanel* ChartB;
  ChartPanel* ChartAB;

  // The column's request-table heading is still to be written in this showing.
  bool TableHeaderPending(Column c) const { return columns[c].TableHeaderPending; }

  void ShowWaitingReport() override;

 protected:
  LineList PrintedLines() const override;
  LineList CopiedLines(std::string_view heading) const override;
  WaitingAnswer Answer(size_t c, WaitingRequestKind kind) override;

 private:
  void BuildLayout();
  double ColumnProbability(size_t c) const;
};

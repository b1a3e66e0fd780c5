// The distribution window TForm9: the exact distribution of the pip sum, width, variation, highest
// or lowest pip over every outcome of 1 to 6 dice, as a table and as a chart.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "reports/DataTable.h"
#include "widgets/ToolWindow.h"

class ChartPanel;
class FilteredLineEdit;
class Seam;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
struct ReportAndChart;
class QToolButton;

class TForm9 : public ToolWindow {
  Q_OBJECT

 public:
  explicit TForm9(Seam& seam);

  QFrame* Bevel1;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QToolButton* TableCopyButton;  // "Kopier som tabel"
  QToolButton* TableSaveButton;  // "Gem som CSV"
  QToolButton* SpeedButton4;
  QLabel* Label1;
  FilteredLineEdit* Edit1;
  QPushButton* BitBtn1;
  QPlainTextEdit* Memo1;
  QToolButton* ChartButton;
  QToolButton* OutcomeButton;  // "Vis udfald" of the row the table's cursor is on
  ChartPanel* Chart;           // the table's bars beside or under it

 protected:
  void FormActivate() override;

 private:
  void BuildLayout(QSplitter* reportAndChart);
  int MemoWidth() const;
  void SizeToTable(const ReportAndChart& both);
  void Edit1KeyPress();
  void BitBtn1Click();
  void Compute();
  // Whether line (counted from 0) of the memo is a row of the table.
  bool IsRowLine(int line) const;
  // "Vis udfald" enabled exactly while the cursor is on a row.
  void EnableOutcomeCommand();
  // The outcomes behind the table's row in line, when it is a row.
  void ShowRowOutcomes(int line);
  bool eventFilter(QObject* watched, QEvent* event) override;

  Seam& seam;
  // What the table shown was made of: its dice, kind and title, and the value of each row.
  int32_t tableDice = 0;
  int32_t tableKind = 0;
  QString tableTitle;
  QList<int32_t> rowValues;
  DataTable table;  // the table shown, for the table's copy and CSV file; none until computed
};

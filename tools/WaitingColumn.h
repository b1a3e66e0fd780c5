// One column of a waiting-time window: a report memo with its range and percent fields, their OK
// buttons and its chart, and the making of those controls. The window around the columns is
// tools/WaitingWindow.h.
#pragma once

#include <QSize>
#include <functional>
#include <string>

#include "engine/AppState.h"
#include "engine/ChartData.h"
#include "reports/WaitingReport.h"

class ChartPanel;
class FilteredLineEdit;
class QAbstractButton;
class QPlainTextEdit;
class QWidget;

// One event's part of a waiting-time window. The memo shows lines, and nothing else writes it;
// the chart shows the same waiting time with the throws of the last request marked.
struct WaitingColumn {
  FilteredLineEdit* rangeField = nullptr;
  QAbstractButton* rangeOk = nullptr;
  FilteredLineEdit* percentField = nullptr;
  QAbstractButton* percentOk = nullptr;
  QPlainTextEdit* memo = nullptr;

  LineList lines{};
  // The heading of the request table has not been written since the window was last shown.
  bool TableHeaderPending = false;

  ChartPanel* chart = nullptr;
  const QAbstractButton* chartButton = nullptr;  // "Diagram": the charts are wanted
  std::string name{};                            // the event in the chart's title; empty for the one event
  double probability = 0.0;                      // of the report shown
  bool hasTable = false;

  // The column's event as the window names it, "Hændelse A"; empty for the one event.
  std::string EventName() const { return name.empty() ? std::string() : "Hændelse " + name; }
  // Shows the report for probability p from scratch, and its chart without marks; the fields
  // and their OK buttons take requests only when the report does.
  void Show(const WaitingReport& report, double p);
  // Appends an answer's lines, or shows its message under window and changes nothing. True when
  // the request was accepted.
  bool Take(QWidget* window, const WaitingAnswer& answer);
  // Draws the chart again with marks.
  void MarkThrows(std::vector<ThrowMark> marks);
  // The chart is on the screen while it is wanted and the column has a table to draw.
  void ShowChart();
};

// A request field: digits, "." and ","; a typed or pasted comma becomes a point.
FilteredLineEdit* MakeWaitingField(const char* name, QWidget* parent);

// A report memo in the window's font: read-only, no wrap, a vertical scroll bar, and a
// horizontal one only while a line is wider than the memo.
QPlainTextEdit* MakeWaitingMemo(const char* name, QWidget* parent);

// Enter in field and a click on ok submit the field's text when it is given (the key is always
// swallowed); submit gets the text.
void ConnectRequest(FilteredLineEdit* field, QAbstractButton* ok,
                    std::function<void(const std::string&)> submit);

// What the two throw checkers share: throw fields that answer a complete throw and pass the focus
// on, the examples memos, and the report toolbar.
#pragma once

#include <QList>
#include <functional>
#include <string>
#include <string_view>

#include "reports/CheckerReport.h"
#include "widgets/ToolWindow.h"

class FilteredLineEdit;
class Seam;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;

class ThrowChecker : public ToolWindow {
  Q_OBJECT

 public:
  // The report toolbar: print, heading, copy and close (no hint).
  QFrame* Bevel1;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QToolButton* SpeedButton4;

 protected:
  ThrowChecker(Seam& seam, const char* name);

  // Fills ResultLines with the window's report; print and copy run it first.
  virtual void FillResultLines() = 0;

  // The test of a column: returns the throw text with its answer, or unchanged when it is no throw.
  using ThrowTest = std::function<std::string(std::string_view)>;

  // The throw field Edit<number>: digits "1" to "6" and backspace only, no length limit; F1 opens
  // the help and a click selects its whole text.
  FilteredLineEdit* MakeThrowField(int number);
  QLabel* MakeLabel(const char* name, const QString& text);
  // A "Rens felterne" button; like every picture button it takes no focus.
  QToolButton* MakeClearFieldsButton(const char* name, const QList<FilteredLineEdit*>& fields);
  // Once field holds exactly DiceCount characters, its text becomes test of it and the focus moves
  // to successor, with successor's text selected.
  void ConnectAnswer(FilteredLineEdit* field, FilteredLineEdit* successor, const ThrowTest& test);
  // Each field in turn answers into the next, the last into the first.
  void ConnectColumn(const QList<FilteredLineEdit*>& column, const ThrowTest& test);
  // Empties the fields in order, then focuses the first.
  static void ClearThrowFields(const QList<FilteredLineEdit*>& column);
  static void FocusField(FilteredLineEdit* field);
  static FieldTexts Texts(const QList<FilteredLineEdit*>& column);

  // An examples memo that shows ExampleLimit lines of columns characters without scrolling, at the
  // zoom level; where the screen has no room for them all, it shows fewer and scrolls.
  QPlainTextEdit* MakeExamplesMemo(const char* name, int columns, bool readOnly);
  // Sizes the examples memos again for their font at the zoom level; a window that lays them out
  // otherwise adds its own sizes.
  virtual void FitExamples();
  // The toolbar's bevel on top, below it the examples on the left and the fields on the right.
  void LayOut(QVBoxLayout* examples, QVBoxLayout* fields);
  // Tab runs through fields in this order.
  void SetTabOrder(const QList<FilteredLineEdit*>& fields);

  Seam& seam;

 private:
  struct ExamplesMemo {
    QPlainTextEdit* memo;
    int columns;
    bool readOnly;
  };
  void SizeExamplesMemo(const ExamplesMemo& examples);

  QList<ExamplesMemo> examplesMemos;
};

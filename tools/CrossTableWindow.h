// The cross table window "Krydstabel": the two events of the last two-event report as a two-way
// table of ordered outcomes and as probabilities, the report's combined probabilities read off the
// table, whether A and B are independent, and beside it a frequency tree from all outcomes to A and
// not A and on to B and not B, drawn and as text.
#pragma once

#include "engine/CrossTable.h"
#include "widgets/ToolWindow.h"

class QFrame;
class QPlainTextEdit;
class QSplitter;
class QToolButton;
class Seam;

class CrossTableWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit CrossTableWindow(Seam& seam);

  // Counts what request asks for and shows the window modally until it closes.
  void ShowCrossTable(const CrossTableRequest& request);
  // Counts what request asks for without showing the window.
  void Load(const CrossTableRequest& request);

  const CrossCounts& Counts() const { return counts; }

  QFrame* Bevel1;
  QToolButton* SpeedButton1;
  QToolButton* PreviewButton;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QToolButton* TableCopyButton;  // "Kopier som tabel"
  QToolButton* TableSaveButton;  // "Gem som CSV"
  QToolButton* SpeedButton4;     // close
  QPlainTextEdit* CrossMemo;     // the report
  QWidget* Tree;                 // the frequency tree, drawn
  QSplitter* Body;               // the report and the tree side by side

 protected:
  void FormActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The report its whole width where the window has room for it beside the tree, else two thirds of
  // the window's width; the tree the rest.
  void ShareWidth();

  CrossTableRequest request;
  CrossCounts counts;
  LineList lines;
};

// The frequency tree of counts drawn from left to right: all outcomes, A and not A, and under each
// B and not B, every node with its count. Its text follows the zoom level, and the drawing shrinks
// to the room it has; a screen reader is told the tree as its description.
class FrequencyTreeView : public QWidget {
 public:
  explicit FrequencyTreeView(QWidget* parent);

  void SetCounts(const CrossCounts& counts);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The size of the drawing at the current font.
  QSizeF Drawing() const;
  QSizeF NodeSize() const;

  CrossCounts counts;
};

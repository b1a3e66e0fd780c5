// The window "1 til 6 terninger": the event of the last one-event report for every number of dice
// from 1 to 6 where its criteria can be read, with the count, the fraction and the decimal, and
// which numbers were left out and why.
#pragma once

#include <vector>

#include "engine/DiceCountTable.h"
#include "widgets/ToolWindow.h"

class QFrame;
class QPlainTextEdit;
class QToolButton;
class Seam;

class DiceCountWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit DiceCountWindow(Seam& seam);

  // Counts what request asks for and shows the window modally until it closes.
  void ShowDiceCounts(const DiceCountRequest& request);
  // Counts what request asks for without showing the window.
  void Load(const DiceCountRequest& request);

  const std::vector<DiceCountRow>& Rows() const { return rows; }

  QFrame* Bevel1;
  QToolButton* SpeedButton1;
  QToolButton* PreviewButton;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QToolButton* TableCopyButton;  // "Kopier som tabel"
  QToolButton* TableSaveButton;  // "Gem som CSV"
  QToolButton* SpeedButton4;     // close
  QPlainTextEdit* DiceMemo;      // the report

 protected:
  void FormActivate() override;

 private:
  DiceCountRequest request;
  std::vector<DiceCountRow> rows;
  LineList lines;
};

// The outcome window "Udfald": every combination of pips behind a count, with the ordered throws
// each stands for and the running total, for the event or events of the last report or for a row
// of a distribution table; for two events with a drawing of A and B and their four counts.
#pragma once

#include "engine/OutcomeList.h"
#include "widgets/ToolWindow.h"

class QCheckBox;
class QFrame;
class QPlainTextEdit;
class QTextEdit;
class QToolButton;
class Seam;
class VennCounts;

class OutcomeWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit OutcomeWindow(Seam& seam);

  // Lists what request asks for and shows the window modally until it closes.
  void ShowOutcomes(const OutcomeRequest& request);
  // Lists what request asks for without showing the window.
  void Load(const OutcomeRequest& request);

  QFrame* Bevel1;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QToolButton* SpeedButton4;
  QCheckBox* DiceBox;           // each combination as small drawn dice
  QCheckBox* NeitherBox;        // two events: the throws of neither A nor B too
  QPlainTextEdit* OutcomeMemo;  // the report
  QTextEdit* DicePictures;      // the combinations as dice, in place of the report
  QWidget* Venn;                // two events: A and B as two circles with the four counts

 protected:
  void FormActivate() override;

 private:
  void BuildLayout();
  // Lists the request again (the neither box changed) and shows it.
  void Refresh();
  void ShowPictures(bool shown);
  void FillPictures();

  OutcomeRequest request;
  OutcomeListing listing;
  LineList lines;    // the report of the listing
  VennCounts* venn;  // Venn, drawn
  bool picturesFilled = false;
};

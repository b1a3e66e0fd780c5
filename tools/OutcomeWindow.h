// The outcome window "Udfald": every combination of pips behind a count, with the ordered throws
// each stands for and the running total, for the event or events of the last report or for a row
// of a distribution table; for two events with a drawing of A and B and their four counts.
#pragma once

#include <QTimer>
#include <map>
#include <string>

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
  // The dice pictures are still being written, a slice of lines in each pass of the event loop.
  bool PicturesPending() const { return pictureTimer.isActive(); }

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
  // The next slice of the dice pictures' lines.
  void WritePictures();

  OutcomeRequest request;
  OutcomeListing listing;
  LineList lines;    // the report of the listing
  VennCounts* venn;  // Venn, drawn
  bool picturesFilled = false;
  std::map<std::string, const OutcomeRow*> pictureRows;  // the listing's rows by their lines
  size_t picturesWritten = 0;                            // the lines of the pictures written so far
  int pictureSide = 0;                                   // of a die, in pixels
  QTimer pictureTimer;                                   // the next slice of the pictures' lines
};

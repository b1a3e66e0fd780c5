// The result window TForm2: the toolbar, the combined-probability panel and the report memo.
#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "engine/OutcomeList.h"

class Seam;
class QFrame;
class QPlainTextEdit;
class QToolButton;

class TForm2 : public QWidget {
  Q_OBJECT

 public:
  // Attaches itself, hidden, to the main window's client area.
  TForm2(Seam& seam, QWidget* clientArea);

  // Fills the main window's client area; nothing while hidden.
  void FitToMainWindow();

  // Shows the event dialog of the current mode until a report is made or the dialog is cancelled.
  void RunEventLoop();
  // Throw checker, waiting time, simulation and, while a report is shown, its outcomes.
  void SetEventToolsEnabled(bool enabled);
  // The five buttons of Panel3.
  void SetCombinedButtonsEnabled(bool enabled);

  void MakeOneEventReport();
  void MakeTwoEventReport();

  QFrame* Panel1;
  QFrame* Bevel1;
  QFrame* Bevel2;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QToolButton* SpeedButton4;
  QToolButton* SpeedButton5;
  QToolButton* SpeedButton6;
  QToolButton* SpeedButton7;
  QToolButton* SpeedButton8;
  QToolButton* OutcomeButton;  // "Vis udfald": the combinations behind the report's counts
  QFrame* Panel3;
  QFrame* Bevel3;
  QToolButton* SpeedButton9;
  QToolButton* SpeedButton10;
  QToolButton* SpeedButton11;
  QToolButton* SpeedButton12;
  QToolButton* SpeedButton13;
  QPlainTextEdit* Memo1;

 public slots:
  // Print, as the print button does; the main menu's "Udskriv" calls it.
  void SpeedButton1Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton6Click();
  void SpeedButton7Click();
  void SpeedButton8Click();
  void OutcomeButtonClick();
  void SpeedButton9Click();
  void SpeedButton10Click();
  void SpeedButton11Click();
  void SpeedButton12Click();
  void SpeedButton13Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QFrame* BuildToolbar();
  QFrame* BuildPanel3();
  void ShowEventDialog();
  void MakeReport();
  void AppendOnce(QToolButton* button, const std::string& line);

  Seam& seam;
  // What the report shown was made of, for the outcome window; none while no report is shown.
  std::optional<OutcomeRequest> reported;
};

// The main window TForm1: menus, the splash picture and the event commands.
#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <memory>

#include "engine/Distribution.h"

class Program;
class KeyboardRoutes;
class QAction;
class QLabel;
class QMenu;
class QTextEdit;
class QTimer;
class ReportOutput;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(Program& program);
  ~TForm1() override;

  // The client area below the menu bar, where the result window lives.
  QWidget* ClientArea() const { return clientArea; }

  // Print, heading and copy for every report window; keeps the print dialog's printer.
  ReportOutput& Output() { return *output; }

  QLabel* Image1;
  QTextEdit* Memo1;  // never shown; Output() keeps the print font and the clipboard buffer
  QTimer* Timer1;

  QMenu* Filer1;
  QAction* Udskriv1;
  QAction* GuessFirstAction;  // "Gæt først": the lesson mode, checkable, off at start
  QAction* GuessScoreAction;  // "Dine gæt": the lesson's score under the report
  QAction* Afslut1;
  QAction* nhndelse1;
  QAction* ohndelser1;
  QMenu* Fordelinger1;
  QAction* jentalsum1;
  QAction* Bredde1;
  QAction* Variation1;
  QAction* Max1;
  QAction* Min1;
  QMenu* Oplysninger1;
  QAction* Vejledning1;
  QAction* Omprogrammet1;

 public slots:
  void Timer1Timer();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildClientArea();
  void BuildMenus();
  QMenu* AddMenu(const char* name, const QString& caption);

  void FormShow();
  void FitFrameToWorkArea(const QMargins& frame);
  void RefitToNewFrame(const QEvent* event);
  void FormResize();
  void Udskriv1Click();
  void nhndelse1Click();
  void ohndelser1Click();
  void Vejledning1Click();
  void Omprogrammet1Click();
  void ShowDistribution(DistributionKinds kind, const char* title);
  void AddGuessCommands();
  void GuessFirstToggled(bool on);
  // "Dine gæt" is there once the result window shows a report and the mode is on or has been.
  void UpdateGuessScoreCommand();

  Program& program;
  std::unique_ptr<ReportOutput> output;
  QWidget* clientArea = nullptr;
  KeyboardRoutes* routes = nullptr;  // F6 to the result window's report and toolbar
  bool shownOnce = false;
  QRect workArea;        // the screen's work area when the window was shown
  QMargins fittedFrame;  // the window manager's frame that the geometry was last fitted to
};

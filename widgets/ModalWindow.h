// The base of every modal window of the program, the event dialogs and the tool windows: a dialog
// with a title bar and a close box only, made once and shown with exec() as often as the user
// asks. FormActivate runs at every showing, after which the fields' undo histories begin anew,
// FormClose when it closes, Enter on a focused button presses that button, and the keyboard routes
// of KeyboardRoutes (F6, PageUp/PageDown, Ctrl+R) hold.
// The zoom keys (widgets/Zoom.h) work in it, and from its first showing it follows the zoom level as
// a whole (widgets/ZoomedWindow.h): it grows with its content up to the screen's work area and
// scrolls beyond it.
#pragma once

#include <QDialog>

class KeyboardRoutes;

class ModalWindow : public QDialog {
  Q_OBJECT

 protected:
  // What Enter does when no button has the focus.
  enum class EnterElsewhere {
    PressesDefaultButton,  // the event dialogs: OK
    DoesNothing,           // the tool windows: a field that submits on Enter has done so already
  };

  ModalWindow(const char* name, const QString& caption, QWidget* owner, EnterElsewhere enter);

  // Every showing, before the user can type.
  virtual void FormActivate() {}
  // The window closes: close box, Escape or its own close button.
  virtual void FormClose() {}

  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  EnterElsewhere enter;
  KeyboardRoutes* routes;
  bool shownOnce = false;
};

// Begins a new undo history in every one-line field of window, keeping its text, cursor and
// selection. A field keeps every edit since it was made and the program's windows are made once,
// so without this each showing would add to one history for the rest of the run; with it Ctrl+Z
// undoes the edits of this showing only.
void StartNewUndoHistories(QWidget* window);

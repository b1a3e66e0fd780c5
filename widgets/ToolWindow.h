// A modal tool window: a dialog with only a close box, created once at start-up and shown with
// exec() as often as the user asks. FormActivate runs at every showing, FormClose when it closes.
#pragma once

#include <QDialog>
#include <QSize>

class QLabel;

class ToolWindow : public QDialog {
  Q_OBJECT

 protected:
  ToolWindow(const char* name, const QString& caption, QWidget* parent);

  // Every showing, before the user can type.
  virtual void FormActivate() {}
  // The window closes: close box, Escape or its own close button.
  virtual void FormClose() {}

  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;
  // Enter presses the focused button and nothing else: no default button is pressed from a
  // field, since a field that submits on Enter has done so before the key reaches the window.
  void keyPressEvent(QKeyEvent* event) override;
};

// A label named name, showing text.
QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent);

// The window's size for showing: preferred, but never larger than the screen's free area.
void FitOnScreen(QWidget* window, QSize preferred);

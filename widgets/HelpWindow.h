// The program's help: the Danish help document in a window of its own that stays over the window
// that asked for it.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

class QTextBrowser;

inline constexpr char HelpDocument[] = "qrc:/help/zerbo.html";

// The least width of the help, in pixels, where the screen has it: narrower, the help's lines are
// too short to read well, and it rather stands over the window that asked.
inline constexpr int ReadableHelpWidth = 600;

// Where a window of frame size wanted goes beside the frame asker within available: to its right,
// else to its left, where the whole width has room; else narrowed, down to minWidth, into the wider
// of the two sides; and where neither side has minWidth, over asker against the edge of the wider
// side. The top is asker's, moved down or up as far as needed to stay on the screen.
QRect PlaceBeside(const QRect& asker, QSize wanted, const QRect& available, int minWidth);

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  HelpWindow();

  // Shows the help at its first page, beside the window of asker where the screen has room, else
  // over it. The help is a tool window of asker's window: it stays over that window, and only that
  // window, until it is closed. Opened from a modal dialog it belongs to that dialog, so it can be
  // read and scrolled while the dialog is open.
  void ShowFirstPage(QWidget* asker);

 protected:
  // Escape closes the help.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PlaceBesideOwner(QWidget* owner);

  QTextBrowser* browser;
  QSize wanted;  // the size the help takes where the screen has room
};

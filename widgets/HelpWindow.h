// The program's help: the Danish help document in a window of its own that stays over the window
// that asked for it. Alt+Left and Alt+Right (and the buttons "Tilbage" and "Frem") go back and forth
// between the places its links led to, Ctrl+F finds a word, and its text follows the zoom level.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;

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

  QTextBrowser* Browser() const { return browser; }
  QToolButton* BackButton;
  QToolButton* ForwardButton;
  QLineEdit* FindField;  // the word to find; Ctrl+F comes to it, Enter finds the next place
  QLabel* FindResult;    // says when the word is not in the help

  // The next place of text after the cursor (before it, backwards), from the top again after the
  // last (from the end before the first); false when the help has none.
  bool FindNext(const QString& text, bool backwards = false);

 protected:
  // Escape closes the help.
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceBesideOwner(QWidget* owner);
  // The size the help takes where the screen has room, in its font at the zoom level.
  QSize Wanted() const;
  // A new zoom level: the help's size for it, kept on the screen.
  void FollowLevel();

  QTextBrowser* browser;
};

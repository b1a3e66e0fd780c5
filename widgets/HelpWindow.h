// The program's help: the Danish help document in a small window of its own.
#pragma once

#include <QWidget>

class QTextBrowser;

inline constexpr char HelpDocument[] = "qrc:/help/zerbo.html";

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  HelpWindow();

  // Shows the help at its first page, in front of the window of asker. Opened from a modal
  // dialog it belongs to that dialog, so it can be read and scrolled while the dialog is open.
  void ShowFirstPage(QWidget* asker);

 private:
  QTextBrowser* browser;
};

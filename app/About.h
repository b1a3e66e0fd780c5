// The About box TAboutBox: program name, version and icon.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The program's version text; the main window's caption is built from it.
inline constexpr char VersionText[] = "Version 161209";

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent);

  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QPushButton* BitBtn1;
};

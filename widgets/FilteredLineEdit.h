// A one-line edit that admits only a fixed set of characters, with an optional length limit, and
// reports accepted keys, Enter and F1 to the window that owns it.
#pragma once

#include <QLineEdit>
#include <QString>

class FilteredLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  // accepted: every character the field admits besides backspace. maxLength 0 means no limit.
  FilteredLineEdit(const QString& accepted, int maxLength, QWidget* parent = nullptr);

  bool Accepts(QChar c) const { return accepted.contains(c); }

 signals:
  // A character key or backspace was pressed, before the field decides whether it admits it.
  void KeyTyped();
  // Backspace or an admitted character has gone to the field (even when the field was full).
  void KeyAccepted();
  void EnterPressed();
  void HelpRequested();
  void KeyReleased();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  QString accepted;
};

// A one-line edit that admits only a fixed set of characters, with an optional length limit, and
// reports accepted keys, Enter, F1 and clicks to the window that owns it.
#pragma once

#include <QLineEdit>
#include <QString>
#include <functional>

// What a field for one die's pips admits.
inline const QString PipDigits = QStringLiteral("123456");

class FilteredLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  // accepted: every character the field admits besides backspace. maxLength 0 means no limit.
  FilteredLineEdit(const QString& accepted, int maxLength, QWidget* parent = nullptr);

  bool Accepts(QChar c) const { return accepted.contains(c); }

  // A rule for the whole text: a change that leaves a text the rule refuses is refused as it
  // arrives, typed or pasted, and the field keeps what it had. A field with a rule needs no length
  // limit, which would cut a pasted text before the rule sees it.
  void SetTextRule(std::function<bool(const QString&)> rule) { textRule = std::move(rule); }
  // Every from that is typed or pasted becomes to; from must be admitted, to should be too.
  void MapCharacter(QChar from, QChar to);
  // The text with every mapped character replaced.
  QString Mapped(QString text) const;

  // Sets a text of the program's own, which may hold characters the user cannot type (an answer
  // appended to the input). What the user adds to it later is screened as usual.
  void SetTextUnfiltered(const QString& text);

  // Whether the field takes a change to next: it may remove any characters, but whatever it puts
  // in (typed, pasted or dropped) must be admitted, and the text must pass the rule, if any.
  bool AdmitsChange(const QString& next) const;

 signals:
  // A character key or backspace was pressed, before the field decides whether it admits it.
  void KeyTyped();
  // Backspace or an admitted character has gone to the field (even when the field was full).
  void KeyAccepted();
  void EnterPressed();
  void HelpRequested();
  void KeyReleased();
  // A click or a double click, after the field has handled it.
  void Clicked();
  void DoubleClicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QString accepted;
  std::function<bool(const QString&)> textRule;
  QString mapFrom;
  QString mapTo;
  QString lastText;  // the text before the change being screened
  bool settingText = false;
};

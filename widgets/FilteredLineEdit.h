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
  // accepted: every character the field admits besides backspace. maxLength 0 means no limit. A
  // full field drops a character typed; text pasted or dropped that it cannot hold whole is
  // refused whole, never cut to fit, and the field tells its window (TooLong).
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
  // Text pasted or dropped was longer than the room left and was refused; the field kept its text.
  // Emitted once the change is over, so the window may show a message.
  void TooLong();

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
  // Whether the field takes the change to next (mapped in place); refused, the field keeps its text.
  bool Screen(QString& next);
  // Qt refused input: a character typed into a full field, a change the field refused, or text
  // pasted or dropped that Qt cut to the room left.
  void NoteRejected();

  QString lastText;  // the text before the change being screened
  bool settingText = false;
  bool typing = false;    // a typed character is on its way to the field
  bool refusing = false;  // the field has just refused a change, which Qt reports as refused input
  bool cutToFit = false;  // Qt has cut text pasted or dropped to the room left
};

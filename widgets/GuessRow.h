// The row in which a pupil types a guess in the mode "Gæt først": the question, the label
// "Dit gæt:" and its field GuessEdit. A window makes it hidden and shows it while an answer waits.
#pragma once

#include <QString>

class FilteredLineEdit;
class QFrame;
class QLabel;
class QWidget;

struct GuessRow {
  QFrame* frame = nullptr;     // "GuessPanel"
  QLabel* question = nullptr;  // "GuessQuestion": what is asked
  QLabel* label = nullptr;     // "GuessLabel": "Dit gæt:", the field's buddy
  FilteredLineEdit* field = nullptr;
  QLabel* unit = nullptr;  // after the field, "kast" or empty
  QString hint;            // the field's tip: what it takes

  // Asks question: the label shows it, and a screen reader hears it with the field: its name is
  // "Dit gæt, " + spoken and its description the question and the hint (a screen reader that names
  // the field by its label "Dit gæt:" reads the description after it).
  void Ask(const QString& question, const QString& spoken) const;
  // Shows the row with an empty field and puts the focus there; hides it.
  void Open() const;
  void Close() const;
  bool IsOpen() const;
};

// The characters of a guessed probability: digits, a comma or point, a slash, a percent sign, blanks.
inline const QString ProbabilityGuessCharacters = QStringLiteral("0123456789,./% ");

// A hidden row under parent whose field admits accepted, at most maxLength characters, with hint
// as the field's tip and description.
GuessRow MakeGuessRow(QWidget* parent, const QString& accepted, int maxLength, const QString& hint);

// The filtered one-line edit.
#include "widgets/FilteredLineEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>
#include <algorithm>

namespace {

// Maps the field's mapped characters and refuses a change that puts in a character the field
// does not admit, or leaves a text its rule refuses, so pasted text is screened too; the field then
// keeps its text.
class AdmittedCharacters final : public QValidator {
 public:
  AdmittedCharacters(const FilteredLineEdit& edit) : QValidator(nullptr), edit(edit) {}

  State validate(QString& input, int&) const override {
    input = edit.Mapped(input);
    return edit.AdmitsChange(input) ? Acceptable : Invalid;
  }

 private:
  const FilteredLineEdit& edit;
};

bool IsCharacterKey(const QKeyEvent* event) {
  const QString text = event->text();
  return text.size() == 1 && text.at(0).isPrint();
}

}  // namespace

FilteredLineEdit::FilteredLineEdit(const QString& accepted, int maxLength, QWidget* parent)
    : QLineEdit(parent), accepted(accepted) {
  if (maxLength > 0) setMaxLength(maxLength);
  auto* validator = new AdmittedCharacters(*this);
  validator->setParent(this);
  setValidator(validator);
  // Connected first, so the text is current before anyone else hears of the change.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { lastText = text; });
}

void FilteredLineEdit::SetTextUnfiltered(const QString& text) {
  settingText = true;
  setText(text);
  settingText = false;
}

bool FilteredLineEdit::AdmitsChange(const QString& next) const {
  if (settingText) return true;
  // What the change put in lies between the beginning and the end that the texts share.
  const qsizetype shorter = std::min(lastText.size(), next.size());
  qsizetype head = 0;
  while (head < shorter && lastText[head] == next[head]) ++head;
  qsizetype tail = 0;
  while (tail < shorter - head && lastText[lastText.size() - 1 - tail] == next[next.size() - 1 - tail])
    ++tail;
  for (qsizetype i = head; i < next.size() - tail; ++i) {
    if (!Accepts(next[i])) return false;
  }
  return !textRule || textRule(next);
}

void FilteredLineEdit::MapCharacter(QChar from, QChar to) {
  const qsizetype at = mapFrom.indexOf(from);
  if (at >= 0) {
    mapTo[at] = to;
  } else {
    mapFrom.append(from);
    mapTo.append(to);
  }
}

QString FilteredLineEdit::Mapped(QString text) const {
  for (qsizetype i = 0; i < mapFrom.size(); ++i) text.replace(mapFrom.at(i), mapTo.at(i));
  return text;
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_F1:
      emit HelpRequested();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit EnterPressed();
      QLineEdit::keyPressEvent(event);  // ignored there, so a dialog's default button still sees it
      return;
    case Qt::Key_Backspace:
      emit KeyTyped();
      QLineEdit::keyPressEvent(event);
      emit KeyAccepted();
      return;
    default:
      break;
  }
  if (!IsCharacterKey(event)) {
    QLineEdit::keyPressEvent(event);  // cursor movement, selection and the editing shortcuts
    return;
  }
  emit KeyTyped();
  if (!Accepts(event->text().at(0))) return;  // discarded before it reaches the field
  QLineEdit::keyPressEvent(event);
  emit KeyAccepted();
}

void FilteredLineEdit::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  emit KeyReleased();
}

void FilteredLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit Clicked();
}

void FilteredLineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

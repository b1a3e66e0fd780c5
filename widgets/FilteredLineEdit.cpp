// The filtered one-line edit.
#include "widgets/FilteredLineEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>

namespace {

// Maps the field's mapped characters and refuses any text the field does not admit, so pasted
// text is screened too.
class AdmittedCharacters final : public QValidator {
 public:
  AdmittedCharacters(const FilteredLineEdit& edit) : QValidator(nullptr), edit(edit) {}

  State validate(QString& input, int&) const override {
    input = edit.Mapped(input);
    return edit.Admits(input) ? Acceptable : Invalid;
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
}

bool FilteredLineEdit::Admits(const QString& text) const {
  for (QChar c : text) {
    if (!Accepts(c)) return false;
  }
  return !textRule || textRule(text);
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

// The filtered one-line edit.
#include "widgets/FilteredLineEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>
#include <algorithm>
#include <utility>

namespace {

// Hands every change of the field's text, typed, pasted or dropped, to the field to screen, so that
// a refused change leaves the field's text as it was.
class ScreeningValidator final : public QValidator {
 public:
  ScreeningValidator(std::function<bool(QString&)> screen, QObject* parent)
      : QValidator(parent), screen(std::move(screen)) {}

  State validate(QString& input, int&) const override { return screen(input) ? Acceptable : Invalid; }

 private:
  std::function<bool(QString&)> screen;
};

bool IsCharacterKey(const QKeyEvent* event) {
  const QString text = event->text();
  return text.size() == 1 && text.at(0).isPrint();
}

}  // namespace

FilteredLineEdit::FilteredLineEdit(const QString& accepted, int maxLength, QWidget* parent)
    : QLineEdit(parent), accepted(accepted) {
  if (maxLength > 0) setMaxLength(maxLength);
  setValidator(new ScreeningValidator([this](QString& next) { return Screen(next); }, this));
  // Connected first, so the text is current before anyone else hears of the change.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    lastText = text;
    refusing = cutToFit = false;
  });
  connect(this, &QLineEdit::inputRejected, this, &FilteredLineEdit::NoteRejected);
}

bool FilteredLineEdit::Screen(QString& next) {
  next = Mapped(next);
  const bool cut = std::exchange(cutToFit, false);
  refusing = cut || !AdmitsChange(next);
  return !refusing;
}

void FilteredLineEdit::NoteRejected() {
  if (std::exchange(refusing, false)) return;  // the field's own refusal, reported back
  if (typing) return;                          // a key typed into a full field is dropped
  // Qt cut text pasted or dropped to the room left before the field could screen it. The part that
  // went in is refused with the change, which leaves the text as it was; nothing went in into a
  // full field, and there is no change to refuse.
  cutToFit = text() != lastText;
  QMetaObject::invokeMethod(this, &FilteredLineEdit::TooLong, Qt::QueuedConnection);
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
  typing = true;
  QLineEdit::keyPressEvent(event);
  typing = false;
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

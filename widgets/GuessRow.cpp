// The guess row.
#include "widgets/GuessRow.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include "widgets/FilteredLineEdit.h"

// An empty text hides the question label and leaves the hint alone as the description; an empty
// spoken leaves the name without its comma.
void GuessRow::Ask(const QString& text, const QString& spoken) const {
  question->setText(text);
  question->setVisible(!text.isEmpty());
  field->setAccessibleName(spoken.isEmpty() ? QStringLiteral("Dit gæt")
                                            : QStringLiteral("Dit gæt, ") + spoken);
  field->setAccessibleDescription(text.isEmpty() ? hint : text + QStringLiteral(" ") + hint);
}

void GuessRow::Open() const {
  field->clear();
  frame->show();
  field->setFocus(Qt::OtherFocusReason);
}

void GuessRow::Close() const {
  field->clear();
  frame->hide();
}

// isHidden() asks only for the frame's own state, so an opened row counts as open even while its
// window is not on screen; isVisible() would then say false.
bool GuessRow::IsOpen() const { return !frame->isHidden(); }

// The row is returned by value, but its widgets belong to parent through Qt, so every copy of the
// struct refers to the same widgets and must not outlive them.
GuessRow MakeGuessRow(QWidget* parent, const QString& accepted, int maxLength, const QString& hint) {
  GuessRow row;
  row.frame = new QFrame(parent);
  row.frame->setObjectName(QStringLiteral("GuessPanel"));
  row.frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  row.question = new QLabel(row.frame);
  row.question->setObjectName(QStringLiteral("GuessQuestion"));
  row.label = new QLabel(QStringLiteral("Dit gæt:"), row.frame);
  row.label->setObjectName(QStringLiteral("GuessLabel"));
  row.field = new FilteredLineEdit(accepted, maxLength, row.frame);
  row.field->setObjectName(QStringLiteral("GuessEdit"));
  row.field->setAccessibleName(QStringLiteral("Dit gæt"));
  row.hint = hint;
  row.field->setToolTip(hint);
  row.field->setAccessibleDescription(hint);
  // Room for the longest text the field holds, up to a dozen characters.
  const int characters = maxLength > 0 && maxLength < 12 ? maxLength + 1 : 12;
  // The width is measured in zeros plus 12 pixels: a maxLength of 3 gives room for 4 zeros, while
  // 0 (no limit) or 12 and more give 12. It is fixed here, in the font the field has now.
  row.field->setFixedWidth(
      QFontMetrics(row.field->font()).horizontalAdvance(QString(characters, QChar('0'))) + 12);
  row.label->setBuddy(row.field);
  row.unit = new QLabel(row.frame);
  row.unit->setObjectName(QStringLiteral("GuessUnit"));

  auto* layout = new QHBoxLayout(row.frame);
  layout->setContentsMargins(12, 4, 12, 4);
  layout->addWidget(row.question);
  layout->addSpacing(8);
  layout->addWidget(row.label);
  layout->addWidget(row.field);
  layout->addWidget(row.unit);
  layout->addStretch(1);
  row.frame->hide();
  return row;
}

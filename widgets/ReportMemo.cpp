// The shared report memo.
#include "widgets/ReportMemo.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>

#include "widgets/Zoom.h"

QPlainTextEdit* MakeReportMemo(const QString& name, const QFont& font, QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setFont(font);
  memo->setReadOnly(true);
  LetCaretWalk(memo);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  memo->setTabChangesFocus(true);
  // FollowZoom takes the font the memo has at this moment as its normal size, so setFont has to
  // come first; a font set afterwards would be replaced at the next level change.
  FollowZoom(memo);
  return memo;
}

void ShowLines(QPlainTextEdit* memo, const LineList& lines) {
  QStringList text;
  text.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) text.append(QString::fromStdString(line));
  // The newline goes only between lines: three lines give two newlines and no blank fourth line,
  // and an empty list clears the memo.
  memo->setPlainText(text.join(QChar('\n')));
}

// Adds to the flags already set, so a repeated call changes nothing.
void LetCaretWalk(QPlainTextEdit* memo) {
  memo->setTextInteractionFlags(memo->textInteractionFlags() | Qt::TextSelectableByKeyboard |
                                Qt::TextSelectableByMouse);
}

void LetCaretWalk(QTextEdit* view) {
  view->setTextInteractionFlags(view->textInteractionFlags() | Qt::TextSelectableByKeyboard |
                                Qt::TextSelectableByMouse);
}

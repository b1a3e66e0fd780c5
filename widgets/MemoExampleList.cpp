// The examples list of a memo.
#include "widgets/MemoExampleList.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

int MemoExampleList::MemoCount() const {
  const QTextDocument* document = memo->document();
  const int blocks = document->blockCount();
  // The enumerations ask for every throw they might list, so this stays cheap: no text is copied.
  return document->lastBlock().length() > 1 ? blocks : blocks - 1;
}

int MemoExampleList::Count() const { return MemoCount() + static_cast<int>(added.size()); }

void MemoExampleList::Add(std::string_view line) {
  added.append(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
  if (showAsked) return;
  showAsked = true;
  QTimer::singleShot(0, memo, [this] { ShowAdded(); });
}

void MemoExampleList::ShowAdded() {
  showAsked = false;
  if (added.isEmpty()) return;
  QTextCursor cursor(memo->document());
  cursor.movePosition(QTextCursor::End);
  if (cursor.block().length() > 1) cursor.insertBlock();  // an empty last line takes the first throw
  cursor.insertText(added.join(QChar('\n')));
  added.clear();
}

void MemoExampleList::Clear() {
  added.clear();
  memo->clear();
}

std::string MemoExampleList::Line(int index) const {
  const int shown = MemoCount();
  if (index >= shown) return added.value(index - shown).toStdString();
  return memo->document()->findBlockByNumber(index).text().toStdString();
}

void MemoExampleList::ShowFirstLine() {
  ShowAdded();
  memo->moveCursor(QTextCursor::Start);
  memo->verticalScrollBar()->setValue(0);
  memo->horizontalScrollBar()->setValue(0);
}

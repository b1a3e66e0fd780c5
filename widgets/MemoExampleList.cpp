// The examples list of a memo.
#include "widgets/MemoExampleList.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

int MemoExampleList::Count() const {
  const QTextDocument* document = memo->document();
  const int blocks = document->blockCount();
  // The enumerations ask for every throw they might list, so this stays cheap: no text is copied.
  return document->lastBlock().length() > 1 ? blocks : blocks - 1;
}

void MemoExampleList::Add(std::string_view line) {
  const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  QTextCursor cursor(memo->document());
  cursor.movePosition(QTextCursor::End);
  if (cursor.block().length() > 1) cursor.insertBlock();  // an empty last line takes the throw
  cursor.insertText(text);
}

void MemoExampleList::Clear() { memo->clear(); }

std::string MemoExampleList::Line(int index) const {
  return memo->document()->findBlockByNumber(index).text().toStdString();
}

void MemoExampleList::ShowFirstLine() {
  memo->moveCursor(QTextCursor::Start);
  memo->verticalScrollBar()->setValue(0);
  memo->horizontalScrollBar()->setValue(0);
}

// An examples list shown in a memo: the engine writes its example throws through it.
#pragma once

#include <QStringList>

#include "engine/AppState.h"

class QPlainTextEdit;

// The throws an enumeration adds wait and go into the memo together, in one insertion at the next
// pass of the event loop (or when the first line is shown): a screen reader is told one change of
// the memo instead of a hundred, and keeps up with what comes after.
class MemoExampleList final : public ExampleList {
 public:
  explicit MemoExampleList(QPlainTextEdit* memo) : memo(memo) {}

  // The memo's lines and those waiting; an empty memo has none, and a line break at the end of it
  // starts no line.
  int Count() const override;
  void Add(std::string_view line) override;
  void Clear() override;
  std::string Line(int index) const override;
  void ShowFirstLine() override;

  // Puts the waiting lines into the memo.
  void ShowAdded();

 private:
  int MemoCount() const;

  QPlainTextEdit* memo;
  QStringList added;
  bool showAsked = false;
};

// An examples list shown in a memo: the engine writes its example throws through it.
#pragma once

#include "engine/AppState.h"

class QPlainTextEdit;

class MemoExampleList final : public ExampleList {
 public:
  explicit MemoExampleList(QPlainTextEdit* memo) : memo(memo) {}

  // The memo's lines; an empty memo has none, and a line break at the end starts no line.
  int Count() const override;
  void Add(std::string_view line) override;
  void Clear() override;
  std::string Line(int index) const override;
  void ShowFirstLine() override;

 private:
  QPlainTextEdit* memo;
};

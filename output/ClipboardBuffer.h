// The buffer in which clipboard text is assembled line by line before it is copied.
#pragma once

#include <string>
#include <string_view>

#include "engine/AppState.h"

class ClipboardBuffer {
 public:
  void Clear();
  void AppendLine(std::string_view line);
  void AppendLines(const LineList& lines);
  // The lines, each followed by a line break.
  std::string Text() const;
  // Replaces the system clipboard's content with Text() as plain text.
  void CopyToClipboard() const;

  const LineList& Lines() const { return lines; }

 private:
  LineList lines;  // kept until the next copy
};

// Puts the heading block and ResultLines on the clipboard.
void CopyReportToClipboard(const AppState& state, std::string_view heading, ClipboardBuffer& buffer);

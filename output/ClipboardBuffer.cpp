// Assembling clipboard text and copying it to the system clipboard.
#include "output/ClipboardBuffer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "reports/ReportLines.h"

// Gathers report lines in order and joins them into one string for the system clipboard; the lines
// outlive a copy, so a new report has to empty the buffer before it adds its heading block and
// ResultLines.
void ClipboardBuffer::Clear() { lines.clear(); }

void ClipboardBuffer::AppendLine(std::string_view line) { lines.emplace_back(line); }

void ClipboardBuffer::AppendLines(const LineList& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

std::string ClipboardBuffer::Text() const {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    // The last line gets a break too: "a" and "b" give four characters, and an empty buffer gives
    // an empty text.
    text += '\n';
  }
  return text;
}

void ClipboardBuffer::CopyToClipboard() const {
  QGuiApplication::clipboard()->setText(QString::fromStdString(Text()), QClipboard::Clipboard);
}

void CopyReportToClipboard(const AppState& state, std::string_view heading, ClipboardBuffer& buffer) {
  buffer.Clear();
  buffer.AppendLines(HeadingBlock(heading));
  buffer.AppendLines(state.ResultLines);
  buffer.CopyToClipboard();
}

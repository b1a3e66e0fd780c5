// ReportOutput: the print, heading and copy commands that every report window calls the same way.
#pragma once

#include <QFont>
#include <QPointer>
#include <memory>
#include <string_view>

#include "engine/AppState.h"
#include "output/ClipboardBuffer.h"
#include "reports/PrintReport.h"

class QPlainTextEdit;
class QPrinter;
class QWidget;
class TOverskrif;

// Clears ResultLines and appends every line of the memo, in order and unchanged.
void CopyMemoToResultLines(AppState& state, const QPlainTextEdit& memo);

// One object for the whole run, owned by the main window. It keeps the printer that the print
// dialog sets up, so the printer and the range mode chosen stay for the next print, and the
// buffer of the clipboard copies.
class ReportOutput {
 public:
  ReportOutput(AppState& state, QWidget* owner);
  ~ReportOutput();

  // The heading dialog registers itself here when it is created.
  void AttachHeadingDialog(TOverskrif* dialog);
  std::string_view Heading() const;

  // Shows the heading dialog modally over asker's window (by default the active window).
  void ShowHeadingDialog(QWidget* asker = nullptr);
  // Prints ResultLines (AltResultLines while PrintSource is set) under the heading, after the
  // print dialog; tells the user when the print job fails.
  PrintOutcome PrintReport();
  // Shows every page that printing would make of the same lines in the print preview, drawn by the
  // same routine; printing from the preview prints the pages chosen in its print dialog.
  void PreviewReport();
  // Puts the heading block and ResultLines on the clipboard.
  void CopyReportToClipboard();

  AppState& State() { return state; }
  ClipboardBuffer& Buffer() { return buffer; }
  QPrinter& Printer();
  const QFont& PrintFont() const { return printFont; }

 private:
  // The window in front, which the print dialogs and the preview belong to.
  QWidget* DialogParent() const;

  AppState& state;
  QWidget* owner;
  QPointer<TOverskrif> headingDialog;
  std::unique_ptr<QPrinter> printer;
  QFont printFont;
  ClipboardBuffer buffer;
};

// The read-only report memo that the report windows share: fixed pitch, no wrapping, both scroll
// bars, its text at the shared zoom level (widgets/Zoom.h), and a caret to walk it by keyboard.
#pragma once

#include <QFont>

#include "engine/AppState.h"

class QPlainTextEdit;
class QTextEdit;
class QWidget;

// A memo that is not a tab stop; F6 reaches it (widgets/KeyboardRoutes.h), and Tab leaves it.
QPlainTextEdit* MakeReportMemo(const QString& name, const QFont& font, QWidget* parent);

// Replaces the memo's text with lines, one memo line each, and shows the first line.
void ShowLines(QPlainTextEdit* memo, const LineList& lines);

// A read-only memo or text view takes a caret from the keyboard once it has the focus: the arrow
// keys, Home, End and the page keys move it, with Shift they select, and Ctrl+C copies the
// selection. A screen reader reads the line the caret comes to. Call after setReadOnly, which
// sets the interaction anew.
void LetCaretWalk(QPlainTextEdit* memo);
void LetCaretWalk(QTextEdit* view);

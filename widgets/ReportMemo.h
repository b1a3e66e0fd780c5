// The read-only report memo that the report windows share: fixed pitch, no wrapping, both scroll
// bars, its text at the shared zoom level (widgets/Zoom.h).
#pragma once

#include <QFont>

#include "engine/AppState.h"

class QPlainTextEdit;
class QWidget;

QPlainTextEdit* MakeReportMemo(const QString& name, const QFont& font, QWidget* parent);

// Replaces the memo's text with lines, one memo line each, and shows the first line.
void ShowLines(QPlainTextEdit* memo, const LineList& lines);

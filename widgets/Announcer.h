// Tells an answer to a screen reader and, for a few seconds, to the eye: its words stand in a strip
// at the foot of the window, a notification (widgets/Accessibility.h) that Orca speaks wherever the
// focus is. The strip shows once the window is the active one and the events of the pass that made
// the answer (the focus passed on, a dialog closed) have gone first, so the answer is what a screen
// reader speaks last.
#pragma once

#include <QStringList>

#include "engine/AppState.h"

class QWidget;

// Announces lines in where's window, one after the other, in the strip and in speech.
// What is announced before the strip shows is told with it; no lines announce nothing.
void Announce(QWidget* where, const QStringList& lines);
void Announce(QWidget* where, const LineList& lines);
void Announce(QWidget* where, const QString& text);

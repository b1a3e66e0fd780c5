// Line lists of the engine as Qt string lists and back, so tests compare them with QCOMPARE.
#pragma once

#include <QStringList>

#include "engine/AppState.h"

// Pieces of report lines that the tests spell out: the rule under a two-event report's criteria,
// and the gap between a waiting report's percentage and its range.
inline const QString Separator(43, QChar('_'));
inline const QString Blanks42(42, ' ');

inline QStringList Lines(const LineList& lines) {
  QStringList list;
  for (const std::string& line : lines) list << QString::fromStdString(line);
  return list;
}

inline LineList Std(const QStringList& lines) {
  LineList list;
  for (const QString& line : lines) list.push_back(line.toStdString());
  return list;
}

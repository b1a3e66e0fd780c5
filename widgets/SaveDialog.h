// The file dialog that asks where to save a file of one of a few kinds.
#pragma once

#include <QList>
#include <QString>

class QWidget;

// A kind of file the dialog offers: its filter, "PNG-billede (*.png)", and its ending, "png".
struct FileKind {
  QString filter;
  QString suffix;
};

// Asks for the name to save under, name proposed. A name typed without an ending gets the ending of
// the kind chosen before the dialog checks it, so the dialog asks before it replaces a file of
// the name that is saved. Returns the name, or the empty text when the user cancels; chosen is the
// kind offered first and then the kind chosen.
QString AskSaveFileName(QWidget* parent, const QString& title, const QString& name,
                        const QList<FileKind>& kinds, int& chosen);

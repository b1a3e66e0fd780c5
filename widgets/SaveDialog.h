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

// Asks for the name to save under, name proposed, in Qt's own file dialog on every desktop. The
// name is the one typed, quotes and all, in the folder typed; one whose ending is none of the
// kinds' gets the ending of the kind chosen before the dialog looks for a file of that name, so
// the dialog asks before it replaces exactly the file that is then written. A name longer than the
// file system takes gets a message and the dialog stays open. The dialog opens in the folder last
// saved in during this run, else in the documents folder, else in the home folder; nothing is kept
// between runs. Returns the name, or the empty text when the user cancels; chosen is the kind
// offered first and then the kind chosen.
QString AskSaveFileName(QWidget* parent, const QString& title, const QString& name,
                        const QList<FileKind>& kinds, int& chosen);

// Writing a file whole or not at all.
#include "widgets/SaveFile.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

bool WriteFileWhole(const QString& fileName, const QByteArray& bytes) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // The last buffered bytes are written by flush(): commit() does so too, but Qt 6.4 then replaces
  // the old file even when that write failed (QTBUG-75077). So they are written and checked first,
  // and the file's size on the disk must be the size written.
  if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
    file.cancelWriting();  // the file beside the old one goes, the old one stays
    return false;
  }
  return file.commit();
}

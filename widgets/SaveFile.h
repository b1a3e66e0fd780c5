// Writing a file whole or not at all, the one way the program writes the files a user saves.
#pragma once

class QByteArray;
class QString;

// Writes bytes to fileName through a file beside it that takes the name only once every byte is on
// the disk: a file that was there stays as it was until then, and a write that fails in any way
// (a full disk, a folder that is not there or cannot be written, a name the file system does not
// take) leaves no file, whole or in part, and returns false.
bool WriteFileWhole(const QString& fileName, const QByteArray& bytes);

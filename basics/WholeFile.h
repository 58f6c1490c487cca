#pragma once

#include <QByteArray>
#include <QString>

namespace aux {

// The file's bytes; throws std::runtime_error naming the file when it
// cannot be opened.
QByteArray readWholeFile(const QString& path);
// The bytes of the file open at the descriptor, from its start, whatever its
// name names meanwhile; throws std::runtime_error naming the file when a read
// fails.
QByteArray readWholeFile(int descriptor, const QString& name);

// Replaces the file's content all at once: the old content stays when the
// write fails. Throws std::logic_error, "Can't open the file: <path>: <the
// system's reason>" when no file can be made there and "Can't write the data:
// <path>: <the system's reason>" when writing fails; never creates the folder.
void writeWholeFile(const QString& path, const QByteArray& data);

} // namespace aux

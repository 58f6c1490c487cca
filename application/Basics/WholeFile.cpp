/*
 * Reads or writes a file's whole content in one call and reports failure to open or write by
 * throwing.
 */
#include "application/Basics/WholeFile.h"

#include "application/Basics/SafeFileWriter.h"

#include <QFile>

#include <stdexcept>

namespace aux {

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Can't open the file: %1").arg(path).toStdString());
    return file.readAll();
}

void writeWholeFile(const QString& path, const QByteArray& data)
{
    SafeFileWriter file(path);
    if (!file.open())
        throw std::logic_error(
            QStringLiteral("Can't open the file: %1: %2").arg(path, file.errorString()).toStdString());
    // A short write skips commit, leaving the old file; commit can also fail after the rename,
    // with the new content already in place.
    if (file.write(data) != data.size() || !file.commit())
        throw std::logic_error(
            QStringLiteral("Can't write the data: %1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace aux

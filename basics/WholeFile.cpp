/*
 * Reads whole files, by path or from an open descriptor, and replaces them through SafeFileWriter,
 * turning a failed open, descriptor read or write into an exception that names the file.
 */
#include "basics/WholeFile.h"

#include "basics/SafeFileWriter.h"

#include <QFile>

#include <cerrno>
#include <stdexcept>

#include <unistd.h>

namespace aux {

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Can't open the file: %1").arg(path).toStdString());
    return file.readAll();
}

QByteArray readWholeFile(int descriptor, const QString& name)
{
    QByteArray bytes;
    char block[65536];
    for (;;) {
        // pread leaves the descriptor's own offset alone, so the bytes gathered so far give the
        // position: after one full block the next read starts at 65536.
        const ssize_t read = ::pread(descriptor, block, sizeof(block), off_t(bytes.size()));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            throw std::runtime_error(
                QStringLiteral("Can't read the file: %1: %2").arg(name, qt_error_string(errno)).toStdString());
        if (read == 0)
            return bytes;
        bytes.append(block, int(read));
    }
}

void writeWholeFile(const QString& path, const QByteArray& data)
{
    SafeFileWriter file(path);
    if (!file.open())
        throw std::logic_error(
            QStringLiteral("Can't open the file: %1: %2").arg(path, file.errorString()).toStdString());
    // A short write counts as a failure too, and commit() is then not reached, so partial data is
    // not put in place.
    if (file.write(data) != data.size() || !file.commit())
        throw std::logic_error(
            QStringLiteral("Can't write the data: %1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace aux

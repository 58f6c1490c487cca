#include "application/Basics/WholeFile.h"

#include <QFile>
#include <QSaveFile>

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
    // Written beside the target and renamed over it only when complete, so a
    // full disk or a crash never leaves a truncated preset behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::logic_error(QStringLiteral("Can't open the file: %1").arg(path).toStdString());
    if (file.write(data) != data.size() || !file.commit())
        throw std::logic_error(QStringLiteral("Can't write the data: %1").arg(path).toStdString());
}

} // namespace aux

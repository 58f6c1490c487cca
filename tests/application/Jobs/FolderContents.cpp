/*
 * Reads files and lists folders for tests; a file that can't be opened gives the same empty result
 * as an empty one.
 */
#include "tests/application/Jobs/FolderContents.h"

#include <QDir>
#include <QFile>

namespace folvane::test {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString fileText(const QString& path)
{
    return QString::fromUtf8(fileBytes(path));
}

QStringList everythingIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace folvane::test

/*
 * Builds output names from a template or from a path and a number.
 */
#include "application/Jobs/TargetNames.h"

#include "basics/NumberedName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString templatedFileName(const QString& nameTemplate, const QString& source)
{
    // The suffix is added first, and replaced text is not searched again: "{name}_Imposed" with
    // "a.b.pdf" gives "a.b_Imposed.pdf".
    QString name = nameTemplate + QLatin1String(".pdf");
    return name.replace(namePlaceholder, QFileInfo(source).completeBaseName(), Qt::CaseInsensitive);
}

QString numberedPath(const QString& path, int n)
{
    const QFileInfo file(path);
    return QDir::toNativeSeparators(
        QDir(file.absolutePath())
            .filePath(QFile::decodeName(aux::numberedName(QFile::encodeName(file.fileName()), n))));
}

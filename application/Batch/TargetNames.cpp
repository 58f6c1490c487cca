/*
 * Derives output file names from a source's name or a taken path, as text only.
 */
#include "application/Batch/TargetNames.h"

#include <QDir>
#include <QFileInfo>

QString templatedFileName(const QString& nameTemplate, const QString& source)
{
    QString name = nameTemplate + QLatin1String(".pdf");
    return name.replace(namePlaceholder, QFileInfo(source).completeBaseName(), Qt::CaseInsensitive);
}

QString numberedPath(const QString& path, int n)
{
    const QFileInfo file(path);
    // One arg call fills all four places, so a "%1" within a file name stays as it is.
    return QDir::toNativeSeparators(
        QStringLiteral("%1/%2 %3.%4")
            .arg(file.absolutePath(), file.completeBaseName(), QString::number(n), file.suffix()));
}

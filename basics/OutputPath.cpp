/*
 * Builds the path of an output file from its source's path, putting a prefix and a suffix around
 * the base name.
 */
#include "basics/OutputPath.h"

#include "basics/FileNames.h"
#include "basics/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace aux {

QString composeOutputPath(const QString& sourcePath, const QString& prefix, const QString& suffix)
{
    const QFileInfo source(sourcePath);
    // With "x-" and "-y", "/docs/a.b.pdf" becomes "/docs/x-a.b-y.pdf", and the relative "in/a.pdf"
    // becomes "x-a-y.pdf".
    QString name = prefix + source.completeBaseName() + suffix;
    if (!source.suffix().isEmpty())
        name += QLatin1Char('.') + source.suffix();
    if (source.isRelative())
        return name;
    return QDir::toNativeSeparators(source.absolutePath() + QLatin1Char('/') + name);
}

QString makeOutputPath(const QString& sourcePath)
{
    Settings& settings = Settings::instance();
    const QString replacement = QStringLiteral("_");
    return composeOutputPath(sourcePath, safeFileName(settings.outputFilePrefix(), replacement),
                             safeFileName(settings.outputFileSuffix(), replacement));
}

} // namespace aux

#include "application/Shell/PresetLookup.h"

#include "application/Basics/WholeFile.h"
#include "application/Shell/ParametersParser.h"
#include "application/Shell/PresetsManager.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

// The content of the folder's "_last_project" file, or that file's own name
// when it is missing or empty.
QString lastProject(const QDir& folder)
{
    const QString nameFile = folder.filePath(QLatin1String(PresetsManager::lastProjectName));
    const QString name = isFile(nameFile) ? QString::fromUtf8(aux::readWholeFile(nameFile)) : QString();
    return name.isEmpty() ? QLatin1String(PresetsManager::lastProjectName) : name;
}

} // namespace

PresetLookup findPreset(const ParametersParser& parser)
{
    QString name = parser.arg(QStringLiteral("preset"), QString());
    if (name.isEmpty())
        name = parser.arg(QStringLiteral("project"), QString());
    QString path = name;
    if (!isFile(path)) {
        // The default folder, whatever folder the setting "PresetsFolderPath" names.
        const QDir folder(QDir::toNativeSeparators(PresetsManager::defaultFolder()));
        path = folder.absoluteFilePath((name.isEmpty() ? lastProject(folder) : name) + PresetsManager::presetSuffix);
    }
    return {isFile(path), path, name};
}

#include "application/Shell/PresetLookup.h"

#include "application/Shell/ParametersParser.h"
#include "application/Shell/PresetsManager.h"
#include "basics/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {

bool isFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

// A file, a FIFO, a folder or a link, even one that leads nowhere.
bool somethingAt(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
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
    // A preset's name holds no folder: a name that does is the path of a file.
    if (!somethingAt(path) && !name.contains(QLatin1Char('/'))) {
        // The default folder, whatever folder the setting "PresetsFolderPath" names.
        const QDir folder(QDir::toNativeSeparators(PresetsManager::defaultFolder()));
        path = folder.absoluteFilePath((name.isEmpty() ? lastProject(folder) : name) + PresetsManager::presetSuffix);
    }
    return {path, name};
}

bool isFolvanePreset(const QByteArray& content)
{
    // Every format, the oldest included, is XML under one "document" element.
    QXmlStreamReader xml(content);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name() == QLatin1String("document");
    }
    return false;
}

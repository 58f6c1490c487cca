/*
 * Builds the paths of the mark folders: the user's own under the application data, and the
 * built-in ones inside the Qt resources. Both take their last part from resourceDirectoryName, so
 * a name changed there moves both. Later only the ":/" prefix tells the two apart.
 */
#include "PDF/Objects/ResourceFolders.h"

#include "basics/StandardFolders.h"

#include <QDir>

#include <mutex>
#include <stdexcept>

// Resources of a static library are registered by name before first use.
static void registerMarkResources()
{
    // Q_INIT_RESOURCE must stand outside any namespace, hence this global helper.
    Q_INIT_RESOURCE(marks);
}

namespace pdf {

QString resourceDirectoryName(eResourceType type)
{
    switch (type) {
    case eResourceType::StarTarget:
        return QStringLiteral("Star Targets");
    case eResourceType::BullEye:
        return QStringLiteral("Bull Eyes");
    case eResourceType::ColorBar:
        return QStringLiteral("Color Bars");
    case eResourceType::CustomMark:
        return QStringLiteral("Custom Marks");
    }
    throw std::runtime_error("Unknow resource type passed to pdf::resourceDirectoryName().");
}

QString resourcesRootDirectory()
{
    return QDir::toNativeSeparators(QStringLiteral("%1/%2").arg(appDataLocation(), QStringLiteral("images")));
}

QString resourceDirectory(eResourceType type)
{
    return QDir::toNativeSeparators(QStringLiteral("%1/%2").arg(resourcesRootDirectory(), resourceDirectoryName(type)));
}

MarkFolders userMarkFolders()
{
    MarkFolders folders;
    for (const eResourceType type : markKinds)
        folders[type] = resourceDirectory(type);
    return folders;
}

QString builtInMarkFolder(eResourceType type)
{
    // Keeps the forward slash on each platform, since isBuiltIn looks for it: BullEye gives
    // ":/Bull Eyes".
    return QStringLiteral(":/") + resourceDirectoryName(type);
}

bool isBuiltIn(const QString& path)
{
    return path.startsWith(QLatin1String(":/"));
}

void registerBuiltInMarks()
{
    static std::once_flag registered;
    std::call_once(registered, registerMarkResources);
}

} // namespace pdf

/*
 * Asks Qt for the standard folders and returns their paths without creating anything.
 */
#include "toolbox/platform/folders.h"

#include "toolbox/platform/product.h"

#include <QDir>
#include <QStandardPaths>

namespace toolbox::platform {

QString applicationSupportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString applicationDataFolder()
{
    const QString base = applicationSupportFolder();
    // Without this an empty base would give a path at the root, /Quillmoor/Folvane.
    if (base.isEmpty())
        return QString();
    // The several-argument arg fills the places in one pass, so a %2 in the base stays as it is.
    return QStringLiteral("%1/%2/%3").arg(base, QLatin1String(organisationName), QLatin1String(applicationName));
}

QString temporaryFolder()
{
    return QDir::tempPath();
}

QString picturesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

} // namespace toolbox::platform

#include "toolbox/platform/folders.h"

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
    return base.isEmpty() ? QString() : base + QStringLiteral("/Quillmoor/Folvane");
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

#include "toolbox/platform/folders.h"

#include <QDir>
#include <QStandardPaths>

namespace toolbox::platform {

QString applicationSupportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString temporaryFolder()
{
    return QDir::tempPath();
}

QString picturesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

} // namespace toolbox::platform

/*
 * Finds the plug-in bundle, judges link paths and makes or removes a single link. linkPlugin and
 * unlinkPlugin take the entry's path without asking isPluginLinkPath, so the caller has to ask
 * first.
 */
#include "application/Installer/PluginLink.h"

#include "application/Installer/InstallationPlan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString linkPath(const QVariantMap& entry)
{
    return entry.value(QLatin1String(plan_keys::symlink)).toString();
}

} // namespace

QString pluginBundlePath()
{
    const QString bundle = QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/Folvane.acroplugin");
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(bundle).absolutePath()));
}

bool existsOrIsLink(const QString& path)
{
    const QFileInfo info(path);
    // exists follows a link and is false when the target is missing, hence the second test.
    return info.exists() || info.isSymLink();
}

bool isPluginLinkPath(const QString& path)
{
    return QDir::isAbsolutePath(path) && path.endsWith(QStringLiteral("/Plug-Ins/") + QLatin1String(pluginLinkName));
}

bool linkPlugin(const QVariantMap& entry, const QString& target)
{
    const QString path = linkPath(entry);
    return !path.isEmpty() && QFile::link(target, path);
}

bool unlinkPlugin(const QVariantMap& entry)
{
    const QString path = linkPath(entry);
    // Removing a link by its name leaves the target alone.
    return QFileInfo(path).isSymLink() && QFile::remove(path);
}

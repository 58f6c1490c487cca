#pragma once

#include <QString>
#include <QVariantMap>

// The link's name in an Acrobat plug-in folder.
inline constexpr char pluginLinkName[] = "Folvane 3.acroplugin";

// The plug-in bundle inside this program's own bundle: every link points there.
QString pluginBundlePath();

// Something is at the path, a symbolic link that points nowhere included.
bool existsOrIsLink(const QString& path);

// Whether the path names a plug-in link in an Acrobat plug-in folder: the only
// paths the installer makes or removes anything at.
bool isPluginLinkPath(const QString& path);

// Makes a symbolic link at the entry's "symlink" that points at target. Makes
// no folder and replaces nothing.
bool linkPlugin(const QVariantMap& entry, const QString& target);

// Removes the symbolic link at the entry's "symlink", never its target; a file
// or folder there stays.
bool unlinkPlugin(const QVariantMap& entry);

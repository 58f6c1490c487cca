#pragma once

#include "application/Installer/AcrobatInstallation.h"

#include <QIODevice>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// Keys of one plan entry.
namespace plan_keys {

inline constexpr char symlink[] = "symlink";
inline constexpr char enabled[] = "enabled";
inline constexpr char acrobatVersion[] = "acrobat-version";
inline constexpr char acrobatPath[] = "acrobat-path";
inline constexpr char acrobatPlugins[] = "acrobat-plugins";
inline constexpr char platform[] = "platform";

} // namespace plan_keys

// The entry that makes (installed) or removes the installation's link.
QVariantMap planEntry(const AcrobatInstallation& installation);

// The plan file: a data stream of the list of entries and nothing else.
void writeInstallationPlan(QIODevice& file, const QVariantList& plan);
// None when the file holds anything but such a list of entries of strings and
// booleans.
std::optional<QVariantList> readInstallationPlan(QIODevice& file);

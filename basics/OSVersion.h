#pragma once

#include <QString>

namespace osver {

// "OS X" on macOS; elsewhere the system's own name, e.g. "debian".
QString GetOSName();
// On macOS "major.minor[.patch] (Intel)" from the system version file;
// elsewhere the system's release and processor, e.g. "12 (x86_64)".
QString GetOSVersion();
// The macOS form, read from the given property list; "0.0 (Intel)" where it
// names no version.
QString versionFromPropertyList(const QString& path);

} // namespace osver

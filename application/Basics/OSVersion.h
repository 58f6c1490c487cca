#pragma once

#include <QString>

namespace osver {

QString GetOSName();
// "major.minor[.patch] (Intel)" from the system version file; "0.0 (Intel)"
// where there is none, as on Linux.
QString GetOSVersion();
// The same, read from the given property list.
QString versionFromPropertyList(const QString& path);

} // namespace osver

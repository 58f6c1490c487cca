#pragma once

#include <QObject>

// Enumerations of the preflight, visible to QML. Their values travel as plain
// int between threads and to the interface.
namespace pdf::preflight {
Q_NAMESPACE

// Severity of a check result, ordered: the dashboard shows the largest.
enum eStatus : int { OK = 0, Checking = 1, Warning = 2, Error = 3 };
Q_ENUM_NS(eStatus)

} // namespace pdf::preflight

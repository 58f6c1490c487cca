#pragma once

#include <QString>

namespace VersionChecker {

// True when candidate is a higher dotted version than current; the first three
// numbers count, missing ones as 0. Throws std::runtime_error for a part that is no number.
bool needUpdate(const QString& current, const QString& candidate);

} // namespace VersionChecker

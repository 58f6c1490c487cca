/*
 * Compares dotted versions as three numbers, the first difference deciding, so "1.10" ranks above
 * "1.9" although it sorts lower as text.
 */
#include "application/Updates/VersionChecker.h"

#include <QStringList>

#include <array>
#include <stdexcept>

namespace VersionChecker {

namespace {

std::array<int, 3> parse_version(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    std::array<int, 3> numbers{0, 0, 0};
    for (int i = 0; i < std::min<int>(parts.size(), numbers.size()); ++i) {
        bool ok = false;
        numbers[i] = parts[i].toInt(&ok, 10);
        if (!ok)
            throw std::runtime_error("VersionChecker::parse_version(): can't parse version into number");
    }
    return numbers;
}

} // namespace

bool needUpdate(const QString& current, const QString& candidate)
{
    return parse_version(current) < parse_version(candidate);
}

} // namespace VersionChecker

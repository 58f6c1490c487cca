/*
 * Reads a loosely typed QVariant as a flag, a text or a number of seconds by branching on its
 * stored type. Each reading tests the types it knows in turn, and a type without a branch falls to
 * false, the empty text or 0.
 */
#include "application/HotFolders/LenientValues.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// A bool does not count as a number, so lenientSeconds reads true as 0, not 1.
bool isNumber(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return true;
    default:
        return false;
    }
}

int roundedToInt(double number)
{
    const double rounded = std::round(number);
    // The limits are tested before the cast because converting a double outside the range of int
    // is undefined; 3e9 becomes 2147483647.
    if (rounded >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (rounded <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

} // namespace

bool lenientFlag(const QVariant& value)
{
    if (value.userType() == QMetaType::Bool)
        return value.toBool();
    if (isNumber(value))
        return value.toDouble() != 0;
    if (value.userType() == QMetaType::QString) {
        const QString text = value.toString();
        // The text is not trimmed or parsed, so "0.0" and "no" are true.
        return !(text.isEmpty() || text == QLatin1String("0") ||
                 text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
    }
    return false;
}

QString lenientText(const QVariant& value)
{
    if (value.userType() == QMetaType::QString)
        return value.toString();
    if (value.userType() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (isNumber(value))
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return QString();
}

int lenientSeconds(const QVariant& value)
{
    int seconds = 0;
    if (isNumber(value)) {
        seconds = roundedToInt(value.toDouble());
    } else if (value.userType() == QMetaType::QString) {
        bool ok = false;
        // The whole text must be an integer that fits: "2.5" and "3000000000" give 0, while the
        // numbers 2.5 and 3e9 give 3 and 2147483647.
        seconds = value.toString().toInt(&ok, 10);
        if (!ok)
            seconds = 0;
    }
    return seconds < 1 ? 0 : seconds;
}

#include "application/Batch/ImpositionErrors.h"

#include <QStringList>

namespace {

const QString marker = QStringLiteral(" ERROR: ");

// Log file lines begin with the time stamp "hh:mm:ss"; such a line ends the
// entry before it.
bool beginsWithTimeStamp(const QString& line)
{
    return line.size() >= 9 && line.at(2) == QLatin1Char(':') && line.at(5) == QLatin1Char(':');
}

// Errors the child reports without failing because of them.
bool isHarmless(const QString& line)
{
    return line.contains(QLatin1String("Error dispatcher")) || line.contains(QLatin1String("non-fatal event"));
}

} // namespace

QString impositionErrors(const QString& output)
{
    QString errors;
    bool inEntry = false;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (inEntry) {
            if (!beginsWithTimeStamp(line)) {
                errors += line + QLatin1Char('\n');
                continue;
            }
            inEntry = false;
        }
        const int markerStart = line.indexOf(marker);
        if (markerStart < 0 || isHarmless(line))
            continue;
        errors += QLatin1String(" -") + line.midRef(markerStart) + QLatin1Char('\n');
        inEntry = true;
    }
    errors = errors.trimmed();
    return errors.isEmpty() ? output : errors;
}

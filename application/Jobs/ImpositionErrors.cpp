#include "application/Jobs/ImpositionErrors.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

// Inside a log file line, after its time stamp.
const QString marker = QStringLiteral(" ERROR: ");
// At the start of a console line, which has no time stamp.
const QString consoleTag = QStringLiteral("ERROR:");

// Log file lines begin with the time stamp "hh:mm:ss"; such a line ends the
// entry before it.
bool beginsWithTimeStamp(const QString& line)
{
    return line.size() >= 9 && line.at(2) == QLatin1Char(':') && line.at(5) == QLatin1Char(':');
}

// The console tags every entry but information; an empty line follows a
// message that ends with a line feed of its own.
bool beginsConsoleEntry(const QString& line)
{
    static const QStringList tags{QStringLiteral("ERROR:"), QStringLiteral("WARNING:"), QStringLiteral("DEBUG:")};
    return line.isEmpty() || beginsWithTimeStamp(line) ||
           std::any_of(tags.begin(), tags.end(), [&line](const QString& tag) { return line.startsWith(tag); });
}

// Errors the child reports without failing because of them.
bool isHarmless(const QString& line)
{
    return line.contains(QLatin1String("Error dispatcher")) || line.contains(QLatin1String("non-fatal event"));
}

enum class Entry { None, LogFile, Console };

// Where the error of the line begins, and what kind of entry it opens.
std::pair<int, Entry> errorStart(const QString& line)
{
    if (line.startsWith(consoleTag))
        return {0, Entry::Console};
    const int markerStart = line.indexOf(marker);
    return {markerStart, markerStart < 0 ? Entry::None : Entry::LogFile};
}

bool endsEntry(Entry entry, const QString& line)
{
    return entry == Entry::Console ? beginsConsoleEntry(line) : beginsWithTimeStamp(line);
}

} // namespace

QString impositionErrors(const QString& output)
{
    QString errors;
    Entry entry = Entry::None;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (entry != Entry::None) {
            if (!endsEntry(entry, line)) {
                errors += line + QLatin1Char('\n');
                continue;
            }
            entry = Entry::None;
        }
        const auto [start, opened] = errorStart(line);
        if (opened == Entry::None || isHarmless(line))
            continue;
        // A console line gets the blank that the marker brings in a log line.
        errors += QLatin1String(opened == Entry::Console ? " - " : " -") + line.midRef(start) + QLatin1Char('\n');
        entry = opened;
    }
    errors = errors.trimmed();
    return errors.isEmpty() ? output : errors;
}

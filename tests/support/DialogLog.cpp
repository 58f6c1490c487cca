/*
 * Turns a file of one JSON object a line into a list; a line that does not parse still adds an
 * empty object.
 */
#include "tests/support/DialogLog.h"

#include <QFile>
#include <QJsonDocument>

namespace folvane::test {

QList<QJsonObject> dialogLogLines(const QString& path)
{
    QFile log(path);
    QList<QJsonObject> lines;
    if (!log.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& line : log.readAll().split('\n')) {
        // The newline after the last record leaves an empty piece behind it, which is no record.
        if (!line.isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    }
    return lines;
}

} // namespace folvane::test

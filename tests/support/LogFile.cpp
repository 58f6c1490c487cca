/*
 * Reads back what the process-wide log has written, giving it a file first when it has none.
 */
#include "tests/support/LogFile.h"

#include "toolbox/logger/log.h"

#include <QDir>
#include <QFile>

namespace folvane::test {

QString logText()
{
    toolbox::logger::log& log = toolbox::logger::log::instance();
    if (log.path().empty())
        log.initialize(QDir::temp().filePath(QStringLiteral("test.log")).toStdString());
    // Asks the log for its path, since other code may have chosen the file.
    QFile file(QString::fromStdString(log.path().string()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace folvane::test

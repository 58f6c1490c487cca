/*
 * Reads the process log back as entries of level and text. The constructor counts the entries
 * already there, and later reads skip that many, so the log file must only grow while an object is
 * in use.
 */
#include "tests/application/Presets/LogLines.h"

#include "toolbox/logger/log.h"

#include <QDir>
#include <QFile>

namespace presets_test {

namespace {

// "12:34:56 " and a level tag 13 characters wide come before the text.
constexpr int stampWidth = 9;
constexpr int tagWidth = 13;

} // namespace

LogLines::LogLines()
{
    toolbox::logger::log& log = toolbox::logger::log::instance();
    // The log is shared by the process, so it is given a file only when it has none yet.
    if (log.path().empty())
        log.initialize(QDir::temp().filePath(QStringLiteral("test.log")).toStdString());
    m_start = all().size();
}

QStringList LogLines::entries() const
{
    return all().mid(m_start);
}

QStringList LogLines::all()
{
    QFile file(QString::fromStdString(toolbox::logger::log::instance().path().string()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList entries;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString tag = line.mid(stampWidth, tagWidth).trimmed();
        // The text starts at column 22, after 9 and 13 characters; the padded tag "ERROR:       "
        // is trimmed to "ERROR:" and gets a single blank back.
        entries.append(tag + QLatin1Char(' ') + line.mid(stampWidth + tagWidth));
    }
    return entries;
}

} // namespace presets_test

#pragma once

#include <QStringList>

namespace presets_test {

// The process log, sent to a file of the test's own on first use, read back
// from the moment this object was made.
class LogLines
{
public:
    LogLines();

    // Every entry since, as its level and its text: "ERROR: Copying failed".
    QStringList entries() const;

private:
    static QStringList all();

    int m_start;
};

} // namespace presets_test

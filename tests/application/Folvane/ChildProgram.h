#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace program_test {

struct ProgramRun
{
    int exitCode = 0;
    QString output;
    QString errors;

    // Both streams, errors last.
    QString console() const { return output + errors; }
};

// The test's environment as a server's: no display and no choice of the
// platform or of the Qt Quick scene graph.
QProcessEnvironment environmentWithoutDisplay();

// A program run to its end as a child process without a display, in the
// test's own home unless the environment given says otherwise.
ProgramRun runWithoutDisplay(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment = environmentWithoutDisplay());
// The built program so, or in the environment given.
ProgramRun runChild(const QStringList& arguments, const QProcessEnvironment& environment = environmentWithoutDisplay());

// ":N" naming an X display at which nothing listens, neither at its local
// socket nor at its TCP port on localhost.
QString staleXDisplay();

// The program's data folder and its log in the test's home.
QString dataFolder();
QString defaultLog();

// Every log entry's first line without its time: "INFORMATION: Folvane 3.6.5, ...".
QStringList logEntries(const QString& path);

// The port the program's test server listens on, once the default log says so
// (a run given port 0 binds a free one and logs it); -1 when the log does not
// within a minute. Remove the log of an earlier run first.
int testServerPort();

} // namespace program_test

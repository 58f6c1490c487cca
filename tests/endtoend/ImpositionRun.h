#pragma once

#include "tests/application/Folvane/ChildProgram.h"
#include "tests/tools/acrohost/program/HostRun.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace endtoend_test {

// One "Impose..." run in the stand-in editor, after it ended, with the logs it
// wrote. The report's "shown: " lines name the files the shown documents were
// saved to, each in a folder of its run.
struct ImpositionRun
{
    acrohost::program_test::HostRun host;
    // Entries without their times, in the test's own data folder.
    QStringList pluginLog;
    QStringList applicationLog;
};

// The fixture of the tests of whole runs: a failed run leaves no application
// running.
class RunTest : public testing::Test
{
protected:
    ~RunTest() override;
};

// acrohost with the plug-in (see pluginInBundle), the PDF as the active
// document, and "Impose..." clicked, saving what the plug-in shows;
// `whileRunning` is called as soon as the host has started, then the host is
// waited for: the host's own time-out ends a run that hangs, with exit code 2,
// after `hostTimeoutSeconds`. The application's test
// server listens on a port of its own choosing (see testServerPort), and the
// application's update check stays off the network.
ImpositionRun runImposition(const QString& plugin, const QString& pdf, const std::function<void()>& whileRunning = {},
                            int hostTimeoutSeconds = 60);

// The texts of the alerts the application showed, from its scripted dialogs.
QStringList applicationAlerts();

// The port the application's test server listens on, read from its log.
using program_test::testServerPort;

// Has the running application quit through its test server, as a user ends
// the run by closing its window.
void quitApplication();

} // namespace endtoend_test

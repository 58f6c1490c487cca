#pragma once

#include <QString>

#include <string>
#include <vector>

namespace endtoend_test {

struct RunningApplication
{
    int pid = 0;
    // Without the program itself.
    std::vector<std::string> arguments;
};

// The processes of that program that run with this test's home.
std::vector<RunningApplication> runningProcesses(const QString& executable);

// Those of the built application.
std::vector<RunningApplication> runningApplications();

// Ends them, so that a failed test leaves nothing running.
void killRunningApplications();

} // namespace endtoend_test

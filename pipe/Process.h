#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace fvpipe {

// The program at the other end of the pipe, as far as the server needs to know it.
class ProcessHandle
{
public:
    // A program known to be running that the server neither watches nor
    // singles out: any peer of this user is served.
    ProcessHandle() = default;
    // A launched child: the only peer accepted, watched until it exits and then reaped.
    explicit ProcessHandle(pid_t child);
    // A child still running is reaped in the background once it exits, so a
    // long-lived host keeps no zombie.
    ~ProcessHandle();

    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;

    bool isTerminated();
    std::optional<pid_t> launchedPid() const { return m_child; }

private:
    std::optional<pid_t> m_child;
    bool m_reaped = false;
};

namespace Process {

// Starts the program directly (no shell) with `arguments` after its own path
// and returns at once; raises server_linking_failed when it cannot start.
std::unique_ptr<ProcessHandle> launch(const std::string& applicationPath, const std::vector<std::string>& arguments);

} // namespace Process

} // namespace fvpipe

#include "pipe/Process.h"

#include "pipe/Errors.h"

#include <cerrno>
#include <csignal>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fvpipe {

ProcessHandle::ProcessHandle(pid_t child)
    : m_child(child)
{
}

ProcessHandle::~ProcessHandle()
{
    if (!m_child || isTerminated())
        return;
    std::thread([child = *m_child] {
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) { }
    }).detach();
}

bool ProcessHandle::isTerminated()
{
    if (!m_child)
        return false;
    // Anything but "still running" counts as gone: an error here means the
    // child has already been reaped elsewhere (a host ignoring SIGCHLD).
    if (!m_reaped && ::waitpid(*m_child, nullptr, WNOHANG) != 0)
        m_reaped = true;
    return m_reaped;
}

namespace Process {

std::unique_ptr<ProcessHandle> launch(const std::string& applicationPath, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(applicationPath.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // The serving thread may block signals of its host; the application starts with none blocked.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    // Nothing the host holds open reaches the application.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int result = ::posix_spawn(&child, applicationPath.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (result != 0)
        throw server_linking_failed("posix_spawn failed to launch process");
    return std::make_unique<ProcessHandle>(child);
}

} // namespace Process

} // namespace fvpipe

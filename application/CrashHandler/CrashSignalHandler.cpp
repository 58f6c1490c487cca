#include "application/CrashHandler/CrashSignalHandler.h"

#include "application/CrashHandler/CrashDump.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <vector>

namespace {

constexpr int handledSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr char dumpOption[] = "--crashdump=";
constexpr char logOption[] = "--crashlog=";
constexpr char dumpSuffix[] = ".dmp";
// Room for "<seconds>-<process id>".
constexpr size_t idRoom = 48;

// Built at setup; the handler only writes the dump name into dumpArgument and
// the folder scratch copy, both sized here.
struct PreparedCrash
{
    std::vector<char> folder;
    // "--crashdump=<folder>/" followed by the room for the dump's name.
    std::vector<char> dumpArgument;
    size_t nameOffset = 0;
    std::vector<char> logArgument;
    std::vector<char> program;
    std::vector<char*> viewerArguments;
    std::vector<char> alternateStack;
};

PreparedCrash* prepared = nullptr;
std::atomic<bool> crashing{false};

std::vector<char> terminated(const std::string& text)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    return buffer;
}

// Creates the folder with its missing parents; failures show later, when the
// dump cannot be opened.
void createFolder(char* path)
{
    for (char* slash = std::strchr(path + 1, '/'); slash; slash = std::strchr(slash + 1, '/')) {
        *slash = '\0';
        ::mkdir(path, 0777);
        *slash = '/';
    }
    ::mkdir(path, 0777);
}

void writeDump(int signal, const siginfo_t* info)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    char* name = prepared->dumpArgument.data() + prepared->nameOffset;
    char* end = crash_dump::appendDecimal(name, static_cast<unsigned long long>(now.tv_sec));
    *end++ = '-';
    end = crash_dump::appendDecimal(end, static_cast<unsigned long long>(::getpid()));
    std::memcpy(end, dumpSuffix, sizeof dumpSuffix);

    createFolder(prepared->folder.data());
    const char* dumpPath = prepared->dumpArgument.data() + sizeof dumpOption - 1;
    const int fd = ::open(dumpPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    crash_dump::write(fd, signal, info, static_cast<long>(now.tv_sec));
    ::close(fd);
}

// Twice forked, so that the viewer outlives the crashed process and is no
// child of it; it keeps only the standard streams.
void startViewer()
{
    const pid_t child = ::_Fork();
    if (child != 0) {
        if (child > 0)
            ::waitpid(child, nullptr, 0);
        return;
    }
    ::setsid();
    if (::_Fork() == 0) {
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::close_range(3, ~0U, 0);
        ::execv(prepared->program.data(), prepared->viewerArguments.data());
    }
    ::_exit(0);
}

void onCrash(int signal, siginfo_t* info, void* /*context*/)
{
    // A second crashing thread waits for the first to end the process.
    if (crashing.exchange(true)) {
        for (;;)
            ::pause();
    }
    writeDump(signal, info);
    startViewer();

    struct sigaction defaultAction = {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    ::sigaction(signal, &defaultAction, nullptr);
    sigset_t crashed;
    sigemptyset(&crashed);
    sigaddset(&crashed, signal);
    ::sigprocmask(SIG_UNBLOCK, &crashed, nullptr);
    ::raise(signal);
}

} // namespace

void prepareHandler(const std::string& dumpFolder, const std::string& program, const std::string& logFile)
{
    prepared = new PreparedCrash;
    prepared->folder = terminated(dumpFolder);
    prepared->dumpArgument = terminated(dumpOption + dumpFolder + '/');
    prepared->nameOffset = prepared->dumpArgument.size() - 1;
    prepared->dumpArgument.resize(prepared->dumpArgument.size() + idRoom + sizeof dumpSuffix, '\0');
    prepared->program = terminated(program);
    prepared->viewerArguments = {prepared->program.data(), prepared->dumpArgument.data()};
    if (!logFile.empty()) {
        prepared->logArgument = terminated(logOption + logFile);
        prepared->viewerArguments.push_back(prepared->logArgument.data());
    }
    prepared->viewerArguments.push_back(nullptr);
    crash_dump::prepareBacktrace();

    prepared->alternateStack.resize(std::max<size_t>(SIGSTKSZ, 64 * 1024));
    stack_t stack = {};
    stack.ss_sp = prepared->alternateStack.data();
    stack.ss_size = prepared->alternateStack.size();
    ::sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_sigaction = onCrash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    // A crash inside the handler then ends the process at once.
    sigemptyset(&action.sa_mask);
    for (int signal : handledSignals)
        sigaddset(&action.sa_mask, signal);
    for (int signal : handledSignals)
        ::sigaction(signal, &action, nullptr);
}

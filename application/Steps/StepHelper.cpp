/*
 * Starts the helper process with one end of a socket pair, numbers the steps handed to it, and has
 * a detached thread read its messages and pass each to the step of that number. Steps and
 * connection refer to each other weakly; the reading thread holds the connection until the socket
 * ends. endSteps takes the steps out and shuts the socket down, the read loop then falls out, the
 * process is waited for, and the whenGone calls run last. Once endSteps has run, current starts
 * another helper.
 */
#include "application/Steps/StepHelper.h"

#include "application/Steps/Nudge.h"
#include "application/Steps/StepData.h"
#include "basics/ProgramPath.h"

#include "toolbox/logger/log.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Where the helper finds its end of the socket.
constexpr int helperSocket = 3;

[[noreturn]] void cannotStart(const char* what, int error)
{
    throw std::runtime_error(std::string("The program's steps helper cannot be started: ") + what + ": " +
                             std::strerror(error));
}

// Starts the helper with the socket at helperSocket and no other descriptor
// of the program's, in a process group of its own: an interrupt from the
// terminal ends the program, whose end the helper hears and ends its steps
// for, instead of killing the helper in the middle of them.
pid_t spawnHelper(int socket)
{
    // Moved above the number first: a descriptor duplicated onto itself stays close-on-exec.
    if (socket <= helperSocket) {
        // Gives the lowest free number from 4 up, so socket 3 moves to 4 or higher.
        const int moved = ::fcntl(socket, F_DUPFD_CLOEXEC, helperSocket + 1);
        const int error = errno;
        ::close(socket);
        if (moved < 0)
            cannotStart("fcntl", error);
        socket = moved;
    }
    const QByteArray program = QFile::encodeName(stepsHelperProgram());
    std::vector<QByteArray> arguments{program, "--" + stepsHelperOption.toLatin1()};
    const std::filesystem::path log = toolbox::logger::log::instance().path();
    if (!log.empty())
        arguments.push_back("--log-file=" + QByteArray(log.c_str()));
    // Points into the byte arrays of arguments, which must stay unchanged until posix_spawn has
    // returned.
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The child carries the actions out in the order they are added: the socket is copied to 3,
    // then everything from 4 up is closed, the copied-from descriptor with it. Turned round, the
    // socket would be closed before it was copied.
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawnattr_init(&attributes);
    ::posix_spawn_file_actions_adddup2(&actions, socket, helperSocket);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, helperSocket + 1);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    ::posix_spawnattr_setpgroup(&attributes, 0);
    pid_t helper = -1;
    // Returns its error instead of setting errno. The helper's end of the socket is closed here
    // whether or not the start worked: were it left open, read would not see the socket end when
    // the helper dies.
    const int error = ::posix_spawn(&helper, program.constData(), &actions, &attributes, argv.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(socket);
    if (error != 0)
        cannotStart(program.constData(), error);
    return helper;
}

} // namespace

StepConnection::StepConnection(pid_t helper, int socket)
    : m_helper(helper)
    , m_socket(socket)
    , m_wire(socket)
{
}

// Closed here and just shut down in endSteps: the reading thread holds the connection, so the
// number cannot be taken by another file while it reads.
StepConnection::~StepConnection()
{
    ::close(m_socket);
}

std::shared_ptr<StepConnection> StepConnection::current()
{
    static std::mutex lock;
    // Never destroyed: its reading thread may still run as the program ends.
    static auto* const connection = new std::shared_ptr<StepConnection>();
    const std::lock_guard<std::mutex> hold(lock);
    if (*connection) {
        // Let go before the assignment below, which may destroy the old connection and this mutex
        // with it.
        const std::lock_guard<std::mutex> holdSteps((*connection)->m_lock);
        if (!(*connection)->m_ended)
            return *connection;
    }
    *connection = start();
    return *connection;
}

std::shared_ptr<StepConnection> StepConnection::start()
{
    int sockets[2];
    if (!StepWire::makeSocketPair(sockets))
        cannotStart("socketpair", errno);
    pid_t helper = -1;
    try {
        helper = spawnHelper(sockets[1]);
    } catch (...) {
        ::close(sockets[0]);
        throw;
    }
    return attach(sockets[0], helper);
}

std::shared_ptr<StepConnection> StepConnection::attach(int socket, pid_t helper)
{
    std::shared_ptr<StepConnection> connection(new StepConnection(helper, socket));
    try {
        std::thread([connection] { connection->read(); }).detach();
    } catch (const std::system_error& failure) {
        // The helper hears the end of the socket, and ends.
        connection->endSteps(Step::End::HelperEnded);
        cannotStart("thread", failure.code().value());
    }
    return connection;
}

StepPtr StepConnection::hand(const QByteArray& kind, const QByteArray& request, Step::Handlers handlers, int descriptor)
{
    StepPtr step;
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        step = std::make_shared<Step>(weak_from_this(), ++m_lastStep, std::move(handlers));
        // In the map before the message goes out, as read drops answers to numbers it does not
        // find. Once m_ended is set the step stays out, since endSteps has emptied the map for
        // good.
        if (!m_ended)
            m_steps.emplace(step->id(), step);
    }
    StepMessage message;
    message.type = StepMessage::Hand;
    message.step = step->id();
    message.payload = stepBytes(StepHanded{kind, request});
    message.descriptor = descriptor;
    if (!send(message))
        step->endWithHelper(Step::End::HelperEnded);
    return step;
}

bool StepConnection::send(const StepMessage& message)
{
    return m_wire.write(message);
}

void StepConnection::read()
{
    while (std::optional<StepMessage> message = m_wire.read()) {
        if (message->descriptor >= 0)
            ::close(message->descriptor);
        StepPtr step;
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            const auto found = m_steps.find(message->step);
            if (found == m_steps.end())
                continue;
            step = found->second.lock();
            if (!step || message->type == StepMessage::Ended)
                m_steps.erase(found);
        }
        if (!step)
            continue;
        switch (message->type) {
        case StepMessage::Report:
            step->deliverReport(message->payload);
            break;
        case StepMessage::ChildStarts:
            step->childStarts();
            break;
        case StepMessage::ChildWaits:
            step->childWaits(message->kind != 0);
            break;
        case StepMessage::ChildEnded:
            step->childEnded();
            break;
        case StepMessage::Ended:
            step->endWith(message->kind == StepMessage::noResult ? std::nullopt
                                                                 : std::optional<QByteArray>(message->payload));
            break;
        default:
            break;
        }
    }
    // Before waitpid, which may take long when the file system holds the process: owners hear of
    // the end without waiting for that.
    endSteps(Step::End::HelperEnded);
    // With -1 waitpid would wait for any child of the program.
    if (m_helper > 0)
        ::waitpid(m_helper, nullptr, 0);
    std::vector<std::function<void()>> calls;
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        // Set in the same hold as the swap, so a call given to whenGone is either in the list or
        // sees m_gone and runs at once; none is lost.
        m_gone = true;
        calls.swap(m_whenGone);
    }
    for (const std::function<void()>& call : calls)
        call();
}

void StepConnection::endSteps(Step::End end)
{
    std::map<quint64, std::weak_ptr<Step>> steps;
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        // The first reason stands: after giveUp, the HelperEnded from read finds m_ended set and
        // changes nothing.
        if (m_ended)
            return;
        m_ended = true;
        steps.swap(m_steps);
    }
    // The helper's end is told by the end of its socket, which it closes
    // only as it ends; the end of this one tells the helper that the
    // program's steps have gone.
    ::shutdown(m_socket, SHUT_RDWR);
    for (auto& [id, weak] : steps) {
        if (const StepPtr step = weak.lock())
            step->endWithHelper(end);
    }
}

StepPtr StepConnection::probe()
{
    return hand(stepKindName<Nudge>(), stepBytes(Nudge::Request()), {}, -1);
}

void StepConnection::giveUp()
{
    toolbox::logger::warn() << "The program's steps helper does not answer: it is ended, and its steps with it";
    // kill with -1 would signal every process the program may signal.
    if (m_helper > 0)
        ::kill(m_helper, SIGKILL);
    // Done here instead of left to read, whose socket may stay open while the killed process is
    // held by the file system.
    endSteps(Step::End::HelperGivenUp);
}

void StepConnection::whenGone(std::function<void()> call)
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        if (!m_gone) {
            m_whenGone.push_back(std::move(call));
            return;
        }
    }
    call();
}

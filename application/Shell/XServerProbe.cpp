#include "application/Shell/XServerProbe.h"

#include "basics/FileDescriptor.h"

#include <QFileInfo>

#include <csignal>

#include <poll.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

// What the child said on its standard error and how it ended.
struct Answer
{
    QByteArray said;
    int status = 0;
    bool answered = true;
};

// Runs in the child: the connection Qt's platform makes, its error state as
// the exit code. Before the application object exists the program has no
// other thread, so the child may use the X library freely.
[[noreturn]] void connectAsQtWill(int reportTo)
{
    ::dup2(reportTo, STDERR_FILENO);
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    ::_exit(error);
}

// Reads what the child writes until it ends, or until the deadline, when it
// is killed.
Answer awaitChild(pid_t child, int said, Clock::time_point deadline)
{
    Answer answer;
    char buffer[512];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd readable{said, POLLIN, 0};
        const int ready = left.count() > 0 ? ::poll(&readable, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            answer.answered = false;
            ::kill(child, SIGKILL);
            break;
        }
        const ssize_t count = ::read(said, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        // A refusal's reason is at most 255 bytes; more is not the server's.
        if (answer.said.size() < 4096)
            answer.said.append(buffer, static_cast<int>(count));
    }
    while (::waitpid(child, &answer.status, 0) < 0 && errno == EINTR) { }
    return answer;
}

// The file the X library takes the cookies from, as XauFileName finds it.
QString cookieSource()
{
    QString file = qEnvironmentVariable("XAUTHORITY");
    if (file.isEmpty()) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty())
            return QStringLiteral("neither XAUTHORITY nor HOME names a file of cookies");
        file = home + QStringLiteral("/.Xauthority");
    }
    if (QFileInfo(file).isFile())
        return QStringLiteral("the cookies came from %1").arg(file);
    return QStringLiteral("there is no file of cookies at %1").arg(file);
}

QString refusal(int error, const QByteArray& said)
{
    switch (error) {
    case XCB_CONN_ERROR: {
        // An X11 forwarding that rejects the cookie hangs up without a word.
        const QString reason = QString::fromLocal8Bit(said).simplified();
        if (reason.isEmpty())
            return QStringLiteral("the connection to the X server broke off before the server answered; %1")
                .arg(cookieSource());
        return QStringLiteral("the X server refused the connection: %1; %2").arg(reason, cookieSource());
    }
    case XCB_CONN_CLOSED_PARSE_ERR:
        return QStringLiteral("DISPLAY names no X display");
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return QStringLiteral("the X server has no screen of the number DISPLAY names");
    case XCB_CONN_CLOSED_MEM_INSUFFICIENT:
        return QStringLiteral("there was not enough memory to connect");
    default:
        return QStringLiteral("the connection to the X server failed (libxcb error %1)").arg(error);
    }
}

} // namespace

std::optional<QString> xServerRefusal(std::chrono::milliseconds patience)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    aux::FileDescriptor said(ends[0]);
    aux::FileDescriptor reportTo(ends[1]);
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0)
        connectAsQtWill(reportTo.get());
    reportTo.reset();

    const Answer answer = awaitChild(child, said.get(), Clock::now() + patience);
    if (!answer.answered)
        return QStringLiteral("the X server took the connection but did not answer within %1 s")
            .arg(patience.count() / 1000.0);
    if (WIFSIGNALED(answer.status))
        return QStringLiteral("connecting to the X server ended with signal %1").arg(WTERMSIG(answer.status));
    const int error = WIFEXITED(answer.status) ? WEXITSTATUS(answer.status) : 0;
    if (error == 0)
        return std::nullopt;
    return refusal(error, answer.said);
}

/*
 * Tests whether a display server answers by connecting to it and closing the connection again. The
 * platform name picks the X or the Wayland check, which works out addresses from environment
 * variables and tries them through answersLocally or, for X, also answersOverTcp. An empty result
 * means that no reason for refusal was found; a text says why the display cannot be opened. For X,
 * unopenableDisplay adds a second stage, which asks xServerRefusal only after something was found
 * listening.
 */
#include "application/Shell/DisplayProbe.h"

#include "application/Shell/XServerProbe.h"
#include "basics/FileDescriptor.h"

#include <QRegularExpression>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <cstring>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace {

using Clock = std::chrono::steady_clock;

// An X server answers at once or not at all; a hung host must not hold the
// program's start for minutes.
constexpr std::chrono::milliseconds xPatience{5000};
constexpr int xTcpPortBase = 6000;

// Connects without blocking: a listener whose queue is full still listens.
bool answersLocally(const QByteArray& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a zero byte, which the zeroed address already holds, so the
    // name is copied in one byte later.
    const std::size_t offset = abstract ? 1 : 0;
    // The sum stays below the array size, so a file path keeps its closing zero byte: in an array
    // of 108 bytes a path may have 107 characters, an abstract name 106.
    if (path.isEmpty() || offset + path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, path.constData(), path.size());
    // The length tells where an abstract name ends, so it must be exact: "/tmp/.X11-unix/X0" has
    // 17 characters and counts 18 bytes with the leading zero.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const aux::FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket)
        return false;
    return ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), length) == 0 || errno == EAGAIN;
}

bool connectsWithin(const addrinfo& candidate, Clock::time_point deadline)
{
    const aux::FileDescriptor socket(
        ::socket(candidate.ai_family, candidate.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, candidate.ai_protocol));
    if (!socket)
        return false;
    if (::connect(socket.get(), candidate.ai_addr, candidate.ai_addrlen) == 0)
        return true;
    // EINPROGRESS means that the connection is still being made; other errors are final for this
    // address.
    if (errno != EINPROGRESS)
        return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd waited{socket.get(), POLLOUT, 0};
    // A negative timeout would make poll wait without limit, so a deadline already passed is
    // sorted out first.
    if (left.count() <= 0 || ::poll(&waited, 1, static_cast<int>(left.count())) != 1)
        return false;
    // poll also wakes for a refused connection; only a pending error of 0 means that it was made.
    int error = 0;
    socklen_t size = sizeof(error);
    return ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool answersOverTcp(const QString& host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.toLocal8Bit().constData(), QByteArray::number(port).constData(), &hints, &found) != 0)
        return false;
    // One deadline serves all addresses of the host: when the first takes 2 of the 5 seconds, the
    // next has 3 left.
    const Clock::time_point deadline = Clock::now() + xPatience;
    bool answered = false;
    for (const addrinfo* candidate = found; candidate && !answered; candidate = candidate->ai_next)
        answered = connectsWithin(*candidate, deadline);
    ::freeaddrinfo(found);
    return answered;
}

QString cannotBeOpened(const QString& display, const QString& why)
{
    return QStringLiteral("the %1 cannot be opened (%2)").arg(display, why);
}

QString xDisplay()
{
    // Trimming removes the blank left at the end when DISPLAY is empty.
    return QStringLiteral("X display %1").arg(qEnvironmentVariable("DISPLAY")).trimmed();
}

// DISPLAY as the X library reads it: "[protocol/][host]:number[.screen]", or
// the path of the server's socket.
std::optional<QString> unreachableXDisplay()
{
    const QString name = qEnvironmentVariable("DISPLAY");
    const QString display = xDisplay();
    if (name.isEmpty())
        return cannotBeOpened(display, QStringLiteral("DISPLAY is not set"));
    if (name.startsWith(QLatin1Char('/'))) {
        static const QRegularExpression screen(QStringLiteral("\\.\\d+$"));
        QString withoutScreen = name;
        withoutScreen.remove(screen);
        // A trailing ".0" may be a screen number or part of the file name, so "/tmp/x.0" is tried
        // as it stands and then as "/tmp/x".
        if (answersLocally(name.toLocal8Bit(), false) || answersLocally(withoutScreen.toLocal8Bit(), false))
            return std::nullopt;
        return cannotBeOpened(display, QStringLiteral("nothing listens at %1").arg(withoutScreen));
    }

    // The host runs up to the last colon before the number: "localhost:10.1" gives host
    // "localhost" and number 10, "::1:0" gives host "::1" and number 0. The screen is allowed but
    // not captured, as it does not change the address.
    static const QRegularExpression form(QStringLiteral("^(?:([^/]*)/)?(.*):(\\d+)(?:\\.\\d+)?$"));
    const QRegularExpressionMatch parts = form.match(name);
    if (!parts.hasMatch())
        return cannotBeOpened(display, QStringLiteral("DISPLAY names no X display"));
    const QString protocol = parts.captured(1);
    const QString host = parts.captured(2);
    // Display 10 is looked for at port 6010.
    const int tcpPort = xTcpPortBase + parts.captured(3).toInt();
    const bool local = protocol == QLatin1String("unix") || host.isEmpty() || host == QLatin1String("unix");
    if (!local) {
        if (answersOverTcp(host, tcpPort))
            return std::nullopt;
        return cannotBeOpened(display, QStringLiteral("nothing answers at %1:%2").arg(host).arg(tcpPort));
    }
    const QByteArray socketPath = "/tmp/.X11-unix/X" + parts.captured(3).toLatin1();
    // The server may listen on the abstract name, on the socket file or on both; one answer is
    // enough.
    if (answersLocally(socketPath, true) || answersLocally(socketPath, false))
        return std::nullopt;
    QString tried = QString::fromLatin1(socketPath);
    // ":N" without a protocol falls back to the local TCP port.
    if (protocol.isEmpty() && host.isEmpty()) {
        if (answersOverTcp(QStringLiteral("localhost"), tcpPort))
            return std::nullopt;
        tried += QStringLiteral(" or localhost:%1").arg(tcpPort);
    }
    return cannotBeOpened(display, QStringLiteral("nothing listens at %1").arg(tried));
}

// WAYLAND_DISPLAY as the Wayland library reads it: a socket name in
// XDG_RUNTIME_DIR ("wayland-0" when unset), or an absolute path.
std::optional<QString> unreachableWaylandDisplay()
{
    QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = QStringLiteral("wayland-0");
    const QString display = QStringLiteral("Wayland display %1").arg(name);
    QString path = name;
    // Only a relative name needs the runtime folder: "wayland-0" in "/run/user/1000" becomes
    // "/run/user/1000/wayland-0". An absolute path works with XDG_RUNTIME_DIR unset.
    if (!name.startsWith(QLatin1Char('/'))) {
        const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtimeFolder.isEmpty())
            return cannotBeOpened(display, QStringLiteral("XDG_RUNTIME_DIR is not set"));
        path = runtimeFolder + QLatin1Char('/') + name;
    }
    if (answersLocally(path.toLocal8Bit(), false))
        return std::nullopt;
    return cannotBeOpened(display, QStringLiteral("nothing listens at %1").arg(path));
}

} // namespace

std::optional<QString> unreachableDisplay(const QString& platform)
{
    if (platform == QLatin1String("xcb"))
        return unreachableXDisplay();
    if (platform.startsWith(QLatin1String("wayland")))
        return unreachableWaylandDisplay();
    return std::nullopt;
}

std::optional<QString> unopenableDisplay(const QString& platform)
{
    if (std::optional<QString> unreachable = unreachableDisplay(platform))
        return unreachable;
    if (platform != QLatin1String("xcb"))
        return std::nullopt;
    // The patience starts anew here, on top of the time the connection test took.
    if (const std::optional<QString> refused = xServerRefusal(xPatience))
        return cannotBeOpened(xDisplay(), *refused);
    return std::nullopt;
}

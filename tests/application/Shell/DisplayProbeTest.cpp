/*
 * Checks whether display problems are found and worded rightly: `unreachableDisplay` is asked
 * about a table of platforms and display names, `xServerRefusal` about servers that accept a
 * connection and then fail it. A test first reserves a display number through `freeDisplayNumber`,
 * sets the environment variables the answer depends on, and puts a listener where the case wants
 * one, or none at all. Only then does it ask and compare the text. The lock and the listeners
 * belong to locals of the test, so they have to stay in scope until the answer is back.
 */
#include "application/Shell/DisplayProbe.h"
#include "application/Shell/XServerProbe.h"
#include "tests/support/QStringPrinting.h"

#include "basics/FileDescriptor.h"

#include <QByteArray>
#include <QDir>
#include <QTcpServer>

#include <cstddef>
#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>

#include <gtest/gtest.h>

namespace {

// A stream socket listening at a path, or at a name in the abstract namespace.
aux::FileDescriptor listenAt(const QByteArray& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    // The path has to fit in `sun_path`, 108 bytes on Linux, with one byte less for an abstract
    // name because its leading zero byte takes the first place.
    std::memcpy(address.sun_path + offset, path.constData(), path.size());
    aux::FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM, 0));
    // An abstract name is as long as the address length says, so a trailing zero would become part
    // of it and clients would not find the socket. For "/tmp/.X11-unix/X150" that is 2 + 1 + 19 =
    // 22 bytes on Linux.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    // A name already in use makes `bind` fail. The empty descriptor returned then is how
    // `freeDisplayNumber` notices a taken number and how the tests notice a listener that did not
    // start.
    if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        ::listen(socket.get(), 1) != 0)
        return aux::FileDescriptor();
    return socket;
}

// A display number this test holds while it runs: tests run side by side, and
// each takes a number only under a lock of a file named after it, which it
// keeps until it ends; nothing else listens at the number's abstract X socket
// or local TCP port. Invalid when no number from `from` on is free.
struct HeldDisplay
{
    int number = -1;
    // Has to live as long as the number is in use, since closing it gives the number up to other
    // tests.
    aux::FileDescriptor lock;
};

// Tries 150 numbers: 150 to 299 by default, and 400 to 549 for the X server test, so the two
// searches cannot meet.
HeldDisplay freeDisplayNumber(int from = 150)
{
    for (int number = from; number < from + 150; ++number) {
        const QByteArray lockPath = "/tmp/folvane-test-display-" + QByteArray::number(number) + ".lock";
        // The file may stay behind after a test, as only the lock on it counts, not its existence.
        // O_CLOEXEC keeps child processes from inheriting the descriptor and holding the lock
        // longer than the test.
        aux::FileDescriptor lock(::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
        // LOCK_NB makes a number held by another test a reason to try the next one instead of
        // waiting.
        if (!lock || aux::lockFile(lock.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        // Both listeners here are only trials. The abstract socket closes once the condition is
        // evaluated and `tcp` when the function returns, so the test can listen at the same places
        // itself; just the lock is handed on. Number 150 means port 6150.
        QTcpServer tcp;
        if (listenAt("/tmp/.X11-unix/X" + QByteArray::number(number), true) &&
            !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            tcp.listen(QHostAddress::LocalHost, static_cast<quint16>(6000 + number)))
            return {number, std::move(lock)};
    }
    return {};
}

// Where the test listens before it asks, which need not be where the platform would connect.
enum class Listener { None, Abstract, LocalTcp, Path };

struct Case
{
    const char* name;
    const char* platform;
    // DISPLAY or WAYLAND_DISPLAY: "<n>" stands for the display number, "<folder>"
    // for the test's folder, "<port>" for the display's TCP port
    const char* display;
    Listener listener;
    QString failure; // empty when it can be opened
};

// Some stale rows do have a listener, but at the wrong place. "unix:<n>" with only TCP open must
// fail, while ":<n>" with the same listener succeeds, and "localhost:<n>" must not be satisfied by
// the abstract socket.
const Case cases[] = {
    {"LocalXDisplay", "xcb", ":<n>", Listener::Abstract, {}},
    {"LocalXDisplayWithScreen", "xcb", ":<n>.0", Listener::Abstract, {}},
    {"UnixXDisplay", "xcb", "unix:<n>", Listener::Abstract, {}},
    {"LocalXDisplayOverTcp", "xcb", ":<n>", Listener::LocalTcp, {}},
    {"RemoteXDisplay", "xcb", "localhost:<n>.0", Listener::LocalTcp, {}},
    {"XDisplayAsSocketPath", "xcb", "<folder>/x-socket", Listener::Path, {}},
    {"XDisplayAsSocketPathWithScreen", "xcb", "<folder>/x-socket.0", Listener::Path, {}},
    {"StaleLocalXDisplay", "xcb", ":<n>", Listener::None,
     "the X display :<n> cannot be opened (nothing listens at /tmp/.X11-unix/X<n> or localhost:<port>)"},
    {"StaleUnixXDisplay", "xcb", "unix:<n>", Listener::LocalTcp,
     "the X display unix:<n> cannot be opened (nothing listens at /tmp/.X11-unix/X<n>)"},
    {"StaleRemoteXDisplay", "xcb", "localhost:<n>", Listener::Abstract,
     "the X display localhost:<n> cannot be opened (nothing answers at localhost:<port>)"},
    {"StaleXDisplayAsSocketPath", "xcb", "<folder>/x-socket", Listener::None,
     "the X display <folder>/x-socket cannot be opened (nothing listens at <folder>/x-socket)"},
    {"NoXDisplay", "xcb", "", Listener::Abstract, "the X display cannot be opened (DISPLAY is not set)"},
    {"NoXDisplayName", "xcb", "nowhere", Listener::Abstract,
     "the X display nowhere cannot be opened (DISPLAY names no X display)"},
    {"WaylandDisplay", "wayland", "wayland-<n>", Listener::Path, {}},
    {"WaylandDisplayAsPath", "wayland-egl", "<folder>/wayland-<n>", Listener::Path, {}},
    {"StaleWaylandDisplay", "wayland", "wayland-<n>", Listener::None,
     "the Wayland display wayland-<n> cannot be opened (nothing listens at <folder>/wayland-<n>)"},
    {"NoDisplayNeeded", "offscreen", "", Listener::None, {}},
};

class DisplayProbe : public testing::TestWithParam<Case>
{ };

// GoogleTest finds this by argument-dependent lookup; without it, a failing case would be printed
// as raw bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace

TEST_P(DisplayProbe, FindsWhetherAnythingListensWhereThePlatformConnects)
{
    const Case& c = GetParam();
    const HeldDisplay held = freeDisplayNumber();
    const int number = held.number;
    ASSERT_NE(number, -1);
    const QString folder = QDir::tempPath();
    // Takes the text by value because `replace` changes it in place. With number 150,
    // "localhost:<port>" becomes "localhost:6150".
    const auto filled = [&](QString text) {
        return text.replace("<n>", QString::number(number))
            .replace("<folder>", folder)
            .replace("<port>", QString::number(6000 + number));
    };
    const bool wayland = QString(c.platform).startsWith("wayland");
    // An empty `display` leaves the variable set but empty, which the "NoXDisplay" row expects to
    // be reported as not set.
    qputenv(wayland ? "WAYLAND_DISPLAY" : "DISPLAY", filled(c.display).toUtf8());
    qputenv("XDG_RUNTIME_DIR", folder.toUtf8());

    // Declared outside the switch so that the listener is still open when `unreachableDisplay`
    // looks for it.
    aux::FileDescriptor listening;
    QTcpServer tcp;
    switch (c.listener) {
    case Listener::None:
        break;
    case Listener::Abstract:
        listening = listenAt("/tmp/.X11-unix/X" + QByteArray::number(number), true);
        ASSERT_TRUE(listening);
        break;
    case Listener::LocalTcp:
        ASSERT_TRUE(tcp.listen(QHostAddress::LocalHost, static_cast<quint16>(6000 + number)));
        break;
    case Listener::Path:
        const QString path = filled(wayland ? "<folder>/wayland-<n>" : "<folder>/x-socket");
        // A socket file outlives the socket that made it, and `bind` fails on a path that exists,
        // so a leftover from an earlier run has to go first.
        QFile::remove(path);
        listening = listenAt(QFile::encodeName(path), false);
        ASSERT_TRUE(listening);
        break;
    }

    const std::optional<QString> failure = unreachableDisplay(c.platform);
    if (c.failure.isEmpty())
        EXPECT_EQ(failure, std::nullopt);
    else
        EXPECT_EQ(failure, filled(c.failure));
}

// The prefix makes the suite "Displays/DisplayProbe", which keeps it apart from the plain
// "DisplayProbe" suite of the TEST below, where no fixture is used.
INSTANTIATE_TEST_SUITE_P(Displays, DisplayProbe, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(DisplayProbe, AWaylandDisplayByNameNeedsTheRuntimeFolder)
{
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(unreachableDisplay("wayland"),
              QString("the Wayland display wayland-0 cannot be opened (XDG_RUNTIME_DIR is not set)"));
}

// The X library asked in a child process, as Qt will ask it, about servers
// that take the connection and then fail it: one never answers, and is given
// up on in time; one hangs up at once.
TEST(XServerProbe, AServerThatTakesTheConnectionButFailsItIsNamedSo)
{
    const HeldDisplay held = freeDisplayNumber(400);
    const int number = held.number;
    ASSERT_NE(number, -1);
    qputenv("DISPLAY", QByteArray(":") + QByteArray::number(number));
    const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(number);
    {
        // Nobody calls `accept`, yet the kernel completes the connection from the backlog, so the
        // client gets through and then waits in vain. The inner scope closes this socket before
        // the next one binds the same name.
        const aux::FileDescriptor silent = listenAt(socket, true);
        ASSERT_TRUE(silent);
        EXPECT_EQ(xServerRefusal(std::chrono::milliseconds(300)),
                  QString("the X server took the connection but did not answer within 0.3 s"));
    }
    const aux::FileDescriptor hangingUp = listenAt(socket, true);
    ASSERT_TRUE(hangingUp);
    const QString cookies = QDir::temp().filePath("cookies");
    qputenv("XAUTHORITY", QFile::encodeName(cookies));
    // `accept` blocks until the child process connects, so it needs its own thread, and the join
    // has to come after `xServerRefusal` has made the connection.
    std::thread hangUp([&hangingUp] { ::close(::accept(hangingUp.get(), nullptr, nullptr)); });
    const QString brokeOff = "the connection to the X server broke off before the server answered";
    // The 30 s are far more than a hang-up needs, so the answer comes from the broken connection
    // and not from the time limit. The text also requires that no file "cookies" exists in the
    // temporary folder.
    EXPECT_EQ(xServerRefusal(std::chrono::seconds(30)), brokeOff + "; there is no file of cookies at " + cookies);
    hangUp.join();
}

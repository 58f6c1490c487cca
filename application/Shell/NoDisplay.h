#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class StartupOptions;

namespace spix {
class TestServer;
}

// Before the application object exists, once the command line is parsed.
// Runs that show no window (the command line, the plug-in installer) use the
// offscreen platform unless the user chose a platform, so that no display,
// stale or not, can stop them. Runs that show one (the interface, the crash-
// report viewer) use the display Qt connects to; when there is none, or it
// cannot be opened, the offscreen platform as well, since Qt would abort.
// Offscreen comes with Qt Quick's software scene graph (it offers no OpenGL).
void choosePlatform(const StartupOptions& options);

// The test server of an interface run, or why none listens, as
// spix::startTestServer tells it.
struct InterfaceTestServer
{
    std::shared_ptr<spix::TestServer> server;
    QString failure;
};

// Starts the test server an interface run asks for (with the option spix or
// FOLVANE_SPIX_PORT). Given by the program that holds the interface
// (registerInterfaceTestServer); without it a run that asks for a test server
// is told that this program has none.
using TestServerStarter = std::function<InterfaceTestServer(bool isSpixEnabled, int spixPort)>;
void setTestServerStarter(TestServerStarter starter);

// During the start-up of an interface run: starts the test server it asks for
// and decides whether anybody can see the run. Nobody can when its display
// cannot be opened (no server is started then), or when the program chose the
// offscreen platform for want of a display and no test server listens. When
// somebody can, a test server that does not listen is logged as a warning.
// Keep the server until the event loop has returned.
std::shared_ptr<spix::TestServer> startInterfaceTestServer(const StartupOptions& options);

// Why nobody can see the interface run, as decided above; nothing when
// somebody can.
const std::optional<QString>& unseenInterface();

// Says why in one line, with the usage; returns the run's exit code, -1.
int refuseUnseenInterface();

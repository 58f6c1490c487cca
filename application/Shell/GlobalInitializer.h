#pragma once

#include <memory>

class Application;
class QString;

namespace spix {
class TestServer;
}

// The program's start-up and the first steps of its shutdown. Made before the
// application object, which then holds the only reference; exactly one exists.
class GlobalInitializer
{
public:
    // Qt attributes and environment that must precede the application object,
    // the lower layers' hooks and the meta-type registrations.
    GlobalInitializer();
    // Releases the test server of an interface run. Once start-up has
    // completed, then: removes the Qt message handler, shuts the
    // application controller down and, in the interface modes, releases the
    // QML application object's objects. After a failed start-up nothing is
    // shut down, so a half-started run cannot overwrite the saved settings.
    ~GlobalInitializer();

    GlobalInitializer(const GlobalInitializer&) = delete;
    GlobalInitializer& operator=(const GlobalInitializer&) = delete;

    // The start-up sequence on the command line parsed before the application
    // object was made; how far it goes depends on the application mode.
    void initialize(Application& application);

private:
    void runStartupSteps(Application& application);

    bool m_started = false;
    // Started early in an interface run: whether it listens decides whether
    // the run can be seen at all.
    std::shared_ptr<spix::TestServer> m_testServer;
};

// "Folvane <version>, running on <system name> <system version>" to the log
// file and the console.
void printStartBanner(const QString& version);

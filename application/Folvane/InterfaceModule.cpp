/*
 * Exports the module's two entries with C names and default visibility, so that dlsym finds each
 * by its plain name.
 */
#include "application/Folvane/InterfaceModule.h"

#include "UserInterface/InterfaceStartup.h"
#include "application/Folvane/StepsHelper.h"
#include "application/Shell/NoDisplay.h"
#include "application/TestServer/TestServer.h"

extern "C" __attribute__((visibility("default"))) void folvaneRegisterInterface()
{
    registerUserInterface();
    setTestServerStarter([](bool isSpixEnabled, int spixPort) {
        spix::TestServerStart start = spix::startTestServer(isSpixEnabled, spixPort);
        // Moves the server out, so whoever calls the starter receives it with the failure.
        return InterfaceTestServer{std::move(start.server), start.failure};
    });
}

extern "C" __attribute__((visibility("default"))) int folvaneRunStepsHelper(int argc, char** argv)
{
    return runStepsHelper(argc, argv);
}

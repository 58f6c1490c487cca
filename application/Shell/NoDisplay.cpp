#include "application/Shell/NoDisplay.h"

#include "application/Shell/StartupOptions.h"
#include "application/Shell/Usage.h"
#include "application/TestServer/TestServer.h"
#include "toolbox/logger/log.h"

#include <QtGlobal>

namespace {

// Set once on the main thread before the application object exists.
bool offscreenChosen = false;

} // namespace

void chooseOffscreenWithoutDisplay()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    offscreenChosen = true;
}

bool isInterfaceUnseen(const StartupOptions& options)
{
    return offscreenChosen && options.isGui() && !spix::testServerPort(options.isSpixEnabled(), options.spixPort());
}

int refuseUnseenInterface()
{
    toolbox::logger::error()
        << "No display: the interface needs one. A job runs with: Folvane --impose [--preset=P] in.pdf out.pdf";
    printUsage();
    return -1;
}

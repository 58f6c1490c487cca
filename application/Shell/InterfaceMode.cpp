#include "application/Shell/InterfaceMode.h"

#include "application/Shell/AppController.h"
#include "application/Shell/InterfaceHooks.h"
#include "application/Shell/NoDisplay.h"
#include "toolbox/error/event.h"

#include <QApplication>
#include <QWidget>

namespace {

// A start document that cannot be opened is shown as an error over the window
// instead of ending the run, which would close the program before any alert.
void openStartDocument()
{
    try {
        AppController::instance().openStartDocument();
    } catch (const std::exception& failure) {
        toolbox::error::report(failure.what(), failure.what(), TOOLBOX_CALLER, toolbox::error::event::show);
    }
}

} // namespace

int runInterfaceMode()
{
    if (unseenInterface())
        return refuseUnseenInterface();
    QWidget* window = AppController::mainWindow();
    if (!window) {
        const char* const unavailable = "The user interface is not available in this build.";
        toolbox::error::report(unavailable, unavailable, TOOLBOX_CALLER, toolbox::error::event::show);
        return -1;
    }
    openStartDocument();
    if (const auto& initialize = InterfaceHooks::instance().initializeMainWindow)
        initialize(*window);
    window->show();
    return QApplication::exec();
}

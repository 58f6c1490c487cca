/*
 * Runs and ends a modal session around one window. runModalSession blocks in a nested event loop,
 * and stopModalSession, called from work that loop serves, destroys the window so the blocked call
 * can return.
 */
#include "plugin/WorkingModalDialog/WorkingModalDialog.h"

#include "plugin/WorkingModalDialog/NativeWindow.h"
#include "plugin/sdk/PICalls.h"

#include <QImage>

// Outside any namespace, as Qt's resource set-up requires.
static QImage workingImage()
{
    Q_INIT_RESOURCE(WorkingModalDialog);
    return QImage(QStringLiteral(":/plugin/Working.png"));
}

namespace {

// Raises nothing: the viewer's active document always has a window.
void bringActiveDocumentToFront()
{
    const AVDoc active = AVAppGetActiveDoc();
    if (!active)
        return;
    const AVWindow window = AVDocGetAVWindow(active);
    AVWindowBringToFront(window);
    AVWindowBecomeKey(window);
}

} // namespace

WorkingModalDialog::WorkingModalDialog() = default;

WorkingModalDialog::~WorkingModalDialog()
{
    // After an explicit stop the pointer is null, so the active document is not brought forward
    // again.
    if (m_window)
        stopModalSession();
}

void WorkingModalDialog::runModalSession()
{
    // Stored before the run starts, so that a stop arriving during it finds the window.
    m_window = std::make_unique<NativeWindow>(QStringLiteral("Work in progress..."), workingImage());
    m_window->runModal();
}

void WorkingModalDialog::stopModalSession()
{
    m_window.reset();
    bringActiveDocumentToFront();
}

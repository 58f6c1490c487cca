/*
 * Starts and ends the one running host and gives the rest of the program its way to it. The
 * constructor publishes the state in runningHost and the desktop in desktopOfRunningHost;
 * hostState() then hands out the state on the main thread only, while runningDesktop() serves any
 * thread. The destructor withdraws both before the members go.
 */
#include "tools/acrohost/Host.h"

#include "PDF/MuPDF/Context.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/document/Documents.h"

#include <QFileInfo>

#include <atomic>
#include <mutex>

namespace acrohost {
namespace {

// Read by table functions on any thread, to refuse the calls off the main one.
std::atomic<HostState*> runningHost = nullptr;

// Any thread may reach the desktop, also while the host goes away.
std::mutex desktopMutex;
std::shared_ptr<Desktop> desktopOfRunningHost;

void setRunningDesktop(std::shared_ptr<Desktop> desktop)
{
    const std::lock_guard<std::mutex> lock(desktopMutex);
    desktopOfRunningHost = std::move(desktop);
}

} // namespace

std::shared_ptr<Desktop> runningDesktop()
{
    // The caller gets a share of its own, so the desktop it holds outlives the host if the host
    // goes away meanwhile.
    const std::lock_guard<std::mutex> lock(desktopMutex);
    return desktopOfRunningHost;
}

HostAccess hostAccess()
{
    // Read once into a local, so the null test and the thread comparison look at the same host.
    const HostState* host = runningHost;
    if (!host)
        return HostAccess::NoHost;
    if (std::this_thread::get_id() != host->mainThread)
        return HostAccess::OffMainThread;
    return HostAccess::Ready;
}

HostState& hostState()
{
    switch (hostAccess()) {
    case HostAccess::NoHost:
        throw Failure("No host is running.");
    case HostAccess::OffMainThread:
        throw Failure("called off the host's main thread");
    case HostAccess::Ready:
        break;
    }
    return *runningHost;
}

Host::Host()
{
    if (runningHost)
        throw std::logic_error("A host is already running.");
    mupdf::initializeContext();
    // The state is complete before it is published below; until then hostState() throws, so
    // nothing built inside HostState may call it.
    m_state = std::make_unique<HostState>();
    m_desktop = std::make_shared<Desktop>();
    runningHost = m_state.get();
    setRunningDesktop(m_desktop);
}

Host::~Host()
{
    // Withdrawn first: while the members are destroyed, hostState() throws instead of handing out
    // a state that is half gone.
    runningHost = nullptr;
    setRunningDesktop(nullptr);
}

ASExtension Host::addExtension(const std::string& name)
{
    return m_state->extensions.add(std::make_unique<std::string>(name));
}

AVDoc Host::openInWindow(const std::string& path)
{
    const PDDoc document = openDocumentFile(path);
    // Only the last part of the path becomes the title: "/tmp/a.pdf" gives "a.pdf".
    return m_state->viewer.open(document, QFileInfo(QString::fromStdString(path)).fileName().toStdString());
}

std::vector<Host::Window> Host::windows() const
{
    const Viewer& viewer = m_state->viewer;
    std::vector<Window> result;
    for (const AVDoc view : viewer.documents()) {
        const ViewerWindow& window = viewer.window(view);
        result.push_back({view, window.document, window.title, viewer.isFront(view), view == viewer.keyDocument()});
    }
    return result;
}

std::vector<Alert> Host::alerts() const
{
    // Goes to the desktop directly, not through hostState(), so it has no main-thread check.
    return m_desktop->alerts();
}

std::vector<std::string> Host::openedURLs() const
{
    return m_desktop->openedURLs();
}

} // namespace acrohost

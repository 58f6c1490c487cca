/*
 * Carries one run of the application from launch to clean-up across two threads. run starts a
 * detached thread that launches the application and reports a failure, onMessage passes a request
 * to the main thread and waits for its reply, and end closes the run there in two steps. A
 * shared_ptr must own the communicator before run is called, since the thread keeps it alive
 * through shared_from_this.
 */
#include "plugin/Communicator.h"

#include "pipe/SpawnProcess.h"
#include "plugin/PipeName.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "plugin/utils/Path.h"
#include "toolbox/error/event.h"
#include "toolbox/logger/log.h"
#include "toolbox/platform/ProductIdentity.h"

#include <stdexcept>
#include <thread>

namespace fv {
namespace {

// Shown to the user, as a warning.
constexpr int failureType = toolbox::error::event::show | toolbox::error::event::warning;

void reportFailure(const std::string& what, const std::string& description)
{
    const std::string message = std::string("Unable to start Folvane\n") +
                                "Consider re-installing the plugin if you recently updated Acrobat, or contacting "
                                "support at " +
                                product::supportAddress + "\n\n" + what;
    toolbox::error::report(message, description,
                           toolbox::error::caller("auto fv::Communicator::run()::(anonymous class)::operator()() const",
                                                  std::this_thread::get_id()),
                           failureType);
}

// What the application left behind: every object it had made is freed by the
// end of a run that went well.
void logObjectsStillHeld()
{
    const std::vector<std::string> held = acrobat::AcrobatFactory::instance().handles();
    if (held.empty()) {
        toolbox::logger::info() << "The run ended with no object held for the application";
        return;
    }
    std::string names;
    for (const std::string& handle : held)
        names += (names.empty() ? "" : ", ") + handle;
    toolbox::logger::warn() << "The run ended with objects still held for the application: " << names;
}

} // namespace

Communicator::Communicator(ICommunicatorDelegate* delegate)
    : m_delegate(delegate)
{
    // Checked once here, because end calls the delegate without a test. The pointer is not owned,
    // so the delegate has to live until onCommunicationFree.
    if (!m_delegate)
        throw std::runtime_error("Communicator delegate can not be nullptr.");
}

Communicator::~Communicator()
{
    toolbox::logger::debug() << "Communicator destroyed.";
}

void Communicator::run()
{
    // The lambda is mutable so that end can take the captured pointer by a real move; from a const
    // capture it would be a copy, and this thread might then drop the last reference.
    std::thread([communicator = shared_from_this()]() mutable {
        try {
            fvpipe::SpawnProcess(platform::path::folvaneExecutablePath(), newPipeName(), communicator.get());
        } catch (const std::exception& e) {
            reportFailure(e.what(), e.what());
        } catch (...) {
            reportFailure("Unknown error", "Unknown exception");
        }
        // A run that failed before its launch was tried: the main thread waits no longer.
        communicator->setConnectionStatus(false);
        end(std::move(communicator));
    }).detach();
}

void Communicator::end(std::shared_ptr<Communicator> self)
{
    // Copied out before self is moved into the second call; the local queue likewise does not
    // depend on the communicator still being alive.
    ICommunicatorDelegate* delegate = self->m_delegate;
    const toolbox::ThreadQueue queue;
    queue.call(
        [delegate] {
            logObjectsStillHeld();
            delegate->onCommunicationDone();
        },
        true);
    // The documents and the communicator are let go of on the main thread:
    // releasing them calls the editor.
    std::vector<std::shared_ptr<acrobat::AcrobatDocument>> shown = self->m_processor.showList();
    // Both captures are moved, which leaves this thread without references and with no need to
    // wait. The function object holds self, so the communicator is still alive while
    // onCommunicationFree runs.
    queue.call(
        [delegate, shown = std::move(shown), self = std::move(self)] {
            for (const std::shared_ptr<acrobat::AcrobatDocument>& document : shown)
                document->openInAcrobat();
            delegate->onCommunicationFree();
        },
        false);
}

std::tuple<std::string, std::exception_ptr> Communicator::onMessage(const std::string& message)
{
    MessagesProcessor::sMessageReply reply;
    // The function fills the local reply by reference, so the call has to wait for it, which the
    // true asks for.
    m_queue.call([&] { reply = m_processor.processSingleMessage(message); }, true);
    return {reply.message, reply.exception};
}

} // namespace fv

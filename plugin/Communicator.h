#pragma once

#include "pipe/ServerCallbackBase.h"
#include "plugin/MessagesProcessor/MessagesProcessor.h"
#include "toolbox/ThreadQueue.h"

#include <memory>

namespace fv {

// What the plug-in object hears of an imposition run, on the main thread.
class ICommunicatorDelegate
{
public:
    virtual ~ICommunicatorDelegate() = default;
    // The run is over: its progress window closes.
    virtual void onCommunicationDone() = 0;
    // The run's documents are shown: the plug-in lets go of the run.
    virtual void onCommunicationFree() = 0;
};

// One imposition run: the application launched with a fresh pipe name, its
// requests served on the main thread, and the documents it asked to show
// opened in the editor when it leaves.
class Communicator : public fvpipe::ServerCallbackBase, public std::enable_shared_from_this<Communicator>
{
public:
    // std::runtime_error without a delegate.
    explicit Communicator(ICommunicatorDelegate* delegate);
    ~Communicator() override;

    // Starts the run's server thread, which keeps the communicator until the
    // run has ended; a run that fails is reported to the user. Then, in this
    // order: onCommunicationDone, the shown documents opened, and
    // onCommunicationFree, all on the main thread, where the run's last
    // references go too.
    void run();

    // Executes the request on the main thread; the reply and its failure.
    std::tuple<std::string, std::exception_ptr> onMessage(const std::string& message) override;

private:
    // Hands the run's end, and self, to the main thread.
    static void end(std::shared_ptr<Communicator> self);

    ICommunicatorDelegate* m_delegate;
    toolbox::ThreadQueue m_queue;
    // Serves the requests and keeps the documents to show; main thread only
    // while the run serves.
    MessagesProcessor m_processor;
};

} // namespace fv

#pragma once

#include "PDF/Acrobat/Transport.h"
#include "pipe/ServerConnection.h"
#include "plugin/MessagesProcessor/MessagesProcessor.h"

namespace acrohost::test {

// The application's end of the pipe wired straight to a request processor of
// this process: each message is answered as the plug-in answers it, without
// a socket or a second thread.
class InProcessConnection : public fvpipe::IServerConnection
{
public:
    explicit InProcessConnection(fv::MessagesProcessor& processor)
        : m_processor(processor)
    {
    }
    // Answers at once: there is nothing to wait for.
    std::string SendMessage(const std::string& message, const fvpipe::KeepWaiting& keepWaiting = {}) override;
    std::chrono::milliseconds silentFor() const override { return std::chrono::milliseconds::zero(); }

private:
    fv::MessagesProcessor& m_processor;
};

// A transport of the application over such a connection; its pings are not
// started.
acrobat::TransportPtr inProcessTransport(fv::MessagesProcessor& processor);

} // namespace acrohost::test

/*
 * Connects the application's transport directly to a message processor, so a request is processed
 * and answered within the SendMessage call.
 */
#include "tests/plugin/InProcessConnection.h"

#include "pipe/ControlStrings.h"

namespace acrohost::test {

std::string InProcessConnection::SendMessage(const std::string& message, const fvpipe::KeepWaiting&)
{
    // A close request never reaches the processor; its answer is empty.
    if (fvpipe::isCloseRequest(message))
        return std::string();
    return m_processor.processSingleMessage(message).message;
}

acrobat::TransportPtr inProcessTransport(fv::MessagesProcessor& processor)
{
    return acrobat::TransportPtr(new acrobat::Transport(std::make_unique<InProcessConnection>(processor)));
}

} // namespace acrohost::test

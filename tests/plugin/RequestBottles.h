#pragma once

#include "pipe/messages.pb.h"
#include "plugin/MessagesProcessor/MessagesProcessor.h"

#include <google/protobuf/message.h>

#include <string>

namespace acrohost::test {

// The request in a Bottle, serialised as the application sends it.
std::string requestBytes(const google::protobuf::Message& request);

// The response of a reply; an empty one when the reply is no response Bottle.
fvpipe::Bottle::Response responseOf(const fv::MessagesProcessor::sMessageReply& reply);

// The text of the reply's error response; "no error" for another response.
std::string errorOf(const fv::MessagesProcessor::sMessageReply& reply);

// A request naming one object by its handle.
template <class Request>
Request naming(const std::string& handle)
{
    Request request;
    request.set_handle(handle);
    return request;
}

// Sends requests to one processor as serialised Bottles.
class RequestSender
{
public:
    fv::MessagesProcessor::sMessageReply send(const google::protobuf::Message& request)
    {
        return m_processor.processSingleMessage(requestBytes(request));
    }
    // The handle of the reply; fails the test on another reply.
    std::string handle(const google::protobuf::Message& request);
    // The error text of the reply.
    std::string error(const google::protobuf::Message& request) { return errorOf(send(request)); }

    fv::MessagesProcessor& processor() { return m_processor; }

private:
    fv::MessagesProcessor m_processor;
};

} // namespace acrohost::test

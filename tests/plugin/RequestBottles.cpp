/*
 * Encodes requests for the tests and takes replies apart again, from the whole response down to an
 * error text or an object handle. Failed expectations are recorded without stopping the test, so
 * each helper still returns a usable value.
 */
#include "tests/plugin/RequestBottles.h"

#include "pipe/Envelope.h"

#include <gtest/gtest.h>

namespace acrohost::test {

std::string requestBytes(const google::protobuf::Message& request)
{
    const std::optional<std::string> bytes = fvpipe::encodeRequest(request);
    EXPECT_TRUE(bytes) << request.GetTypeName();
    return bytes.value_or(std::string());
}

fvpipe::Bottle::Response responseOf(const fv::MessagesProcessor::sMessageReply& reply)
{
    const fvpipe::DecodedBottle bottle(reply.message);
    EXPECT_TRUE(bottle && bottle->has_response()) << "the reply is a response Bottle";
    // The expectation above does not return, so the bottle is tested again before it is read.
    return bottle ? bottle->response() : fvpipe::Bottle::Response();
}

std::string errorOf(const fv::MessagesProcessor::sMessageReply& reply)
{
    const fvpipe::Bottle::Response response = responseOf(reply);
    return response.has_error() ? response.error().message() : "no error";
}

std::string RequestSender::handle(const google::protobuf::Message& request)
{
    const fvpipe::Bottle::Response response = responseOf(send(request));
    EXPECT_TRUE(response.has_object()) << request.GetTypeName() << ": " << response.ShortDebugString();
    // Without an object in the reply, protobuf supplies a default one and the handle is empty.
    return response.object().handle();
}

} // namespace acrohost::test

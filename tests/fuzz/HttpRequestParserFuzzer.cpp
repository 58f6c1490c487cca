// The test server's HTTP requests as they arrive in parts.
#include "tests/fuzz/FuzzSetup.h"

#include "application/TestServer/HttpRequestParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    spix::HttpRequestParser parser;
    // Lives across the parts, because the step that must not follow a closing failure may come
    // only with a later part.
    bool closed = false;
    folvane::fuzz::forEachPart(data, size, [&](const std::uint8_t* part, std::size_t length) {
        parser.append(folvane::fuzz::bytesOf(part, length));
        // One part can complete several requests, so steps are taken until the parser asks for
        // more. The parts go on arriving even after a closing failure, which tests that the parser
        // then stays silent.
        for (;;) {
            const spix::HttpParseStep step = parser.next();
            if (std::holds_alternative<spix::NeedMoreData>(step))
                return true;
            if (closed)
                folvane::fuzz::broken("nothing comes after a failure that closes the connection");
            if (const auto* request = std::get_if<spix::HttpRequest>(&step)) {
                if (request->body.size() > spix::HttpRequestParser::maxBodyBytes)
                    folvane::fuzz::broken("no body is over the limit");
            } else {
                closed = std::get<spix::HttpFailure>(step).closeConnection;
            }
        }
    });
    return 0;
}

// The test server's HTTP requests as they arrive in parts.
#include "tests/fuzz/FuzzSetup.h"

#include "application/TestServer/HttpRequestParser.h"

#include <algorithm>

// The first byte sets the size of the parts the rest arrives in.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t part = data[0] % 64 + 1;
    ++data;
    --size;
    spix::HttpRequestParser parser;
    bool closed = false;
    for (std::size_t given = 0; given < size; given += part) {
        parser.append(folvane::fuzz::bytesOf(data + given, std::min(part, size - given)));
        for (;;) {
            const spix::HttpParseStep step = parser.next();
            if (std::holds_alternative<spix::NeedMoreData>(step))
                break;
            if (closed)
                folvane::fuzz::broken("nothing comes after a failure that closes the connection");
            if (const auto* request = std::get_if<spix::HttpRequest>(&step)) {
                if (request->body.size() > spix::HttpRequestParser::maxBodyBytes)
                    folvane::fuzz::broken("no body is over the limit");
            } else {
                closed = std::get<spix::HttpFailure>(step).closeConnection;
            }
        }
    }
    return 0;
}

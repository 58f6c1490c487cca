/*
 * Feeds raw HTTP bytes to HttpRequestParser and compares the steps it hands out with expected ones
 * written as short strings. Each table entry is parsed twice, once as a single chunk and once a
 * byte at a time, so the outcome must not depend on where the input is cut. The helpers build the
 * input, parse() turns the steps into text, and one parameterised test runs the whole table.
 */
#include "application/TestServer/HttpRequestParser.h"
#include "tests/application/TestServer/RpcClient.h"

#include <gtest/gtest.h>

#include <QStringList>

using spix::HttpRequestParser;

namespace {

// Each step as "POST '{}' keep", "413 close"; all the input is given in the
// chunks, so NeedMoreData only ends a chunk.
QStringList parse(const QList<QByteArray>& chunks)
{
    HttpRequestParser parser;
    QStringList steps;
    for (const QByteArray& chunk : chunks) {
        parser.append(chunk);
        // One chunk can hold several requests, so next() is called until it gives neither a
        // request nor a failure, and only then is the next chunk appended. A failure does not end
        // this loop: "411 keep" is followed by the request behind it, while after "413 close" any
        // further step would show up as an extra entry.
        for (;;) {
            const spix::HttpParseStep step = parser.next();
            if (const auto* request = std::get_if<spix::HttpRequest>(&step))
                steps << QStringLiteral("%1 '%2' %3")
                             .arg(QString(request->method), QString(request->body),
                                  request->keepAlive ? "keep" : "close");
            else if (const auto* failure = std::get_if<spix::HttpFailure>(&step))
                steps << QStringLiteral("%1 %2").arg(failure->status).arg(failure->closeConnection ? "close" : "keep");
            else
                break;
        }
    }
    return steps;
}

QList<QByteArray> byteByByte(const QByteArray& input)
{
    QList<QByteArray> chunks;
    for (char c : input)
        chunks << QByteArray(1, c);
    return chunks;
}

// Each line in the headers must bring its own line ending; the one added last then forms the blank
// line that ends the head.
QByteArray head(const QByteArray& requestLine, const QByteArray& headers)
{
    return requestLine + "\r\n" + headers + "\r\n";
}

struct ParseCase
{
    // It also becomes the last part of the test's name, so it must be unique within the table and
    // hold only letters, digits and underscores.
    const char* name;
    QByteArray input;
    QStringList steps;
};

// Both constants stand ahead of parseCases, which is built from them: objects of one source file
// are initialised in the order they are written.
const QByteArray good = testserver_test::post("{}");
// One byte more than 1024 * 1024. The body really has the declared length, so a request appended
// to it begins exactly where the skipped body ends.
const QByteArray oversized = head("POST / HTTP/1.1", "Content-Length: 1048577\r\n") + QByteArray(1048577, 'x');

const ParseCase parseCases[] = {
    {"OneRequest", good, {"POST '{}' keep"}},
    {"PipelinedRequests", good + testserver_test::post("[1]"), {"POST '{}' keep", "POST '[1]' keep"}},
    {"BareLineFeedsAndALeadingBlankLine", "\r\nPOST / HTTP/1.1\nContent-Length: 2\n\n{}", {"POST '{}' keep"}},
    {"ConnectionClose", testserver_test::post("{}", "Connection: keep-alive, Close\r\n"), {"POST '{}' close"}},
    {"Http10ClosesByDefault", head("POST / HTTP/1.0", "Content-Length: 2\r\n") + "{}", {"POST '{}' close"}},
    {"Http10KeepAlive",
     head("POST / HTTP/1.0", "Connection: Keep-Alive\r\nContent-Length: 2\r\n") + "{}",
     {"POST '{}' keep"}},
    {"GetWithoutBody", head("GET / HTTP/1.1", ""), {"GET '' keep"}},
    {"PostWithoutLengthThenNext", head("POST / HTTP/1.1", "") + good, {"411 keep", "POST '{}' keep"}},
    {"OversizedBodyIsSkippedThenNext", oversized + good, {"413 keep", "POST '{}' keep"}},
    {"OversizedBodyWithConnectionClose",
     head("POST / HTTP/1.1", "Connection: close\r\nContent-Length: 2000000\r\n"),
     {"413 close"}},
    // A failure that closes the connection ends the parsing, whatever follows.
    {"PostWithoutLengthWithConnectionClose", head("POST / HTTP/1.1", "Connection: close\r\n") + good, {"411 close"}},
    {"OversizedBodyOfHttp10ThenNext",
     head("POST / HTTP/1.0", "Content-Length: 1048577\r\n") + QByteArray(1048577, 'x') + good,
     {"413 close"}},
    {"MalformedRequestLineEndsTheConnection", "HELLO\r\n" + good, {"400 close"}},
    {"RequestLineWithTooManyParts", "POST / x HTTP/1.1\r\n\r\n" + good, {"400 close"}},
    {"UnknownVersion", head("POST / HTTP/2.0", "Content-Length: 0\r\n"), {"505 close"}},
    {"HeaderWithoutColon", head("POST / HTTP/1.1", "Content-Length 2\r\n") + "{}", {"400 close"}},
    {"FoldedHeaderLine", head("POST / HTTP/1.1", "Content-Length: 2\r\n  more\r\n") + "{}", {"400 close"}},
    {"ConflictingLengths", head("POST / HTTP/1.1", "Content-Length: 2\r\nContent-Length: 3\r\n") + "{}", {"400 close"}},
    {"SignedLength", head("POST / HTTP/1.1", "Content-Length: +2\r\n") + "{}", {"400 close"}},
    {"HugeLength", head("POST / HTTP/1.1", "Content-Length: 99999999999999999999\r\n"), {"400 close"}},
    {"ChunkedBody", head("POST / HTTP/1.1", "Transfer-Encoding: chunked\r\n") + "2\r\n{}\r\n0\r\n\r\n", {"501 close"}},
    {"EndlessRequestLine", QByteArray(20000, 'P'), {"431 close"}},
    {"TooManyHeaderLines",
     head("POST / HTTP/1.1", QByteArray("X-Filler: 0123456789\r\n").repeated(800)),
     {"431 close"}},
};

// GoogleTest finds this function by the argument's type and prints the name for a failed case, not
// the bytes of the struct.
void PrintTo(const ParseCase& parseCase, std::ostream* out)
{
    *out << parseCase.name;
}

class HttpRequestParserCases : public testing::TestWithParam<ParseCase>
{ };

} // namespace

TEST_P(HttpRequestParserCases, GivesTheSameStepsWholeAndByteByByte)
{
    EXPECT_EQ(parse({GetParam().input}), GetParam().steps);
    // Line endings, numbers and bodies are now split at each possible place, so the parser has to
    // carry its state from one append() to the next.
    EXPECT_EQ(parse(byteByByte(GetParam().input)), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(HttpRequestParser, HttpRequestParserCases, testing::ValuesIn(parseCases),
                         [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

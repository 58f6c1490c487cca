#pragma once

#include <QByteArray>
#include <QList>

#include <variant>

namespace spix {

struct HttpRequest
{
    QByteArray method;
    QByteArray body;
    bool keepAlive = true;
    // Whether an Origin header came: a browser sends one with every request of a page.
    bool hasOrigin = false;
    // The value of each Content-Type header, in order.
    QList<QByteArray> contentTypes;
};

// A request the server answers with an HTTP error. Where the request's end
// cannot be known any more, the connection must be closed after the reply.
struct HttpFailure
{
    int status = 400;
    QByteArray reason;
    bool closeConnection = true;
};

struct NeedMoreData
{ };

using HttpParseStep = std::variant<NeedMoreData, HttpRequest, HttpFailure>;

// Splits the bytes of one connection into HTTP/1.x requests framed by
// Content-Length. Everything here comes from outside: sizes are bounded, and a
// body over the limit is skipped without being kept so the next request on the
// connection can still be read.
class HttpRequestParser
{
public:
    static constexpr int maxHeadBytes = 16 * 1024;
    static constexpr qint64 maxBodyBytes = 1024 * 1024;

    void append(const QByteArray& bytes);

    // The next request or failure, in order; NeedMoreData until one is complete.
    // After a failure that closes the connection the parser yields nothing more.
    HttpParseStep next();

private:
    enum class State { RequestLine, Headers, Body, SkippingBody, Broken };

    struct Head
    {
        QByteArray method;
        bool http10 = false;
        qint64 contentLength = -1;
        bool hasTransferEncoding = false;
        bool connectionClose = false;
        bool connectionKeepAlive = false;
        bool hasOrigin = false;
        QList<QByteArray> contentTypes;
    };

    bool takeLine(QByteArray& line);
    HttpParseStep fail(int status, const QByteArray& reason);
    // A failure of a request whose end is known: the connection goes on at
    // `resume` if the request keeps it alive, and breaks otherwise.
    HttpParseStep failKeepingAlive(State resume, int status, const QByteArray& reason);
    HttpParseStep readRequestLine(const QByteArray& line);
    HttpParseStep readHeader(const QByteArray& line);
    HttpParseStep endOfHead();
    bool keepAlive() const;

    State m_state = State::RequestLine;
    QByteArray m_buffer;
    int m_headBytes = 0;
    qint64 m_bytesToSkip = 0;
    Head m_head;
};

} // namespace spix

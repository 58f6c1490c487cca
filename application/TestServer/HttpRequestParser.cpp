/*
 * Turns a byte stream into HTTP requests with a state machine over one buffer. append() adds
 * bytes, and next() is then called until it gives NeedMoreData, since one append may complete
 * several requests. The request line resets m_head, header lines fill it, and endOfHead() decides
 * whether a body is read, skipped or refused. Inside the parser a step's NeedMoreData only means
 * that the loop in next() goes on in the current state. fail() is final: it empties the buffer,
 * and later bytes are dropped.
 */
#include "application/TestServer/HttpRequestParser.h"

namespace spix {

namespace {

bool isToken(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             QByteArray("!#$%&'*+-.^_`|~").contains(c);
        if (!allowed)
            return false;
    }
    return true;
}

// Plain decimal digits only: a sign, blanks inside or a value past 18 digits is no length.
qint64 contentLengthValue(const QByteArray& text)
{
    // Eighteen digits fit a qint64, whose largest value has nineteen, so the conversion below
    // cannot overflow.
    if (text.isEmpty() || text.size() > 18)
        return -1;
    for (char c : text)
        if (c < '0' || c > '9')
            return -1;
    return text.toLongLong();
}

bool hasConnectionOption(const QByteArray& value, const char* option)
{
    // The option must be given in lower case: "Keep-Alive, Upgrade" is compared as "keep-alive"
    // and "upgrade".
    for (const QByteArray& item : value.split(','))
        if (item.trimmed().toLower() == option)
            return true;
    return false;
}

} // namespace

void HttpRequestParser::append(const QByteArray& bytes)
{
    if (m_state != State::Broken)
        m_buffer.append(bytes);
}

bool HttpRequestParser::takeLine(QByteArray& line)
{
    const int end = m_buffer.indexOf('\n');
    if (end < 0)
        return false;
    // The line end counts too, and so do blank lines before a request, as the sum is only reset in
    // endOfHead().
    m_headBytes += end + 1;
    line = m_buffer.left(end);
    if (line.endsWith('\r'))
        line.chop(1);
    m_buffer.remove(0, end + 1);
    return true;
}

HttpParseStep HttpRequestParser::fail(int status, const QByteArray& reason)
{
    m_state = State::Broken;
    m_buffer.clear();
    return HttpFailure{status, reason, true};
}

HttpParseStep HttpRequestParser::failKeepingAlive(State resume, int status, const QByteArray& reason)
{
    // keepAlive() reads m_head, so this may only be called once all header lines are in.
    if (!keepAlive())
        return fail(status, reason);
    m_state = resume;
    return HttpFailure{status, reason, false};
}

HttpParseStep HttpRequestParser::next()
{
    for (;;) {
        switch (m_state) {
        case State::Broken:
            return NeedMoreData{};
        case State::SkippingBody: {
            // With 3000000 bytes to skip and 10000 buffered, 10000 are dropped and 2990000 remain
            // for later calls.
            const qint64 skipped = qMin<qint64>(m_bytesToSkip, m_buffer.size());
            m_buffer.remove(0, static_cast<int>(skipped));
            m_bytesToSkip -= skipped;
            if (m_bytesToSkip > 0)
                return NeedMoreData{};
            m_state = State::RequestLine;
            break;
        }
        case State::Body: {
            // endOfHead() has replaced a missing length by 0, so a request without a body is
            // complete at once.
            if (m_buffer.size() < m_head.contentLength)
                return NeedMoreData{};
            HttpRequest request{m_head.method, m_buffer.left(static_cast<int>(m_head.contentLength)), keepAlive(),
                                m_head.hasOrigin, m_head.contentTypes};
            m_buffer.remove(0, static_cast<int>(m_head.contentLength));
            m_state = State::RequestLine;
            return request;
        }
        case State::RequestLine:
        case State::Headers: {
            QByteArray line;
            const bool complete = takeLine(line);
            // An unfinished line counts with what is buffered, so a line without an end cannot
            // grow for ever: 16000 bytes counted and 500 pending exceed 16384. After a complete
            // line the rest of the buffer may be body and is left out.
            if (m_headBytes + (complete ? 0 : m_buffer.size()) > maxHeadBytes)
                return fail(431, "Request header fields too large");
            if (!complete)
                return NeedMoreData{};
            HttpParseStep step = m_state == State::RequestLine ? readRequestLine(line) : readHeader(line);
            if (!std::holds_alternative<NeedMoreData>(step))
                return step;
            break;
        }
        }
    }
}

HttpParseStep HttpRequestParser::readRequestLine(const QByteArray& line)
{
    // Blank lines before a request are allowed (some clients end a body with one).
    if (line.isEmpty())
        return NeedMoreData{};
    const QList<QByteArray> parts = line.split(' ');
    // Splitting at each blank makes two blanks in a row give an empty fourth part, which is
    // refused.
    if (parts.size() != 3 || !isToken(parts[0]) || parts[1].isEmpty())
        return fail(400, "Malformed request line");
    if (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0")
        return fail(505, "HTTP version not supported");
    // A fresh head keeps the length and connection options of the previous request out of this
    // one.
    m_head = Head{};
    m_head.method = parts[0];
    m_head.http10 = parts[2] == "HTTP/1.0";
    m_state = State::Headers;
    return NeedMoreData{};
}

HttpParseStep HttpRequestParser::readHeader(const QByteArray& line)
{
    if (line.isEmpty())
        return endOfHead();
    const int colon = line.indexOf(':');
    // The token check also refuses a blank before the colon and a continuation line that starts
    // with one.
    if (colon <= 0 || !isToken(line.left(colon)))
        return fail(400, "Malformed header line");
    const QByteArray name = line.left(colon).toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-length") {
        const qint64 length = contentLengthValue(value);
        // A repeated header with the same length is accepted; two different lengths would leave
        // the body's end unclear.
        if (length < 0 || (m_head.contentLength >= 0 && m_head.contentLength != length))
            return fail(400, "Invalid Content-Length");
        m_head.contentLength = length;
    } else if (name == "transfer-encoding") {
        m_head.hasTransferEncoding = true;
    } else if (name == "origin") {
        m_head.hasOrigin = true;
    } else if (name == "content-type") {
        m_head.contentTypes.append(value);
    } else if (name == "connection") {
        // Options add up over several Connection headers.
        m_head.connectionClose = m_head.connectionClose || hasConnectionOption(value, "close");
        m_head.connectionKeepAlive = m_head.connectionKeepAlive || hasConnectionOption(value, "keep-alive");
    }
    return NeedMoreData{};
}

HttpParseStep HttpRequestParser::endOfHead()
{
    m_headBytes = 0;
    // This comes before the length checks because Content-Length does not tell where such a body
    // ends, so the connection cannot go on.
    if (m_head.hasTransferEncoding)
        return fail(501, "Transfer-Encoding is not supported; send Content-Length");
    if (m_head.contentLength > maxBodyBytes) {
        // The 413 is returned first; the following next() calls drop the body as it arrives.
        m_bytesToSkip = m_head.contentLength;
        return failKeepingAlive(State::SkippingBody, 413, "Request body larger than 1 MiB");
    }
    if (m_head.contentLength < 0 && m_head.method == "POST")
        return failKeepingAlive(State::RequestLine, 411, "Content-Length required");
    // Other methods without a length are taken to have no body.
    m_head.contentLength = qMax<qint64>(m_head.contentLength, 0);
    m_state = State::Body;
    return NeedMoreData{};
}

bool HttpRequestParser::keepAlive() const
{
    // HTTP/1.0 closes unless keep-alive is asked for, HTTP/1.1 stays open unless close is; close
    // wins over keep-alive.
    return m_head.http10 ? m_head.connectionKeepAlive && !m_head.connectionClose : !m_head.connectionClose;
}

} // namespace spix

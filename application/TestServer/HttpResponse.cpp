/*
 * Builds the bytes of an HTTP response from a status and a body, with the header lines that depend
 * on them.
 */
#include "application/TestServer/HttpResponse.h"

namespace spix {

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 405:
        return "Method Not Allowed";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 415:
        return "Unsupported Media Type";
    case 431:
        return "Request Header Fields Too Large";
    case 501:
        return "Not Implemented";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return "Error";
    }
}

} // namespace

QByteArray httpResponse(int status, const QByteArray& contentType, const QByteArray& body, bool closeConnection)
{
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    // HTTP requires a 405 reply to name the methods that are allowed.
    if (status == 405)
        response += "Allow: POST\r\n";
    if (!body.isEmpty())
        response += "Content-Type: " + contentType + "\r\n";
    // HTTP forbids a length on a 204, whose caller must pass an empty body. Other empty replies
    // state length 0, or the client would wait for the connection to close.
    if (status != 204)
        response += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (closeConnection)
        response += "Connection: close\r\n";
    return response + "\r\n" + body;
}

} // namespace spix

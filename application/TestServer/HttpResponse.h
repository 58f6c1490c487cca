#pragma once

#include <QByteArray>

namespace spix {

// A complete HTTP/1.1 response framed by Content-Length; "Connection: close"
// tells the client when the server ends the connection after it.
QByteArray httpResponse(int status, const QByteArray& contentType, const QByteArray& body, bool closeConnection);

} // namespace spix

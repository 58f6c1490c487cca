#pragma once

#include <QByteArray>
#include <QHostAddress>

#include <optional>

class QAbstractSocket;

namespace spix {

// One end of a TCP connection.
struct TcpEndpoint
{
    QHostAddress address;
    quint16 port = 0;
};

// The user owning the socket of a Linux socket table (the text of
// /proc/net/tcp or /proc/net/tcp6) whose own end is `local` and whose other
// end is `remote`; IPv4-mapped IPv6 addresses match their IPv4 form. None
// when the table has no such socket that a process still holds.
std::optional<uint> tableSocketOwner(const QByteArray& table, const TcpEndpoint& local, const TcpEndpoint& remote);

// The user of the process at the other end of a connection between two
// sockets of this machine, from the system's socket tables; none when it
// cannot be found there.
std::optional<uint> localPeerUser(const QAbstractSocket& connection);

} // namespace spix

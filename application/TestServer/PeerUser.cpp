#include "application/TestServer/PeerUser.h"

#include <QAbstractSocket>
#include <QFile>
#include <QtEndian>

#include <cstring>

namespace spix {

namespace {

// Columns of a table line.
constexpr int localColumn = 1;
constexpr int remoteColumn = 2;
constexpr int uidColumn = 7;
constexpr int inodeColumn = 9;

// The kernel prints each 32-bit word of an address as the number its bytes,
// in network order, make on this machine.
bool readAddressWords(const QByteArray& hex, quint8* bytes, int wordCount)
{
    for (int word = 0; word < wordCount; ++word) {
        bool isHex = false;
        const quint32 value = hex.mid(word * 8, 8).toUInt(&isHex, 16);
        if (!isHex)
            return false;
        std::memcpy(bytes + word * 4, &value, 4);
    }
    return true;
}

// "0100007F:1F90" (IPv4) or 32 hex digits and a port (IPv6).
std::optional<TcpEndpoint> readEndpoint(const QByteArray& text)
{
    const QList<QByteArray> parts = text.split(':');
    if (parts.size() != 2)
        return std::nullopt;
    bool isPort = false;
    const uint port = parts[1].toUInt(&isPort, 16);
    if (!isPort || port > 0xFFFF)
        return std::nullopt;
    const QByteArray& hex = parts[0];
    if (hex.size() == 8) {
        quint8 bytes[4];
        if (!readAddressWords(hex, bytes, 1))
            return std::nullopt;
        return TcpEndpoint{QHostAddress(qFromBigEndian<quint32>(bytes)), static_cast<quint16>(port)};
    }
    if (hex.size() == 32) {
        quint8 bytes[16];
        if (!readAddressWords(hex, bytes, 4))
            return std::nullopt;
        return TcpEndpoint{QHostAddress(bytes), static_cast<quint16>(port)};
    }
    return std::nullopt;
}

bool isSameEndpoint(const std::optional<TcpEndpoint>& found, const TcpEndpoint& wanted)
{
    return found && found->port == wanted.port &&
           found->address.isEqual(wanted.address, QHostAddress::ConvertV4MappedToIPv4);
}

} // namespace

std::optional<uint> tableSocketOwner(const QByteArray& table, const TcpEndpoint& local, const TcpEndpoint& remote)
{
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        if (columns.size() <= inodeColumn || !isSameEndpoint(readEndpoint(columns[localColumn]), local) ||
            !isSameEndpoint(readEndpoint(columns[remoteColumn]), remote))
            continue;
        // A socket no process holds any more (closed, or waiting out its
        // time) has inode 0 and says nothing true about a user: time-wait
        // entries print 0, root's.
        bool isNumber = false;
        if (columns[inodeColumn].toULongLong(&isNumber) == 0 || !isNumber)
            continue;
        const uint user = columns[uidColumn].toUInt(&isNumber);
        if (isNumber)
            return user;
    }
    return std::nullopt;
}

std::optional<uint> localPeerUser(const QAbstractSocket& connection)
{
    // In the peer's table entry its end is the local one.
    const TcpEndpoint peer{connection.peerAddress(), connection.peerPort()};
    const TcpEndpoint own{connection.localAddress(), connection.localPort()};
    for (const char* path : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile table(path);
        if (!table.open(QIODevice::ReadOnly))
            continue;
        if (const std::optional<uint> user = tableSocketOwner(table.readAll(), peer, own))
            return user;
    }
    return std::nullopt;
}

} // namespace spix

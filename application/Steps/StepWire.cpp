#include "application/Steps/StepWire.h"

#include "basics/FileDescriptor.h"

#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// A length, a type, a step and a kind.
constexpr int headerSize = 4 + 1 + 8 + 1;
// The records a payload goes in, each of this size but the last: a record has
// to fit in the socket's send buffer whole.
constexpr quint32 payloadRecordSize = 64 * 1024;

bool isKnownType(quint8 type)
{
    return type >= StepMessage::Hand && type <= StepMessage::Ended;
}

// One record, with the descriptor if there is one.
bool sendRecord(int socket, const char* data, size_t length, int descriptor)
{
    iovec vector{const_cast<char*>(data), length};
    msghdr message = {};
    message.msg_iov = &vector;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    if (descriptor >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &descriptor, sizeof(int));
    }
    ssize_t sent;
    do
        // Never SIGPIPE: an ended peer is told by the result.
        sent = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent == ssize_t(length);
}

// One record of exactly `length` bytes; false for a record of another length,
// a failed read or the end. The descriptors that come with it, any number,
// are kept in `received`, so that none stays open unseen.
bool receiveRecord(int socket, char* data, size_t length, std::vector<aux::FileDescriptor>& received)
{
    iovec vector{data, length};
    msghdr message = {};
    message.msg_iov = &vector;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t read;
    do
        read = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
    while (read < 0 && errno == EINTR);
    if (read < 0)
        return false;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS)
            continue;
        const size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < count; ++i) {
            int descriptor = -1;
            std::memcpy(&descriptor, CMSG_DATA(header) + i * sizeof(int), sizeof(int));
            received.emplace_back(descriptor);
        }
    }
    // A record too long for the buffer is cut (MSG_TRUNC); descriptors with no
    // room are dropped (MSG_CTRUNC). An empty record reads as the end.
    return read == ssize_t(length) && length > 0 && (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) == 0;
}

} // namespace

bool StepWire::makeSocketPair(int ends[2])
{
    return ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) == 0;
}

bool StepWire::write(const StepMessage& message)
{
    const quint32 length = quint32(message.payload.size());
    if (length > largestPayload)
        return false;
    char header[headerSize];
    qToBigEndian(length, header);
    header[4] = char(message.type);
    qToBigEndian(message.step, header + 5);
    header[13] = char(message.kind);
    const std::lock_guard<std::mutex> hold(m_writing);
    if (!sendRecord(m_socket, header, sizeof header, message.descriptor))
        return false;
    for (quint32 sent = 0; sent < length; sent += payloadRecordSize) {
        if (!sendRecord(m_socket, message.payload.constData() + sent, std::min(payloadRecordSize, length - sent), -1))
            return false;
    }
    return true;
}

std::optional<StepMessage> StepWire::read()
{
    std::vector<aux::FileDescriptor> received;
    char header[headerSize];
    if (!receiveRecord(m_socket, header, sizeof header, received) || received.size() > 1)
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(header);
    const quint8 type = quint8(header[4]);
    if (length > largestPayload || !isKnownType(type))
        return std::nullopt;
    StepMessage message;
    message.type = StepMessage::Type(type);
    message.step = qFromBigEndian<quint64>(header + 5);
    message.kind = quint8(header[13]);
    // Grown as the records come: a length names only what may come.
    for (quint32 got = 0; got < length; got += payloadRecordSize) {
        const quint32 part = std::min(payloadRecordSize, length - got);
        message.payload.resize(int(got + part));
        std::vector<aux::FileDescriptor> withPayload;
        if (!receiveRecord(m_socket, message.payload.data() + got, part, withPayload) || !withPayload.empty())
            return std::nullopt;
    }
    if (message.type == StepMessage::Hand && !received.empty())
        message.descriptor = received.front().release();
    return message;
}

#include "application/Steps/StepWire.h"

#include <QtEndian>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// A length, a type, a step and a kind.
constexpr int headerSize = 4 + 1 + 8 + 1;
// Far beyond the largest listing; a length past it is no message.
constexpr quint32 largestPayload = 1u << 30;

// The first bytes, with the descriptor if there is one.
ssize_t sendWith(int socket, const char* data, size_t length, int descriptor)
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
    // Never SIGPIPE: an ended peer is told by the result.
    return ::sendmsg(socket, &message, MSG_NOSIGNAL);
}

bool writeAll(int socket, const char* data, size_t length, int descriptor)
{
    while (length > 0) {
        const ssize_t written = sendWith(socket, data, length, descriptor);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        descriptor = -1;
        data += written;
        length -= size_t(written);
    }
    return true;
}

// Reads the bytes; a descriptor that comes with them is kept in `received`.
bool readAll(int socket, char* data, size_t length, int& received)
{
    while (length > 0) {
        iovec vector{data, length};
        msghdr message = {};
        message.msg_iov = &vector;
        message.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t read = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
            if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS)
                continue;
            int descriptor = -1;
            std::memcpy(&descriptor, CMSG_DATA(header), sizeof(int));
            if (received >= 0)
                ::close(received);
            received = descriptor;
        }
        data += read;
        length -= size_t(read);
    }
    return true;
}

} // namespace

bool StepWire::write(const StepMessage& message)
{
    char header[headerSize];
    qToBigEndian(quint32(message.payload.size()), header);
    header[4] = char(message.type);
    qToBigEndian(message.step, header + 5);
    header[13] = char(message.kind);
    const std::lock_guard<std::mutex> hold(m_writing);
    return writeAll(m_socket, header, sizeof header, message.descriptor) &&
           writeAll(m_socket, message.payload.constData(), size_t(message.payload.size()), -1);
}

std::optional<StepMessage> StepWire::read()
{
    char header[headerSize];
    int received = -1;
    const auto fail = [&received] {
        if (received >= 0)
            ::close(received);
        return std::nullopt;
    };
    if (!readAll(m_socket, header, sizeof header, received))
        return fail();
    const quint32 length = qFromBigEndian<quint32>(header);
    if (length > largestPayload)
        return fail();
    StepMessage message;
    message.type = StepMessage::Type(quint8(header[4]));
    message.step = qFromBigEndian<quint64>(header + 5);
    message.kind = quint8(header[13]);
    message.payload.resize(int(length));
    if (!readAll(m_socket, message.payload.data(), length, received))
        return fail();
    message.descriptor = received;
    return message;
}

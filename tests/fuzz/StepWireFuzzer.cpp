// The steps wire as a peer may feed it: records of any length, with any number
// of descriptors. The reader takes them until it ends the connection, and no
// descriptor stays open but those of the messages it gave.
#include "tests/fuzz/FuzzSetup.h"

#include "application/Steps/StepWire.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A record, with `descriptors` copies of an open descriptor; false when the
// socket takes no more now.
bool sendRecord(int socket, const std::uint8_t* data, std::size_t length, int descriptors, int descriptor)
{
    iovec vector{const_cast<std::uint8_t*>(data), length};
    msghdr message = {};
    message.msg_iov = &vector;
    message.msg_iovlen = 1;
    std::vector<char> control(CMSG_SPACE(sizeof(int) * std::size_t(descriptors)));
    if (descriptors > 0) {
        message.msg_control = control.data();
        message.msg_controllen = control.size();
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int) * std::size_t(descriptors));
        for (int i = 0; i < descriptors; ++i)
            std::memcpy(CMSG_DATA(header) + std::size_t(i) * sizeof(int), &descriptor, sizeof(int));
    }
    return ::sendmsg(socket, &message, MSG_NOSIGNAL | MSG_DONTWAIT) == ssize_t(length);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    folvane::fuzz::startQt(argc, argv);
    return 0;
}

// Each record is a byte, whose low bits give its count of descriptors (0 to
// 3) and high bits its length, then its bytes; a record of the length 63
// takes the two bytes after the first for its length less one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int before = folvane::fuzz::openDescriptors();
    int ends[2];
    if (!StepWire::makeSocketPair(ends))
        folvane::fuzz::broken("a socket pair can be made");
    const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    std::size_t at = 0;
    while (at < size) {
        const int descriptors = data[at] & 3;
        std::size_t length = data[at] >> 2;
        ++at;
        if (length == 63 && at + 2 <= size) {
            length = (std::size_t(data[at]) << 8 | data[at + 1]) + 1;
            at += 2;
        }
        length = std::min(length, size - at);
        if (!sendRecord(ends[0], data + at, length, descriptors, descriptor))
            break;
        at += length;
    }
    ::close(descriptor);
    ::shutdown(ends[0], SHUT_WR);
    StepWire wire(ends[1]);
    while (const std::optional<StepMessage> message = wire.read()) {
        if (message->descriptor >= 0 && message->type != StepMessage::Hand)
            folvane::fuzz::broken("only a hand brings a descriptor");
        if (message->payload.size() > int(StepWire::largestPayload))
            folvane::fuzz::broken("no payload is over the largest");
        if (message->descriptor >= 0)
            ::close(message->descriptor);
    }
    ::close(ends[0]);
    ::close(ends[1]);
    if (folvane::fuzz::openDescriptors() != before)
        folvane::fuzz::broken("every descriptor a message does not take is closed");
    return 0;
}

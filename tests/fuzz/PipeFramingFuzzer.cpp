// The pipe's frames as they arrive on a socket in parts, and the envelope in
// each whole one, as the application and the plug-in read them.
#include "tests/fuzz/FuzzSetup.h"

#include "pipe/Envelope.h"
#include "pipe/Framing.h"

#include <string>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Reads what has come; the last outcome but Whole.
fvpipe::FrameReader::Read readWhatCame(fvpipe::FrameReader& reader, int socket)
{
    // One part can complete several frames, so reading goes on until no whole one is left.
    for (;;) {
        std::string message;
        const fvpipe::FrameReader::Read read = reader.readAvailable(socket, message);
        if (read != fvpipe::FrameReader::Read::Whole)
            return read;
        if (message.size() > fvpipe::kMaxMessageSize)
            folvane::fuzz::broken("no message is longer than the longest");
        // A message that starts with '#' is not decoded as an envelope; an empty one is, and the
        // decoder has to cope with it.
        if (message.empty() || message[0] != '#')
            fvpipe::DecodedBottle bottle(message);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        folvane::fuzz::broken("a socket pair can be made");
    fvpipe::FrameReader reader;
    // With an input of one byte or none no part is sent, and this value leads straight to the
    // check of the stream's end.
    fvpipe::FrameReader::Read read = fvpipe::FrameReader::Read::Pending;
    folvane::fuzz::forEachPart(data, size, [&](const std::uint8_t* part, std::size_t length) {
        // A part has at most 64 bytes and is read before the next is sent, so the socket's buffer
        // does not fill up.
        if (::send(ends[0], part, length, MSG_NOSIGNAL) != ssize_t(length))
            folvane::fuzz::broken("the socket takes the input");
        read = readWhatCame(reader, ends[1]);
        return read == fvpipe::FrameReader::Read::Pending;
    });
    // Skipped when the reader has already ended the stream by another outcome. Otherwise the
    // sending side is shut, so that the reader meets the end.
    if (read == fvpipe::FrameReader::Read::Pending) {
        ::shutdown(ends[0], SHUT_WR);
        read = readWhatCame(reader, ends[1]);
        if (read == fvpipe::FrameReader::Read::Pending)
            folvane::fuzz::broken("a closed peer's stream ends");
        // Equal values are the broken cases: EndOfStream inside a message, or another outcome
        // although no message was begun.
        if ((read == fvpipe::FrameReader::Read::EndOfStream) == reader.midMessage())
            folvane::fuzz::broken("a stream ends between messages only");
    }
    ::close(ends[0]);
    ::close(ends[1]);
    return 0;
}

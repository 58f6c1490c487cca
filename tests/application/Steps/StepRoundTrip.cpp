/*
 * Sends one message through a fresh socket pair and returns what the far end reads.
 */
#include "tests/application/Steps/StepRoundTrip.h"

#include <sys/socket.h>
#include <unistd.h>

namespace folvane::test {

std::optional<StepMessage> throughTheWire(const StepMessage& message)
{
    int sockets[2];
    if (!StepWire::makeSocketPair(sockets))
        return std::nullopt;
    std::optional<StepMessage> read;
    {
        // The wires go before the descriptors they use are closed.
        StepWire program(sockets[0]);
        StepWire helper(sockets[1]);
        if (program.write(message))
            read = helper.read();
    }
    ::close(sockets[0]);
    ::close(sockets[1]);
    return read;
}

} // namespace folvane::test

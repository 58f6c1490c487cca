#pragma once

#include <string>

namespace fvpipe {

// The only messages on the socket that are not envelopes. An envelope never
// begins with '#'.

// From the application: the connection ends; nothing is sent back.
inline const std::string kCloseConnection = "#!child:close";

// From the plug-in: stands in for an empty reply.
inline const std::string kNothingToSend = "#!send:nothing";

// Only the first bytes count: anything after the close string is ignored.
inline bool isCloseRequest(const std::string& message)
{
    return message.compare(0, kCloseConnection.size(), kCloseConnection) == 0;
}

} // namespace fvpipe

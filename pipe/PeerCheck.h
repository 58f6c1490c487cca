#pragma once

#include <optional>

#include <sys/types.h>

namespace fvpipe {

// True when the process at the other end of the connected `socket` runs as
// this user and, when `expectedPid` is given, is that very process.
bool peerIsTrusted(int socket, std::optional<pid_t> expectedPid = std::nullopt);

} // namespace fvpipe

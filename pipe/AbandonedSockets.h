#pragma once

namespace fvpipe {

// Removes the sockets of this user in the private socket folder that no
// process listens on any more: those of hosts that died while serving. A
// socket bound less than a minute ago is left alone, since its server may not
// listen yet; without the kernel's list of listening sockets nothing is
// removed, and a socket missing from it is removed only once a connection to it
// is refused.
void removeAbandonedSockets();

} // namespace fvpipe

#pragma once

#include <string>

#include <sys/socket.h>
#include <sys/un.h>

namespace fvpipe {

// The pipe's socket lives in a folder of /tmp that only its user can enter,
// so no other user can reach it, replace it or put one in its place.
std::string socketFolder();

// Where the socket of the pipe named `pipeName` lives.
std::string socketPath(const std::string& pipeName);

// Creates the socket folder when missing; true when it is a folder of this
// user that nobody else can enter.
bool makeSocketFolder();

// True when `path` is a socket of this user in a private socket folder; checked
// without following links.
bool isOwnSocket(const std::string& path);

// The socket address of `path`, its length covering the path and its
// terminating zero; false when the path does not fit.
bool socketAddress(const std::string& path, sockaddr_un& address, socklen_t& length);

} // namespace fvpipe

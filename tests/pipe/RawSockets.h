#pragma once

#include <string>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

namespace fvpipe::test {

// Plain sockets at a path, without any of the pipe's checks: what another
// local program could do.

// A connected socket, or -1.
int rawConnect(const std::string& path);
// A socket listening at `path` (mode 0600), or -1.
int rawListen(const std::string& path);
// Writes all of `bytes`; false when the socket failed.
bool rawWrite(int socket, const std::string& bytes);
// The 4-byte big-endian length that goes before a message.
std::string lengthPrefix(unsigned length);

// Runs `work` on a thread of its own whose effective user is "nobody", while
// its file access still goes as this (root) process: only the credentials a
// peer sees differ. Needs root.
template <class Work>
auto asNobody(Work work)
{
    const long kNobody = 65534;
    decltype(work()) result{};
    std::thread([&] {
        // Raw calls change this thread only; the C library would change every thread.
        if (::syscall(SYS_setresuid, -1L, kNobody, -1L) == 0) {
            ::syscall(SYS_setfsuid, 0L);
            result = work();
        }
    }).join();
    return result;
}

} // namespace fvpipe::test

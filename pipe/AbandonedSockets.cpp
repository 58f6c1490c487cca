#include "pipe/AbandonedSockets.h"

#include "pipe/SocketPath.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fvpipe {

namespace {

// The kernel's flag of a socket that accepts connections.
constexpr unsigned long acceptsConnections = 0x10000;
constexpr time_t bindingGraceSeconds = 60;

// The paths of the local sockets that some process listens on.
std::optional<std::set<std::string>> listeningSocketPaths()
{
    std::ifstream table("/proc/net/unix");
    std::string line;
    if (!std::getline(table, line))
        return std::nullopt;
    std::set<std::string> paths;
    while (std::getline(table, line)) {
        // "Num RefCount Protocol Flags Type St Inode Path", the path last and optional.
        std::istringstream fields(line);
        std::string slot, references, protocol, flags, type, state, inode, path;
        fields >> slot >> references >> protocol >> flags >> type >> state >> inode;
        std::getline(fields >> std::ws, path);
        if (!path.empty() && (std::strtoul(flags.c_str(), nullptr, 16) & acceptsConnections))
            paths.insert(path);
    }
    return paths;
}

bool boundLongAgo(const std::string& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 && status.st_mtime + bindingGraceSeconds < std::time(nullptr);
}

// Asked of the socket itself: the kernel's list is read a page at a time and
// misses lines while other sockets come and go. A live server refuses the
// connection as one from a process it did not launch.
bool nobodyListens(const std::string& path)
{
    sockaddr_un address;
    socklen_t length = 0;
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (probe < 0)
        return false;
    const bool refused = socketAddress(path, address, length) &&
                         ::connect(probe, reinterpret_cast<const sockaddr*>(&address), length) != 0 &&
                         errno == ECONNREFUSED;
    ::close(probe);
    return refused;
}

} // namespace

void removeAbandonedSockets()
{
    const std::optional<std::set<std::string>> listening = listeningSocketPaths();
    if (!listening)
        return;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(socketFolder(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string path = entry->path().string();
        if (!listening->count(path) && isOwnSocket(path) && boundLongAgo(path) && nobodyListens(path))
            ::unlink(path.c_str());
    }
}

} // namespace fvpipe

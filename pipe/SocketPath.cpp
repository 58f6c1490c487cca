/*
 * Derives the socket's path from the user id and pipe name, and checks owner, type and mode of
 * what is found there.
 */
#include "pipe/SocketPath.h"

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace fvpipe {

namespace {

bool isPrivateFolder(const std::string& folder)
{
    struct stat status;
    // Mode 0700 passes; 0750 leaves group bits and fails. lstat makes a symbolic link fail the
    // folder test.
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

std::string socketFolder()
{
    return "/tmp/fvpipe-" + std::to_string(::geteuid());
}

std::string socketPath(const std::string& pipeName)
{
    return socketFolder() + "/" + pipeName;
}

bool makeSocketFolder()
{
    const std::string folder = socketFolder();
    // An existing entry is no error yet: anyone can create names in /tmp, so the check below
    // decides.
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    return isPrivateFolder(folder);
}

bool isOwnSocket(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    struct stat status;
    return slash != std::string::npos && isPrivateFolder(path.substr(0, slash)) &&
           ::lstat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == ::geteuid();
}

bool socketAddress(const std::string& path, sockaddr_un& address, socklen_t& length)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The terminating zero needs a byte too: with Linux's 108 bytes, 107 characters fit and 108 do
    // not.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    return true;
}

} // namespace fvpipe

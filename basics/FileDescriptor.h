#pragma once

#include <cerrno>
#include <cstddef>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aux {

// A file descriptor of the system's, closed when it goes.
class FileDescriptor
{
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    FileDescriptor(FileDescriptor&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1))
    {
    }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        reset(std::exchange(other.m_descriptor, -1));
        return *this;
    }
    ~FileDescriptor() { reset(); }

    int get() const { return m_descriptor; }
    // The descriptor, no longer closed here.
    int release() { return std::exchange(m_descriptor, -1); }
    explicit operator bool() const { return m_descriptor >= 0; }
    void reset(int descriptor = -1)
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = descriptor;
    }

private:
    int m_descriptor = -1;
};

// A second descriptor of the same open file that no child process inherits.
inline int duplicate(int descriptor)
{
    return ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
}

// flock, taken again when a signal interrupts the wait: an interrupted lock
// would leave a file in use looking abandoned.
inline int lockFile(int descriptor, int operation)
{
    int result;
    do
        result = ::flock(descriptor, operation);
    while (result != 0 && errno == EINTR);
    return result;
}

// Writes the bytes, again where a signal interrupts, until the descriptor
// takes no more. Async-signal-safe: the crash dump writes through it.
inline void writeAll(int descriptor, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        size -= std::size_t(written);
    }
}

// Calls visit with the name of every entry of the folder but "." and "..",
// read through a handle opened afresh from the descriptor for this listing:
// a share's client may show a handle's entries only as they were when it was
// opened, and only once. Nothing for a folder that cannot be listed.
template <typename Visit>
void forEachEntry(int folder, Visit visit)
{
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!listing) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        visit(name);
    }
    ::closedir(listing);
}

// A share's client that tells its server of a close only later refuses to
// rename or remove the file just closed (EBUSY) for a moment: the call is
// made again, for up to two seconds. Its result, with errno as it left it.
template <typename Call>
int unlessBusy(Call call)
{
    constexpr int retries = 100;
    constexpr useconds_t pause = 20000;
    int result = call();
    for (int retry = 0; result != 0 && errno == EBUSY && retry < retries; ++retry) {
        ::usleep(pause);
        result = call();
    }
    return result;
}

inline bool isSameInode(const struct stat& first, const struct stat& second)
{
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace aux

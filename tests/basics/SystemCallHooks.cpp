/*
 * Puts its own mkdirat, renameat, unlinkat and rewinddir in front of the C library's, so that a
 * test can act at those moments or refuse the call. Each asks its hook and otherwise passes the
 * call on to the next definition, which next() looks up once. The hooks are plain globals without
 * a lock, so they must not be changed while another thread makes these calls.
 */
#include "tests/basics/SystemCallHooks.h"

#include <QByteArray>
#include <QDir>

#include <cerrno>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace folvane::test {

std::function<void(int, const char*)> afterMakingAFolder;
std::function<int(Call, int, const char*)> beforeRenameOrRemove;
bool handlesReadOnce = false;

bool isOpenHere(int folder, const char* name)
{
    struct stat entry = {};
    // A link is judged as itself, not as the file it leads to.
    if (::fstatat(folder, name, &entry, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& descriptor : descriptors.entryList(QDir::Files | QDir::System)) {
        struct stat open = {};
        // Device and inode together identify a file whatever name it was opened by; a descriptor
        // closed since the listing fails fstat and is passed over.
        if (::fstat(descriptor.toInt(), &open) == 0 && !S_ISDIR(open.st_mode) && open.st_dev == entry.st_dev &&
            open.st_ino == entry.st_ino)
            return true;
    }
    return false;
}

namespace {

template <typename Call>
Call next(const char* name)
{
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

int refusal(Call call, int folder, const char* name)
{
    // Copied first: a hook may clear itself.
    const auto hook = beforeRenameOrRemove;
    return hook ? hook(call, folder, name) : 0;
}

} // namespace

} // namespace folvane::test

using namespace folvane::test;

extern "C" int mkdirat(int parent, const char* name, mode_t mode)
{
    static const auto call = next<int (*)(int, const char*, mode_t)>("mkdirat");
    const int result = call(parent, name, mode);
    if (result == 0 && afterMakingAFolder)
        std::exchange(afterMakingAFolder, nullptr)(parent, name);
    return result;
}

extern "C" int renameat(int from, const char* name, int to, const char* newName)
{
    static const auto call = next<int (*)(int, const char*, int, const char*)>("renameat");
    if (const int error = refusal(Call::Rename, from, name)) {
        errno = error;
        return -1;
    }
    return call(from, name, to, newName);
}

extern "C" int unlinkat(int folder, const char* name, int flags)
{
    static const auto call = next<int (*)(int, const char*, int)>("unlinkat");
    if (const int error = refusal(Call::Remove, folder, name)) {
        errno = error;
        return -1;
    }
    return call(folder, name, flags);
}

extern "C" void rewinddir(DIR* folder)
{
    static const auto call = next<void (*)(DIR*)>("rewinddir");
    if (!handlesReadOnce)
        call(folder);
}

#pragma once

// Seccomp filters that make the calling thread, and every thread and process
// it starts from then on, meet the file system conditions a test cannot set up
// otherwise. A filter cannot be lifted: a test installs it in a child process
// or in a thread of its own.

#include <csignal>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace folvane::test {

namespace detail {

inline bool installFilter(std::vector<sock_filter> program)
{
    sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

inline std::vector<sock_filter> loadSystemCall()
{
    return {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
}

} // namespace detail

// A file system without anonymous temporary files (O_TMPFILE), as network and
// FUSE file systems are: opening one fails with EOPNOTSUPP.
inline bool refuseAnonymousFiles()
{
    std::vector<sock_filter> program = detail::loadSystemCall();
    program.insert(program.end(), {
                                      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
                                      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
                                      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, __O_TMPFILE & ~O_DIRECTORY, 0, 1),
                                      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
                                      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
                                  });
    return detail::installFilter(program);
}

// The process is killed with SIGKILL at its first rename of a file, with
// every byte of a replacement written and the rename not yet made.
inline bool killAtRename()
{
    struct sigaction action = {};
    action.sa_handler = [](int) { ::kill(::getpid(), SIGKILL); };
    ::sigaction(SIGSYS, &action, nullptr);
    std::vector<sock_filter> program = detail::loadSystemCall();
    for (const int call : {__NR_rename, __NR_renameat, __NR_renameat2}) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    return detail::installFilter(program);
}

// Every fsync of the descriptor fails with EIO, as on a disk that fails its
// writes: the flush of that one file or folder fails alone.
inline bool failFlushesOf(int descriptor)
{
    std::vector<sock_filter> program = detail::loadSystemCall();
    program.insert(program.end(), {
                                      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 0, 3),
                                      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
                                      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(descriptor), 0, 1),
                                      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
                                      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
                                  });
    return detail::installFilter(program);
}

} // namespace folvane::test

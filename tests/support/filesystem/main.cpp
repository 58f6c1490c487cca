// The tests' own file system, mounted in the foreground until it is killed:
//   folvane_test_fs stall <mount point>
//     reads every request and answers none, as a dead share does: whoever
//     asks waits until this process ends;
//   folvane_test_fs mirror <mount point> <folder> [<hold>]
//     shows the folder read-only, with its files' own inode numbers: mounted
//     again, it is a share remounted, the same files under a new device.
//     While the file `hold` exists, every listing waits: a folder so large
//     that listing it takes a while;
//   folvane_test_fs slow <mount point> <folder> <bytes per second>
//     shows the folder to read and write, each write taking as long as it
//     would at that rate: a share on a slow line.
#define FUSE_USE_VERSION 35

#include <fuse.h>
#include <fuse_lowlevel.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

int stall(const char* program, const char* mountPoint)
{
    fuse_lowlevel_ops ops = {};
    // A request left without a reply keeps its caller waiting.
    ops.lookup = [](fuse_req_t, fuse_ino_t, const char*) {};
    ops.getattr = [](fuse_req_t, fuse_ino_t, fuse_file_info*) {};
    ops.readlink = [](fuse_req_t, fuse_ino_t) {};
    ops.open = [](fuse_req_t, fuse_ino_t, fuse_file_info*) {};
    ops.read = [](fuse_req_t, fuse_ino_t, size_t, off_t, fuse_file_info*) {};
    ops.opendir = [](fuse_req_t, fuse_ino_t, fuse_file_info*) {};
    ops.readdir = [](fuse_req_t, fuse_ino_t, size_t, off_t, fuse_file_info*) {};
    ops.readdirplus = [](fuse_req_t, fuse_ino_t, size_t, off_t, fuse_file_info*) {};
    ops.statfs = [](fuse_req_t, fuse_ino_t) {};
    ops.access = [](fuse_req_t, fuse_ino_t, int) {};
    ops.getxattr = [](fuse_req_t, fuse_ino_t, const char*, size_t) {};
    ops.listxattr = [](fuse_req_t, fuse_ino_t, size_t) {};
    char* argv[] = {const_cast<char*>(program), const_cast<char*>("-oallow_other"), nullptr};
    fuse_args args = FUSE_ARGS_INIT(2, argv);
    fuse_session* session = fuse_session_new(&args, &ops, sizeof ops, nullptr);
    if (!session || fuse_session_mount(session, mountPoint) != 0)
        return 1;
    return fuse_session_loop(session) == 0 ? 0 : 1;
}

std::string backing;
std::string hold;

std::string backed(const char* path)
{
    return backing + path;
}

// The result of a call that sets errno, as FUSE answers it.
int answer(int result)
{
    return result < 0 ? -errno : 0;
}

// What the modes that show a folder answer alike.
int readLink(const char* path, char* target, size_t size)
{
    const ssize_t length = ::readlink(backed(path).c_str(), target, size - 1);
    if (length < 0)
        return -errno;
    target[length] = '\0';
    return 0;
}

int readAt(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* file)
{
    const ssize_t read = ::pread(int(file->fh), buffer, size, offset);
    return read < 0 ? -errno : int(read);
}

int release(const char*, fuse_file_info* file)
{
    return answer(::close(int(file->fh)));
}

int list(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags)
{
    // Requests are served on several threads: only the listing waits.
    while (!hold.empty() && ::access(hold.c_str(), F_OK) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    DIR* folder = ::opendir(backed(path).c_str());
    if (!folder)
        return -errno;
    while (const dirent* entry = ::readdir(folder)) {
        struct stat status = {};
        status.st_ino = entry->d_ino;
        status.st_mode = mode_t(DTTOIF(entry->d_type));
        fill(buffer, entry->d_name, &status, 0, fuse_fill_dir_flags(0));
    }
    ::closedir(folder);
    return 0;
}

int mirror(const char* program, const char* mountPoint)
{
    fuse_operations ops = {};
    ops.init = [](fuse_conn_info*, fuse_config* config) -> void* {
        config->use_ino = 1;
        config->readdir_ino = 1;
        return nullptr;
    };
    ops.getattr = [](const char* path, struct stat* status, fuse_file_info*) {
        return ::lstat(backed(path).c_str(), status) == 0 ? 0 : -errno;
    };
    ops.readlink = readLink;
    ops.open = [](const char* path, fuse_file_info* file) {
        if ((file->flags & O_ACCMODE) != O_RDONLY)
            return -EROFS;
        const int descriptor = ::open(backed(path).c_str(), O_RDONLY);
        if (descriptor < 0)
            return -errno;
        file->fh = uint64_t(descriptor);
        return 0;
    };
    ops.read = readAt;
    ops.release = release;
    ops.readdir = list;
    char* argv[] = {const_cast<char*>(program), const_cast<char*>("-f"), const_cast<char*>("-oallow_other,ro"),
                    const_cast<char*>(mountPoint), nullptr};
    return fuse_main(4, argv, &ops, nullptr);
}

long bytesPerSecond = 0;

int slow(const char* program, const char* mountPoint)
{
    fuse_operations ops = {};
    ops.init = [](fuse_conn_info*, fuse_config* config) -> void* {
        // Every call reaches the folder: nothing is kept that it no longer holds.
        config->entry_timeout = 0;
        config->attr_timeout = 0;
        config->negative_timeout = 0;
        config->use_ino = 1;
        // A file removed while open is gone, not hidden under another name.
        config->hard_remove = 1;
        return nullptr;
    };
    ops.getattr = [](const char* path, struct stat* status, fuse_file_info* file) {
        if (file)
            return answer(::fstat(int(file->fh), status));
        return answer(::lstat(backed(path).c_str(), status));
    };
    ops.readlink = readLink;
    ops.mkdir = [](const char* path, mode_t mode) { return answer(::mkdir(backed(path).c_str(), mode)); };
    ops.unlink = [](const char* path) { return answer(::unlink(backed(path).c_str())); };
    ops.rmdir = [](const char* path) { return answer(::rmdir(backed(path).c_str())); };
    ops.symlink = [](const char* target, const char* path) { return answer(::symlink(target, backed(path).c_str())); };
    ops.rename = [](const char* from, const char* to, unsigned int flags) {
        return answer(::renameat2(AT_FDCWD, backed(from).c_str(), AT_FDCWD, backed(to).c_str(), flags));
    };
    ops.link = [](const char* from, const char* to) {
        return answer(::link(backed(from).c_str(), backed(to).c_str()));
    };
    ops.chmod = [](const char* path, mode_t mode, fuse_file_info*) {
        return answer(::chmod(backed(path).c_str(), mode));
    };
    ops.chown = [](const char* path, uid_t owner, gid_t group, fuse_file_info*) {
        return answer(::lchown(backed(path).c_str(), owner, group));
    };
    ops.truncate = [](const char* path, off_t size, fuse_file_info* file) {
        return answer(file ? ::ftruncate(int(file->fh), size) : ::truncate(backed(path).c_str(), size));
    };
    ops.utimens = [](const char* path, const struct timespec times[2], fuse_file_info*) {
        return answer(::utimensat(AT_FDCWD, backed(path).c_str(), times, AT_SYMLINK_NOFOLLOW));
    };
    ops.open = [](const char* path, fuse_file_info* file) {
        const int descriptor = ::open(backed(path).c_str(), file->flags);
        if (descriptor < 0)
            return -errno;
        file->fh = uint64_t(descriptor);
        return 0;
    };
    ops.create = [](const char* path, mode_t mode, fuse_file_info* file) {
        const int descriptor = ::open(backed(path).c_str(), file->flags, mode);
        if (descriptor < 0)
            return -errno;
        file->fh = uint64_t(descriptor);
        return 0;
    };
    ops.read = readAt;
    ops.write = [](const char*, const char* buffer, size_t size, off_t offset, fuse_file_info* file) {
        std::this_thread::sleep_for(std::chrono::microseconds(long(size) * 1000000 / bytesPerSecond));
        const ssize_t written = ::pwrite(int(file->fh), buffer, size, offset);
        return written < 0 ? -errno : int(written);
    };
    ops.statfs = [](const char* path, struct statvfs* status) {
        return answer(::statvfs(backed(path).c_str(), status));
    };
    ops.release = release;
    ops.fsync = [](const char*, int, fuse_file_info* file) { return answer(::fsync(int(file->fh))); };
    ops.readdir = list;
    char* argv[] = {const_cast<char*>(program), const_cast<char*>("-f"), const_cast<char*>("-oallow_other"),
                    const_cast<char*>(mountPoint), nullptr};
    return fuse_main(4, argv, &ops, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "stall") == 0)
        return stall(argv[0], argv[2]);
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "mirror") == 0) {
        backing = argv[3];
        if (argc == 5)
            hold = argv[4];
        return mirror(argv[0], argv[2]);
    }
    if (argc == 5 && std::strcmp(argv[1], "slow") == 0) {
        backing = argv[3];
        bytesPerSecond = std::atol(argv[4]);
        if (bytesPerSecond > 0)
            return slow(argv[0], argv[2]);
    }
    std::fprintf(stderr,
                 "usage: %s stall <mount point> | mirror <mount point> <folder> [<hold>] | slow <mount point> "
                 "<folder> <bytes per second>\n",
                 argv[0]);
    return 2;
}

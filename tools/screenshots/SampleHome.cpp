#include "tools/screenshots/SampleHome.h"

#include <dirent.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace screenshots {

namespace {

const char homes[] = "/home";
const char user[] = "prepress";
const std::string home = std::string(homes) + "/" + user;

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

void writeFile(const char* path, const std::string& text)
{
    std::ofstream file(path);
    file << text;
    file.close();
    if (!file)
        fail(std::string("cannot write ") + path);
}

// This process's user and group as they are outside, with every capability
// inside, which a mount needs.
void enterOwnNamespaces()
{
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        fail("cannot make a mount namespace for the sample home");
    writeFile("/proc/self/setgroups", "deny");
    writeFile("/proc/self/uid_map", std::to_string(user) + " " + std::to_string(user) + " 1");
    writeFile("/proc/self/gid_map", std::to_string(group) + " " + std::to_string(group) + " 1");
    // Nothing mounted here reaches the namespace it came from.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        fail("cannot make the mounts private");
}

// Each entry of the real /home, read through the folder opened before it was
// covered, comes back under its own name.
void bindRealHomes(DIR* entries)
{
    const std::string through = "/proc/self/fd/" + std::to_string(dirfd(entries)) + "/";
    while (const dirent* entry = readdir(entries)) {
        const std::string name = entry->d_name;
        // A real prepress account gives way to the sample's.
        if (name == "." || name == ".." || name == user)
            continue;
        const std::string source = through + name;
        const std::string target = std::string(homes) + "/" + name;
        struct stat status;
        if (lstat(source.c_str(), &status) != 0)
            continue;
        if (S_ISLNK(status.st_mode)) {
            std::error_code ignored;
            std::filesystem::create_symlink(std::filesystem::read_symlink(source, ignored), target, ignored);
            continue;
        }
        if (S_ISDIR(status.st_mode) ? mkdir(target.c_str(), 0755) != 0 : !std::ofstream(target))
            fail("cannot make " + target);
        if (mount(source.c_str(), target.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
            fail("cannot bind " + target);
    }
}

void setFolder(const char* variable, const std::string& path)
{
    std::filesystem::create_directories(path);
    setenv(variable, path.c_str(), 1);
}

} // namespace

void enterSampleHome()
{
    enterOwnNamespaces();
    DIR* realHomes = opendir(homes);
    if (!realHomes)
        fail("cannot read /home");
    if (mount("tmpfs", homes, "tmpfs", 0, "mode=0755") != 0)
        fail("cannot cover /home");
    bindRealHomes(realHomes);
    closedir(realHomes);
    if (mkdir(home.c_str(), 0700) != 0)
        fail("cannot make " + home);
    // Temporary folders made from now on are out of reach of anything that
    // cleans the machine's temporary folder meanwhile, and of every picture.
    setFolder("TMPDIR", home + "/.cache/tmp");
}

void useSampleHome()
{
    setFolder("HOME", home);
    setFolder("XDG_CONFIG_HOME", home + "/.config");
    setFolder("XDG_DATA_HOME", home + "/.local/share");
    setFolder("XDG_CACHE_HOME", home + "/.cache");
    std::filesystem::create_directories(sampleDocuments().toStdString());
}

QString sampleDocuments()
{
    return QString::fromStdString(home) + QStringLiteral("/Documents");
}

} // namespace screenshots

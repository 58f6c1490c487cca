#include "application/HotFolders/FolderListing.h"

#include "application/Basics/FileKind.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

struct DirectoryCloser
{
    void operator()(DIR* directory) const { ::closedir(directory); }
};

// Into files or others; 0, or the error of a folder that cannot be searched,
// which fails the listing.
int addEntry(FolderListing& listing, int folder, const char* encodedName, const QString& name)
{
    struct stat status;
    if (::fstatat(folder, encodedName, &status, 0) == 0) {
        if (S_ISREG(status.st_mode))
            listing.files.push_back({name, encodedName, FileState::of(status), QString()});
        else
            listing.others.push_back({name, encodedName, FileState::of(status), aux::kindOf(status.st_mode)});
        return 0;
    }
    const int followError = errno;
    struct stat link;
    if (::fstatat(folder, encodedName, &link, AT_SYMLINK_NOFOLLOW) != 0)
        // Gone since it was listed; anything else is the folder's.
        return errno == ENOENT ? 0 : errno;
    // A link: one that leads nowhere yet may lead to a file later.
    if (followError != ENOENT && followError != ENOTDIR)
        listing.others.push_back({name, encodedName, FileState(),
                                  QStringLiteral("a link that cannot be followed (%1)").arg(systemError(followError))});
    return 0;
}

} // namespace

QStringList FolderListing::fileNames() const
{
    QStringList names;
    names.reserve(int(files.size()));
    for (const ListedEntry& file : files)
        names.append(file.name);
    return names;
}

FolderListing listFolder(const QString& folder, const QString& nameFilter)
{
    FolderListing listing;
    const auto fail = [&listing](int error) {
        listing.problem = systemError(error);
        listing.missing = error == ENOENT || error == ENOTDIR;
        listing.files.clear();
        listing.others.clear();
        return listing;
    };
    if (folder.isEmpty())
        return fail(ENOENT);
    const std::unique_ptr<DIR, DirectoryCloser> directory(::opendir(QFile::encodeName(folder).constData()));
    if (!directory)
        return fail(errno);
    const int descriptor = ::dirfd(directory.get());
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        return fail(errno);
    listing.folder = FileState::of(status);

    const QRegularExpression filter(QRegularExpression::wildcardToRegularExpression(nameFilter),
                                    QRegularExpression::CaseInsensitiveOption);
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(directory.get());
        if (!entry) {
            if (errno != 0)
                return fail(errno);
            break;
        }
        // Hidden entries, "." and ".." among them.
        if (entry->d_name[0] == '.')
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        if (!filter.match(name).hasMatch())
            continue;
        if (const int error = addEntry(listing, descriptor, entry->d_name, name))
            return fail(error);
    }
    const auto byName = [](const ListedEntry& a, const ListedEntry& b) {
        return a.name != b.name ? a.name < b.name : a.encodedName < b.encodedName;
    };
    std::sort(listing.files.begin(), listing.files.end(), byName);
    std::sort(listing.others.begin(), listing.others.end(), byName);
    return listing;
}

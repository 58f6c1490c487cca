#include "application/HotFolders/FolderListing.h"

#include "basics/FileDescriptor.h"
#include "basics/FileKind.h"
#include "basics/FileSystemTraits.h"
#include "basics/PathWalk.h"
#include "basics/SharedFolders.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <memory>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

struct DirectoryCloser
{
    void operator()(DIR* directory) const { ::closedir(directory); }
};

FolderIdentity identityOf(int folder, const struct stat& status, bool numbersTell)
{
    FolderIdentity identity{quint64(status.st_dev), quint64(status.st_ino), std::nullopt, numbersTell};
    struct statx born = {};
    if (::statx(folder, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_BTIME, &born) == 0 &&
        (born.stx_mask & STATX_BTIME) != 0)
        identity.born = qint64(born.stx_btime.tv_sec) * 1000000000 + born.stx_btime.tv_nsec;
    return identity;
}

void addFollowed(FolderListing& listing, const ListedEntry& entry, const struct stat& status)
{
    if (S_ISREG(status.st_mode))
        listing.files.push_back(entry);
    else
        listing.others.push_back({entry.name, entry.encodedName, entry.state, aux::kindOf(status.st_mode)});
}

// Into files or others; 0, or the error of a folder that cannot be searched,
// which fails the listing.
int addEntry(FolderListing& listing, int folder, const struct stat& folderStatus, const char* encodedName,
             const QString& name, bool numbersTell)
{
    struct stat status;
    if (::fstatat(folder, encodedName, &status, AT_SYMLINK_NOFOLLOW) != 0)
        // Gone since it was listed; anything else is the folder's.
        return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(status.st_mode)) {
        if (aux::mayReadFile(folderStatus, status))
            addFollowed(listing, {name, encodedName, FileState::of(status, numbersTell), QString()}, status);
        else
            listing.others.push_back(
                {name, encodedName, FileState::of(status, numbersTell),
                 QStringLiteral("a file with %1 names in a folder that others may write").arg(status.st_nlink)});
        return 0;
    }
    // Whoever may write the folder may have planted it to have the runner
    // read, and remove, a file they may not touch themselves.
    if (const QString refusal = aux::linkRefusal(folder, folderStatus, status); !refusal.isEmpty()) {
        listing.others.push_back(
            {name, encodedName, FileState::of(status, numbersTell),
             QStringLiteral("a link %1, not followed in a folder that others may write").arg(refusal)});
        return 0;
    }
    struct stat followed;
    if (::fstatat(folder, encodedName, &followed, 0) == 0) {
        addFollowed(listing, {name, encodedName, FileState::of(followed, numbersTell), QString()}, followed);
        return 0;
    }
    // One that leads nowhere yet may lead to a file later.
    const int followError = errno;
    if (followError != ENOENT && followError != ENOTDIR)
        listing.others.push_back(
            {name, encodedName, FileState(),
             QStringLiteral("a link that cannot be followed (%1)").arg(qt_error_string(followError))});
    return 0;
}

// The folder at the path, reached a folder at a time; invalid, with the
// listing failed, when it cannot be.
aux::FileDescriptor openFolder(const QString& path, FolderListing& listing)
{
    const auto fail = [&listing](const QString& problem, bool missing) {
        listing.problem = problem;
        listing.missing = missing;
        return aux::FileDescriptor();
    };
    if (path.isEmpty())
        return fail(qt_error_string(ENOENT), true);
    aux::PathWalk walk(QFile::encodeName(path));
    std::optional<struct stat> found;
    if (!walk.followLinks(found))
        return fail(walk.reason(), walk.problem() == aux::FileProblem::Missing);
    if (!found)
        return fail(qt_error_string(ENOENT), true);
    if (!S_ISDIR(found->st_mode))
        return fail(qt_error_string(ENOTDIR), true);
    aux::FileDescriptor opened(
        ::openat(walk.folder(), walk.name().constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!opened) {
        const int error = errno;
        return fail(qt_error_string(error), error == ENOENT || error == ENOTDIR);
    }
    return opened;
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

FolderListing listFolder(const QString& folder, const QString& nameFilter,
                         const std::function<void(int folder)>& opened)
{
    FolderListing listing;
    const auto fail = [&listing](int error) {
        listing.problem = qt_error_string(error);
        listing.missing = false;
        listing.files.clear();
        listing.others.clear();
        return listing;
    };
    aux::FileDescriptor descriptor = openFolder(folder, listing);
    if (!descriptor)
        return listing;
    struct stat status;
    if (::fstat(descriptor.get(), &status) != 0)
        return fail(errno);
    // A file there is told by its inode number only where the number stays.
    const bool numbersTell = aux::fileSystemOf(descriptor.get()).keepsInodeNumbers;
    listing.folder = identityOf(descriptor.get(), status, numbersTell);
    if (opened)
        opened(descriptor.get());
    const int listed = aux::duplicate(descriptor.get());
    const std::unique_ptr<DIR, DirectoryCloser> directory(listed >= 0 ? ::fdopendir(listed) : nullptr);
    if (!directory) {
        const int error = errno;
        if (listed >= 0)
            ::close(listed);
        return fail(error);
    }

    const QRegularExpression filter(QRegularExpression::wildcardToRegularExpression(nameFilter),
                                    QRegularExpression::CaseInsensitiveOption);
    // Known by their names alone: a link among them may lead into a file
    // system that never answers, and whoever reads a job's preset name would
    // wait on it.
    QSet<QByteArray> presets;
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
        const QByteArray encodedName(entry->d_name);
        if (encodedName.endsWith(localPresetSuffix))
            presets.insert(encodedName);
        const QString name = QFile::decodeName(entry->d_name);
        if (!filter.match(name).hasMatch())
            continue;
        if (const int error = addEntry(listing, descriptor.get(), status, entry->d_name, name, numbersTell))
            return fail(error);
    }
    for (ListedEntry& file : listing.files)
        file.localPreset = presets.contains(file.encodedName + localPresetSuffix);
    const auto byName = [](const ListedEntry& a, const ListedEntry& b) {
        return a.name != b.name ? a.name < b.name : a.encodedName < b.encodedName;
    };
    std::sort(listing.files.begin(), listing.files.end(), byName);
    std::sort(listing.others.begin(), listing.others.end(), byName);
    return listing;
}

#pragma once

#include <QString>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace aux {

// True when users other than the runner may put entries in the folder: it
// belongs to another user, or its group or others may write it, sticky or not.
bool othersMayWrite(const struct stat& folder, uid_t runner);

// The rule every job's read and every write keeps for a symbolic link: in a
// folder that others may write, a link is followed only when it belongs to the
// runner or to root. Anyone who may write there could have planted it to lead
// the runner onto a file of the runner's that they may not read or write
// themselves; the folder's owner is no exception, since whoever owns a
// folder's parent may put another folder in its place. Where the folder's
// file system records no owners (drives and shares of other systems, file
// systems in user space), a link shows the owner the mount gives every entry,
// whoever made it, and none is followed there. Empty when the link in the
// folder may be followed; else what makes it untrusted, to follow "the link
// <path>": "of user nobody (65534)", or "on a file system that records no
// owners".
QString linkRefusal(int folder, const struct stat& folderStatus, const struct stat& link, uid_t runner = ::geteuid());

// The rule every job's read keeps for a file with more than one name: in a
// folder that others may write, it is not read. Where the kernel lets anyone
// give any file another name (protected_hardlinks off), whoever may write
// there could have named a private file of the runner's to have its content
// published; the name's owner is the file's and tells nothing.
bool mayReadFile(const struct stat& folder, const struct stat& file, uid_t runner = ::geteuid());

} // namespace aux

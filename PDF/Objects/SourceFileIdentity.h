#pragma once

#include "basics/FileDescriptor.h"
#include "basics/FileState.h"

#include <QString>

#include <memory>

namespace pdf {

// The file a source is read from, as it was when it was opened. The engine
// reads a document's objects from its file as they are needed, long after it
// opened it: what another program cuts or rewrites in it meanwhile would be
// read as objects gone, and written as sheets without their pages. The file
// is told as the hot folders tell the files they look at (FileState), and it
// is the open file that is looked at: one that another file replaced under
// its name, or that was removed, is still read whole.
class SourceFileIdentity
{
public:
    // Taken right before the engine opens the file at the path, or the one
    // open at the descriptor, each held open to be looked at again; nothing
    // when there is no such file, as for a document that no file holds.
    static std::shared_ptr<const SourceFileIdentity> take(const QString& path, int descriptor = -1);
    // The file open at `held`, as it is now.
    SourceFileIdentity(QString path, aux::FileDescriptor held);

    const QString& path() const { return m_path; }
    // Whether the file is no longer as it was.
    bool changed() const;

private:
    FileState now() const;

    QString m_path;
    aux::FileDescriptor m_held;
    FileState m_opened;
};

// What stops an export whose source is not the file it was when it was
// opened, or whose objects the engine could not read while it wrote.
QString sourceChangedText(const QString& path);
// Stops the export so: throws toolbox::error::exception with that text.
[[noreturn]] void failSourceChanged(const QString& path);

} // namespace pdf

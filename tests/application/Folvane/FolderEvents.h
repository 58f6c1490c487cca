#pragma once

#include "basics/FileDescriptor.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <deque>
#include <functional>

namespace program_test {

// What happens to the entries of a folder, from the moment the object is
// made: the kernel queues every event, so an entry that comes and goes in a
// moment is seen as surely as one that stays. A job's steps show in the
// folder of its target: its folder appears before its child starts, and the
// output takes the target's name once the child has ended and its output
// has been checked.
class FolderEvents
{
public:
    explicit FolderEvents(const QString& folder);

    // False when the folder could not be watched: it is gone, say.
    bool watching() const { return bool(m_watch); }

    // Waits until an entry whose name passes appears in the folder (made, or
    // renamed into it); false after the limit.
    bool awaitArrival(const std::function<bool(const QByteArray& name)>& passes, std::chrono::milliseconds limit);
    // Forgets what has arrived so far.
    void forget();

private:
    aux::FileDescriptor m_watch;
    // Names of arrivals read and not yet waited for, oldest first.
    std::deque<QByteArray> m_arrived;
};

// A job's folder beside its target: hidden, ending in ".part".
bool isJobFolder(const QByteArray& name);
// The jobs' folders in the folder, sorted.
QStringList jobFoldersIn(const QString& folder);

} // namespace program_test

#pragma once

#include "application/Basics/FileDescriptor.h"

#include <QString>

// Where a job's child writes its output: a hidden folder beside the target, on
// the target's file system. The target's folder gains no file, let alone one
// ending in ".pdf", so nothing that watches it takes a run that is still to
// fail for a result, and the target changes only when commit puts the output
// in its place. A target that is a symbolic link is replaced where the link
// leads, as the file writer does. The folder goes, with whatever is left in
// it, when the object goes; one that a killed program left goes with the next
// job of the target.
class StagedOutput
{
public:
    explicit StagedOutput(const QString& target);
    ~StagedOutput();

    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;

    // Empty when the folder was made; otherwise why not, for the job's log.
    QString problem() const;
    QString target() const { return m_target; }
    // The file the child is to write: the target's name inside the folder.
    QString path() const { return m_path; }

    // Puts the output in the target's place, with the replaced file's
    // permission bits and, for root, its owner and group, and syncs the
    // target's folder. A target that is no regular file, or that its owner may
    // not write, stays. Empty on success; otherwise why not, and the output is
    // still at path.
    QString commit();

private:
    const QString m_target;
    // Empty when it could not be made, and m_problem says why.
    QString m_folder;
    // The folder, locked while it is in use.
    aux::FileDescriptor m_lock;
    QString m_problem;
    QString m_path;
};

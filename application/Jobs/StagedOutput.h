#pragma once

#include "application/Jobs/FailedOutput.h"
#include "application/Jobs/ImpositionProcess.h"
#include "basics/FileDescriptor.h"
#include "basics/OwnFolder.h"
#include "basics/WriteTarget.h"

#include <QByteArray>
#include <QString>

// Where a job's child writes its output: a hidden folder beside the target, on
// the target's file system, made, used and removed through descriptors held
// from its making. The target's folder gains no file, let alone one ending in
// ".pdf", so nothing that watches it takes a run that is still to fail for a
// result, and the target changes only when commit puts the output in its
// place. The target is found as the file writer finds it (aux::WriteTarget),
// and its folder is held from then on: whoever moves that folder away while
// the child runs, and puts another folder or a link in its place, has the
// output put into the folder held, wherever it is now, and never into what
// took its path. Whoever may write the target's folder may also move the
// hidden folder away and put something in its place: the child still writes
// into the folder made, nothing that took its name is read, and the job
// fails. The output ends in one of two ways, each said once: commit, which
// puts it in the target's place (aux::replaceTarget,
// aux::placeWithoutReplacing), or abandon, which moves what the child wrote
// aside. The folder goes, with what is in it, when the object goes, and an
// output dropped without either is logged; those a killed program left go
// with the next job in the folder, or when a batch or monitoring starts
// there.
class StagedOutput
{
public:
    explicit StagedOutput(const QString& target);
    // The target at the name the walk holds, before links there are followed.
    explicit StagedOutput(aux::PathWalk target);
    // Logs an output neither committed nor abandoned.
    ~StagedOutput();

    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;

    // Empty when the folder was made; otherwise why not, for the job's log.
    QString problem() const { return m_problem; }
    // Where the output is to go, as it was found when the folder was made.
    const aux::WriteTarget& destination() const { return m_destination; }
    // Where the child is to write: the target's name in the folder.
    OutputPlace place() const { return {m_folder.get(), m_name}; }

    // The output the child wrote, opened to read it through the folder held,
    // whatever its path names now: invalid, with errno set, when there is no
    // regular file. Never waits.
    aux::FileDescriptor openOutput() const;

    // Empty while the folder at its name is the one made; otherwise why what
    // is in it is not to be trusted.
    QString replacedProblem() const;

    struct Commit
    {
        // Why the output did not take the target's place; it is then still in the folder.
        QString problem;
        // What the job tells although the output took the target's place.
        QString warning;
        // Something had the target's name, which was not to be replaced; the
        // output is still in the folder.
        bool nameTaken = false;
    };
    // Puts the output in the target's place, with the replaced file's
    // permission bits and, for root, its owner and group, and syncs the
    // target's folder. A target that is no regular file, or that its owner may
    // not write, stays. Once the output took the place, it is committed;
    // otherwise it is still to be committed or abandoned.
    Commit commit();
    // Gives the output the name in the target's folder, only while nothing
    // has it (a link there is not followed), and syncs the folder.
    Commit commitWithoutReplacing(const QByteArray& name);

    // The output is not to take the target's place: what the child wrote is
    // moved beside the target (setAsideFailedOutput).
    FailedOutput abandon();

    // Removes the folders in the folder that jobs of killed programs left:
    // hidden folders named as these are, made as they are made
    // (aux::isOwnFolder), that no job holds, and that hold files only.
    static void removeAbandoned(const QString& folder);

private:
    // The target's name as given, which the output has in the folder.
    const QString m_name;
    aux::WriteTarget m_destination;
    // Committed once the output took its place.
    Commit settled(const Commit& committed);

    // The folder beside the target, locked while it is in use; invalid when
    // it could not be made, and m_problem says why.
    aux::OwnFolder m_folder;
    QString m_problem;
    // Committed or abandoned.
    bool m_settled = false;
};

#pragma once

#include "application/Jobs/ImpositionProcess.h"
#include "application/Steps/StepServer.h"
#include "basics/FileState.h"
#include "basics/OpenToRead.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <optional>

class JobReport;

// What came of the child and of putting its output in the target's place.
struct JobOutcome
{
    ImpositionProcessResult child;
    // The output took the target's place.
    bool imposed = false;
    // The output as it took the target's place; nothing there when it did not.
    FileState written;
};

// What a job brings to the steps every unattended job takes (runJobRecipe):
// its files and its child, and what a kind of job, the batch's or a hot
// folder's, does its own way among the steps.
class JobRecipe
{
public:
    virtual ~JobRecipe() = default;

    // The source, opened (aux::openToRead).
    virtual aux::OpenedFile openSource() = 0;
    // The preset, opened; sets the path that names it.
    virtual aux::OpenedFile openPreset(QString& path) = 0;
    // Told of the source as the job holds it, nothing when it could not be
    // opened; a reason the job may not go on, or nothing.
    virtual QString sourceTaken(const std::optional<FileState>& taken);
    // Told each time the target's path changes, the old path and the new.
    virtual void targetRenamed(const QString& from, const QString& to);
    // True when the output, open at the descriptor, may take the target's place.
    virtual bool isWhole(int output);
    // Told where the output is to go (the target's folder, open, and the name
    // in it) before the child starts, and again once it went there or not,
    // with what was written there.
    virtual void outputPending(int folder, const QByteArray& name);
    virtual void outputDone(int folder, const QByteArray& name, const FileState& written);
    // What the job does once the outcome is in the log, before the child's
    // output, with the source as the job holds it, which it may let go.
    virtual void afterwards(const JobOutcome& outcome, aux::OpenedFile& source);

    // The source's path for the log.
    QString sourcePath;
    QString target;
    // What has the target's name is replaced. Otherwise the output takes the
    // first free numbered form of the name, "report 1.pdf" for "report.pdf",
    // chosen before the child starts and again when another file took the
    // name meanwhile: nothing is replaced.
    bool overwrite = true;
    // The title of the log's part that holds the child's output.
    QString outputTitle;
    // What the child runs.
    ChildProgram child = ChildProgram::current();
    // Asked right before the child starts, which it starts only when told
    // so, told while it runs whether it waits for a file system's answer,
    // and told right after it has ended; without one the child starts at
    // once.
    ChildGate* childGate = nullptr;
};

// The steps every unattended job takes, in this order, each reaching the
// job's files only through what the steps before it hold: the source and the
// preset, opened once and held until the job ends; the target's folder and
// the job's folder beside it, held from the moment the target is looked at.
// The child reads the files held, the output is read through the job's
// folder, and nothing is reached by its path again, so whoever changes a name
// meanwhile decides nothing. A step that finds a reason not to go on fails
// the job with that reason as its one log line, and the job takes no further
// step. Otherwise the log holds the job's files, the child's warnings, where
// a failed job's output went, what the job does afterwards and the child's
// output, and the status tells the outcome only once the job has nothing left
// to do: a job shown as ended changes no file any more. Returns when the
// child has ended, which `stop` cancels at once, with what came of it: a
// failure without a child when a step before it failed the job. Runs on the
// job's worker.
ImpositionProcessResult runJobRecipe(JobReport& job, JobRecipe& recipe, const std::atomic_bool* stop);

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// How a run with administrator rights ended, in the interface's words; both
// texts are empty after a success.
struct ElevatedRunResult
{
    bool success = false;
    QString errorTitle;
    QString errorDescription;
};

// The command that runs the program with administrator rights: the program
// itself for root, else through pkexec; none without pkexec.
struct ElevatedCommand
{
    QString program;
    QStringList arguments;
};
std::optional<ElevatedCommand> elevatedCommand(const QString& program, const QStringList& arguments, bool asRoot,
                                               const QString& pkexec);

// The outcome codes: the child's exit code, authorizationRefused, or
// childNotRun when the child did not start or did not end by itself.
inline constexpr int authorizationRefused = -128;
inline constexpr int childNotRun = -1;
// pkexec passes the child's exit code on, except when the user dismissed the
// dialog (126) or was not authorised (127).
int outcomeOfPkexec(int exitCode);
ElevatedRunResult elevatedRunResult(int outcome);

// Runs this program (programPath) with the arguments and administrator rights,
// and waits until it has ended.
ElevatedRunResult runElevated(const QStringList& arguments);

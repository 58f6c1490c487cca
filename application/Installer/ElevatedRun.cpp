/*
 * Runs the program again as a child with administrator rights, waits for it and turns the way it
 * ended into texts for the interface. runElevated picks the command, directly when the process is
 * already root and through pkexec otherwise, and runs it to its end. The number that comes back is
 * mapped in two steps: outcomeOfPkexec folds pkexec's own codes into authorizationRefused, then
 * elevatedRunResult chooses the texts. The calling thread is blocked as long as the child runs.
 */
#include "application/Installer/ElevatedRun.h"

#include "basics/ChildDescriptors.h"
#include "basics/ProgramPath.h"
#include "basics/Translate.h"
#include "toolbox/logger/log.h"

#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace {

constexpr int pkexecDismissed = 126;
constexpr int pkexecNotAuthorized = 127;

// Runs as root: it starts with its standard streams and nothing else.
class StreamsOnly : public QProcess
{
protected:
    // QProcess calls this in the child between fork and exec, so it is the child's descriptors
    // that are closed, not this process's.
    void setupChildProcess() override { aux::keepOnlyAcrossExec({}); }
};

int runToEnd(const ElevatedCommand& command)
{
    StreamsOnly process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(command.program, command.arguments);
    // The -1 lifts the default limit of 30 seconds, so the user may take any time over the dialog.
    // A failed start makes the wait return false and a crash is no NormalExit; both become
    // childNotRun.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return childNotRun;
    return process.exitCode();
}

} // namespace

std::optional<ElevatedCommand> elevatedCommand(const QString& program, const QStringList& arguments, bool asRoot,
                                               const QString& pkexec)
{
    if (asRoot)
        return ElevatedCommand{program, arguments};
    if (pkexec.isEmpty())
        return std::nullopt;
    return ElevatedCommand{pkexec, QStringList{program} + arguments};
}

int outcomeOfPkexec(int exitCode)
{
    // 126 and 127 become -128, which no exit code from 0 to 255 can equal.
    return exitCode == pkexecDismissed || exitCode == pkexecNotAuthorized ? authorizationRefused : exitCode;
}

ElevatedRunResult elevatedRunResult(int outcome)
{
    // A childNotRun lands in the default branch and is shown as error code -1.
    switch (outcome) {
    case 0:
        return {true, {}, {}};
    case 1:
        return {false, translate("Installer", "Some of the installation operations failed"),
                translate("Installer", "Please make sure that no Acrobat is running and you have enough "
                                       "privileges to perform the operation.")};
    case 2:
        return {false, translate("Installer", "Fatal error"),
                translate("Installer", "Problems with accessing installation configuration file. Make sure you "
                                       "allowed Folvane full access to your computer when prompted.")};
    case authorizationRefused:
        return {false, translate("Installer", "Authorization error"),
                translate("Installer", "Please allow Folvane to make changes to your system, so it can "
                                       "install the plugins.")};
    default:
        return {false, translate("Installer", "Unknown error"),
                translate("Installer", "Error code is %1, please report this to developers").arg(outcome)};
    }
}

ElevatedRunResult runElevated(const QStringList& arguments)
{
    const bool asRoot = ::geteuid() == 0;
    const std::optional<ElevatedCommand> command =
        elevatedCommand(programPath(), arguments, asRoot, QStandardPaths::findExecutable(QStringLiteral("pkexec")));
    if (!command) {
        toolbox::logger::error()
            << "Administrator rights are needed to install the plug-in, and pkexec is not available";
        return elevatedRunResult(authorizationRefused);
    }
    const int outcome = runToEnd(*command);
    // For root no pkexec stood in between, so 126 or 127 would be the child's own code and stays
    // as it is.
    return elevatedRunResult(asRoot ? outcome : outcomeOfPkexec(outcome));
}

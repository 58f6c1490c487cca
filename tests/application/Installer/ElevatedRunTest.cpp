/*
 * Checks how the program is run with administrator rights and how its exit code becomes the words
 * shown to the user. The plain tests cover the pure steps: building the command, translating
 * pkexec's codes and choosing the texts. The ElevatedRunAsRoot tests put a shell script in the
 * program's place and start it through runElevated(), which as root involves no pkexec. They read
 * back what the script wrote to a file, or compare the result with that of elevatedRunResult() for
 * the same code.
 */
#include "application/Installer/ElevatedRun.h"
#include "tests/application/Installer/AcrobatLayout.h"
#include "tests/support/QStringPrinting.h"

#include "basics/ProgramPath.h"
#include "basics/WholeFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Joins the three fields so that one comparison covers them all; a success has both texts empty
// and reads "success |  | ".
QString textsOf(const ElevatedRunResult& result)
{
    return QString("%1 | %2 | %3")
        .arg(result.success ? "success" : "failure", result.errorTitle, result.errorDescription);
}

// A shell script as the program run elevated.
void runScriptAsProgram(const QString& body)
{
    // The space in the name also shows that the path is not split on its way to being started.
    const QString path = QDir::temp().filePath("elevated program");
    aux::writeWholeFile(path, ("#!/bin/sh\n" + body + "\n").toUtf8());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // This path is shared by the whole process and stays set until the fixture's TearDown() clears
    // it.
    setProgramPath(path);
}

const QString authorization = "failure | Authorization error | Please allow Folvane to make changes to your system, "
                              "so it can install the plugins.";

} // namespace

TEST(ElevatedRun, RootRunsTheProgramItselfOthersGoThroughPkexec)
{
    // The space and the quotes must come through as they are: arguments stay separate list
    // elements and get no quoting.
    const QStringList arguments{"--install-plugins=/t/a b", "--log-file=/t/'x\""};
    const std::optional<ElevatedCommand> root = elevatedCommand("/app/Folvane", arguments, true, "/usr/bin/pkexec");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->program, "/app/Folvane");
    EXPECT_EQ(root->arguments, arguments);

    const std::optional<ElevatedCommand> user = elevatedCommand("/app/Folvane", arguments, false, "/usr/bin/pkexec");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->program, "/usr/bin/pkexec");
    // pkexec takes the program to run as its first argument, and that program's own arguments
    // follow.
    EXPECT_EQ(user->arguments, QStringList{"/app/Folvane"} + arguments);

    // Without root and without a pkexec there is no way to elevate, so no command is returned.
    EXPECT_FALSE(elevatedCommand("/app/Folvane", arguments, false, ""));
}

TEST(ElevatedRun, OutcomesInTheInterfacesWords)
{
    EXPECT_EQ(textsOf(elevatedRunResult(0)), "success |  | ");
    EXPECT_EQ(textsOf(elevatedRunResult(1)),
              "failure | Some of the installation operations failed | Please make sure that no Acrobat is running "
              "and you have enough privileges to perform the operation.");
    EXPECT_EQ(textsOf(elevatedRunResult(2)),
              "failure | Fatal error | Problems with accessing installation configuration file. Make sure you "
              "allowed Folvane full access to your computer when prompted.");
    EXPECT_EQ(textsOf(elevatedRunResult(authorizationRefused)), authorization);
    // A code with no text of its own is reported by number, and so is childNotRun, which shows as
    // -1.
    EXPECT_EQ(textsOf(elevatedRunResult(3)),
              "failure | Unknown error | Error code is 3, please report this to developers");
    EXPECT_EQ(textsOf(elevatedRunResult(childNotRun)),
              "failure | Unknown error | Error code is -1, please report this to developers");
}

TEST(ElevatedRun, PkexecRefusalsAreAuthorizationErrors)
{
    // pkexec uses 126 and 127 for its own failures, so both become authorizationRefused; 0, 1 and
    // 2 are the program's codes and pass through.
    EXPECT_EQ(textsOf(elevatedRunResult(outcomeOfPkexec(126))), authorization);
    EXPECT_EQ(textsOf(elevatedRunResult(outcomeOfPkexec(127))), authorization);
    EXPECT_EQ(outcomeOfPkexec(0), 0);
    EXPECT_EQ(outcomeOfPkexec(1), 1);
    EXPECT_EQ(outcomeOfPkexec(2), 2);
}

class ElevatedRunAsRoot : public installer_test::AcrobatLayoutAsRoot
{
protected:
    // Runs after a failed assertion too, so a later test in this process does not start the script
    // left by this one.
    void TearDown() override { setProgramPath({}); }
};

TEST_F(ElevatedRunAsRoot, ArgumentsReachTheProgramUnchanged)
{
    const QString received = QDir::temp().filePath("received");
    // Writes one line for each argument. The quoted variable and the %s format keep the script's
    // own shell from splitting or expanding what it received.
    runScriptAsProgram("for argument; do printf '%s\\n' \"$argument\"; done > '" + received + "'");
    // A shell on the way would expand $HOME, run the backquoted x and strip the quotes, and the
    // comparison below would then fail.
    const QStringList arguments{"--install-plugins=/t/a b/'single' \"double\" $HOME `x` \\n",
                                "--log-file=/t/ends with a quote\""};
    EXPECT_TRUE(runElevated(arguments).success);
    EXPECT_EQ(QString::fromUtf8(aux::readWholeFile(received)), arguments.join('\n') + '\n');
}

// Run as root, it would hold whatever the program has open.
TEST_F(ElevatedRunAsRoot, TheProgramStartsWithNoneOfTheFilesThatAreOpen)
{
    const QString leftOpen = QDir::temp().filePath("left open");
    // Opened as a library may open it: not closed at an exec.
    const int descriptor = ::open(QFile::encodeName(leftOpen).constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(descriptor, 0);
    const QString held = QDir::temp().filePath("held");
    // Lists the targets of the shell's own descriptors. The final exit 0 hides a readlink that
    // failed on a descriptor closed since the folder was read, which would otherwise become the
    // outcome.
    runScriptAsProgram("for open in /proc/$$/fd/*; do readlink \"$open\"; done > '" + held + "'; exit 0");

    EXPECT_TRUE(runElevated({}).success);
    ::close(descriptor);
    const QString heldFiles = QString::fromUtf8(aux::readWholeFile(held));
    // The script's output goes to this file, so its own path should be listed at least. An empty
    // result would mean the script saw nothing, and the next check would then pass without proof.
    EXPECT_FALSE(heldFiles.isEmpty());
    EXPECT_FALSE(heldFiles.contains(leftOpen)) << heldFiles.toStdString();
}

TEST_F(ElevatedRunAsRoot, TheProgramsExitCodeIsTheOutcome)
{
    for (const int code : {0, 1, 2, 3}) {
        runScriptAsProgram(QString("exit %1").arg(code));
        // The texts for these codes are spelled out in the test of the outcomes, so comparing with
        // the same function is enough here.
        EXPECT_EQ(textsOf(runElevated({})), textsOf(elevatedRunResult(code)));
    }
    // Only pkexec's own refusals mean a refused authorization.
    runScriptAsProgram("exit 126");
    // The script is started directly, so 126 is the program's own code and is not translated by
    // outcomeOfPkexec().
    EXPECT_EQ(runElevated({}).errorDescription, "Error code is 126, please report this to developers");
}

TEST_F(ElevatedRunAsRoot, AProgramThatDoesNotRunToItsEndIsAnUnknownError)
{
    // The shell kills itself with a signal and so leaves no exit code. The missing program below
    // never starts at all. Both give childNotRun.
    runScriptAsProgram("kill -SEGV $$");
    EXPECT_EQ(textsOf(runElevated({})), textsOf(elevatedRunResult(childNotRun)));
    setProgramPath(QDir::temp().filePath("no such program"));
    EXPECT_EQ(textsOf(runElevated({})), textsOf(elevatedRunResult(childNotRun)));
}

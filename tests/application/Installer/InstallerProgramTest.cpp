// The built program in its installer modes, run as a child as root, as CI runs it.
#include "application/Installer/AcrobatDiscovery.h"
#include "application/Installer/InstallationPlan.h"
#include "application/Installer/PluginLink.h"
#include "tests/application/Installer/AcrobatLayout.h"
#include "tests/support/QStringPrinting.h"

#include "basics/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gmock/gmock.h>

using ::testing::Contains;

namespace {

// The console text is all of standard output followed by all of standard error, so its order says
// nothing about which stream wrote first.
struct ProgramRun
{
    int exitCode = -1;
    QString console;
};

// Every log entry without its time: "INFORMATION: Installing ... OK".
QStringList logEntries(const QString& path)
{
    QFile file(path);
    // A log that can't be opened gives an empty list, so the caller's Contains check is what
    // fails.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList entries;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
        entries.append(line.mid(9).simplified());
    return entries;
}

class InstallerProgram : public installer_test::AcrobatLayoutAsRoot
{
protected:
    // The arguments go to the child as a list, without a shell, so paths with blanks need no
    // quotes. The checks are EXPECT and not ASSERT because ASSERT can't be used in a function that
    // returns a value; after a timeout the test goes on with what was read.
    static ProgramRun run(const QStringList& arguments)
    {
        QProcess program;
        program.start(FOLVANE_PROGRAM, arguments);
        EXPECT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        return {program.exitCode(),
                QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError())};
    }

    // The plan as the presenter writes it, from the installations found with
    // the states given.
    static QString writePlan(const QList<bool>& wanted)
    {
        QVariantList plan;
        const QList<AcrobatInstallation> installations = discoverAcrobats();
        for (int i = 0; i < installations.size(); ++i) {
            AcrobatInstallation installation = installations[i];
            // The states pair with the installations by index, and value(i) gives false past the
            // end, so a list that is too short asks for the remaining links to be removed.
            installation.installed = wanted.value(i);
            plan.append(planEntry(installation));
        }
        const QString path = QDir::temp().filePath("plan");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed when the function returns, so the whole plan is on disk before a
        // caller starts the child.
        writeInstallationPlan(file, plan);
        return path;
    }

    static QString logPath() { return QDir::temp().filePath("logs with blanks/installation-plugin-3.txt"); }
};

} // namespace

TEST_F(InstallerProgram, APlanMakesAndRemovesTheLinks)
{
    addBundle("Adobe Acrobat DC/Acrobat.app", "23.1");
    addBundle("Adobe Acrobat 2020/Acrobat.app", "20.0");
    const QString dc = pluginLink("DC");
    const QString v2020 = pluginLink("2020");
    // The link to be removed points at another copy: removal goes by the link's own path, not by
    // its target.
    QFile::link("/elsewhere/Folvane.acroplugin", v2020);

    // writePlan() looks for the installations itself, so the bundles must exist by now. The first
    // state, true, belongs to DC and the second, false, to 2020.
    const ProgramRun install = run({"--install-plugins=" + writePlan({true, false}), "--log-file=" + logPath()});
    EXPECT_EQ(install.exitCode, 0) << install.console.toStdString();
    EXPECT_EQ(linkTarget(dc), bundledPlugin());
    EXPECT_FALSE(existsOrIsLink(v2020));
    const QStringList entries = logEntries(logPath());
    EXPECT_THAT(entries, Contains("INFORMATION: Plugin folder location: " + bundledPlugin()));
    EXPECT_THAT(entries, Contains("INFORMATION: Installing " + dc + "... OK"));
    EXPECT_THAT(entries, Contains("INFORMATION: Removing " + v2020 + "... OK"));
    EXPECT_THAT(entries, Contains("INFORMATION: Installation done. Number of errors: 0"));
    EXPECT_TRUE(install.console.contains("Installation done. Number of errors: 0"));
}

TEST_F(InstallerProgram, AFailedEntryEndsWithOneAndAnUnreadablePlanWithTwo)
{
    addBundle("Adobe Acrobat 2020/Acrobat.app", "20.0");
    const QString plan = writePlan({true});
    // One entry that fails gives 1; the two runs below give 2 because there is no plan to work on.
    EXPECT_EQ(run({"--install-plugins=" + plan, "--log-file=" + logPath()}).exitCode, 1);
    // With false, pluginLink() names the path without making its folder, and that missing folder
    // is why the entry fails. Making it before the run would let the installation succeed.
    EXPECT_THAT(logEntries(logPath()), Contains("ERROR: Installing " + pluginLink("2020", false) + "... FAILED"));

    EXPECT_EQ(run({"--install-plugins=" + plan + ".missing", "--log-file=" + logPath()}).exitCode, 2);
    // The program logs two blanks before the dash; logEntries() has folded them into one.
    EXPECT_THAT(logEntries(logPath()), Contains("INFORMATION: - Error: File not found"));

    // The file now opens without trouble but doesn't decode, which is told apart from a missing
    // one by the message and not by the exit code.
    aux::writeWholeFile(plan, "no plan");
    EXPECT_EQ(run({"--install-plugins=" + plan, "--log-file=" + logPath()}).exitCode, 2);
    EXPECT_THAT(logEntries(logPath()), Contains("ERROR: - Error: The plan file is damaged"));
}

TEST_F(InstallerProgram, UninstallRemovesEveryLink)
{
    addBundle("Adobe Acrobat DC/Acrobat.app", "23.1");
    addBundle("Adobe Acrobat 2017/Acrobat.app", "17.0");
    const QString dc = pluginLink("DC");
    const QString v2017 = pluginLink("2017");
    // One link leads to this copy and one to another; uninstalling must remove both.
    QFile::link(bundledPlugin(), dc);
    QFile::link("/elsewhere/Folvane.acroplugin", v2017);

    EXPECT_EQ(run({"--uninstall-plugins"}).exitCode, 0);
    EXPECT_FALSE(existsOrIsLink(dc));
    EXPECT_FALSE(existsOrIsLink(v2017));
    // Without --log-file the log goes to this fixed place below the temporary folder.
    const QString defaultLog = QDir::temp().filePath("Folvane/installation-plugin-3.txt");
    EXPECT_THAT(logEntries(defaultLog), Contains("INFORMATION: Removing " + dc + "... OK"));
    EXPECT_THAT(logEntries(defaultLog), Contains("INFORMATION: Removing " + v2017 + "... OK"));
}

TEST_F(InstallerProgram, NoLogIsWrittenThroughASymbolicLink)
{
    const QString precious = QDir::temp().filePath("precious");
    aux::writeWholeFile(precious, "kept");
    const QString linkedLog = QDir::temp().filePath("linked log");
    QFile::link(precious, linkedLog);

    const ProgramRun given = run({"--uninstall-plugins", "--log-file=" + linkedLog});
    EXPECT_EQ(given.exitCode, 2);
    // The message is looked for on the console, because the log it would otherwise go to is the
    // one refused.
    EXPECT_TRUE(given.console.contains(" - Error: The log file is a symbolic link"));
    EXPECT_EQ(aux::readWholeFile(precious), "kept");

    // The same check for the default log path. Its folder is made first, since a link can't be
    // created in a folder that doesn't exist.
    QDir().mkpath(QDir::temp().filePath("Folvane"));
    QFile::link(precious, QDir::temp().filePath("Folvane/installation-plugin-3.txt"));
    EXPECT_EQ(run({"--uninstall-plugins"}).exitCode, 2);
    EXPECT_EQ(aux::readWholeFile(precious), "kept");
}

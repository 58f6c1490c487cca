// The plan executor: what it makes and removes on disk, and its log.
#include "application/Installer/InstallationPlan.h"
#include "application/Installer/InstallerModes.h"
#include "application/Installer/PluginLink.h"
#include "tests/application/Installer/AcrobatLayout.h"
#include "tests/application/Presets/LogLines.h"
#include "tests/support/QStringPrinting.h"

#include "basics/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using installer_test::AcrobatLayout;

namespace {

// Built by hand and not with planEntry(), so that a test can pass a path no discovery would give,
// such as an empty or a relative one. The folder is derived from the link: "/nowhere/Plug-Ins/x"
// gives "/nowhere/Plug-Ins".
QVariantMap entry(const QString& link, bool wanted)
{
    return {{"symlink", link},
            {"enabled", wanted},
            {"acrobat-version", "Acrobat 20.0"},
            {"acrobat-path", "/Apps/Acrobat.app"},
            {"acrobat-plugins", QFileInfo(link).path()},
            {"platform", ""}};
}

struct PlanRun
{
    int exitCode = -1;
    // The log entries between "Processing according to the plan" and the closing line.
    QStringList steps;
    QStringList all;
};

PlanRun execute(const QVariantList& plan)
{
    // Must exist before the plan runs, as its entries are what the run is judged by.
    presets_test::LogLines log;
    PlanRun run;
    run.exitCode = executeInstallationPlan(plan);
    run.all = log.entries();
    const int start = run.all.indexOf("INFORMATION: Processing according to the plan");
    // Takes what lies between the marker and the last entry. An empty plan logs four entries with
    // the marker at index 2, so the length is 4 - 2 - 2 = 0. Were the marker missing, start would
    // be -1 and the steps would begin with the first entry of the log.
    run.steps = run.all.mid(start + 1, run.all.size() - start - 2);
    return run;
}

QString tempPath(const QString& name)
{
    return QDir::temp().filePath(name);
}

} // namespace

TEST(PlanExecution, AnEmptyPlanLogsTheFixedLinesAndSucceeds)
{
    const PlanRun run = execute({});
    EXPECT_EQ(run.exitCode, 0);
    // These four entries frame any steps a plan brings; the test of uninstalling without links
    // counts on their number.
    EXPECT_EQ(
        run.all,
        (QStringList{"INFORMATION: Installation plan:", "INFORMATION: Plugin folder location: " + pluginBundlePath(),
                     "INFORMATION: Processing according to the plan",
                     "INFORMATION: Installation done. Number of errors: 0"}));
    // Beside this program's folder, as the bundle's Resources are beside MacOS.
    EXPECT_EQ(pluginBundlePath(),
              QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Resources/Folvane.acroplugin"));
}

TEST(PlanExecution, ThePlanIsLoggedEntryByEntry)
{
    // The second entry is an empty map. Its missing values print as nothing, "install" included,
    // whereas a stored false prints as "false".
    const PlanRun run = execute({entry("/nowhere/Plug-Ins/Folvane 3.acroplugin", false), QVariantMap{}});
    EXPECT_EQ(run.all.mid(0, 3),
              (QStringList{
                  "INFORMATION: Installation plan:",
                  "INFORMATION:  - path: /nowhere/Plug-Ins/Folvane 3.acroplugin, install: false, version:Acrobat 20.0, "
                  "main path: /Apps/Acrobat.app",
                  "INFORMATION:  - path: , install: , version:, main path: "}));
}

TEST_F(AcrobatLayout, AWantedLinkIsAlwaysMadeAgainToThisCopy)
{
    const QString link = pluginLink("2020");
    // QFile::link() doesn't replace an existing name, so the old link has to go before the new one
    // can be made.
    QFile::link("/elsewhere/Folvane.acroplugin", link);

    const PlanRun run = execute({entry(link, true)});
    EXPECT_EQ(run.steps,
              (QStringList{"INFORMATION: Symlink " + link + " already exists. Trying to remove it first",
                           "INFORMATION:  - removed successfully", "INFORMATION: Installing " + link + "... OK"}));
    EXPECT_EQ(run.all.last(), "INFORMATION: Installation done. Number of errors: 0");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(linkTarget(link), pluginBundlePath());
}

TEST_F(AcrobatLayout, AMissingPluginFolderIsNotMade)
{
    // With false the plug-in folder is left out, so there is no place for the link.
    const QString link = pluginLink("2020", false);
    const PlanRun run = execute({entry(link, true)});
    EXPECT_EQ(run.steps, QStringList{"ERROR: Installing " + link + "... FAILED"});
    EXPECT_EQ(run.all.last(), "INFORMATION: Installation done. Number of errors: 1");
    EXPECT_EQ(run.exitCode, 1);
    // A failed entry must not leave a new folder behind either.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(link).path()));
}

TEST_F(AcrobatLayout, UnwantedLinksAreRemovedAndAbsentOnesSkipped)
{
    const QString dangling = pluginLink("DC");
    // The target doesn't exist. A check that follows the link would take it for absent and skip
    // it, so the executor has to look at the link itself.
    QFile::link("/nowhere/Folvane.acroplugin", dangling);
    const QString absent = pluginLink("2017");

    const PlanRun run = execute({entry(dangling, false), entry(absent, false)});
    EXPECT_EQ(run.steps, (QStringList{"INFORMATION: Removing " + dangling + "... OK",
                                      "INFORMATION: Skipping " + absent + " as it does not exist"}));
    EXPECT_EQ(run.exitCode, 0);
    // isSymLink() asks about the link and not its target, so it would still notice a dangling one
    // left behind.
    EXPECT_FALSE(QFileInfo(dangling).isSymLink());
}

TEST_F(AcrobatLayout, AFileOrFolderAtTheLinkPathStays)
{
    const QString folder = pluginLink("DC");
    QDir().mkpath(folder);
    const QString file = pluginLink("2020");
    aux::writeWholeFile(file, "a file of the user's");

    // The file comes twice, to go through removing as well as installing. Each of the three
    // entries counts as an error, yet the exit code below is 1: it tells that something failed,
    // not how often.
    const PlanRun run = execute({entry(folder, true), entry(file, false), entry(file, true)});
    EXPECT_EQ(run.steps,
              (QStringList{"INFORMATION: Symlink " + folder + " already exists. Trying to remove it first",
                           "ERROR:  - FAILED, skipping this Acrobat", "ERROR: Removing " + file + "... FAILED",
                           "INFORMATION: Symlink " + file + " already exists. Trying to remove it first",
                           "ERROR:  - FAILED, skipping this Acrobat"}));
    EXPECT_EQ(run.all.last(), "INFORMATION: Installation done. Number of errors: 3");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(aux::readWholeFile(file), "a file of the user's");
}

// Making a link there fails and counts; an unwanted one there is skipped
// uncounted, as an absent one is.
TEST_F(AcrobatLayout, NothingIsTouchedOutsideAPluginLinkPath)
{
    const QString victim = tempPath("victim");
    aux::writeWholeFile(victim, "precious");
    // A true symbolic link, but not at a plug-in link path, so being a link is not enough to be
    // removed.
    const QString victimLink = tempPath("victim link");
    QFile::link(victim, victimLink);
    // The name ends in "Plug-Ins" without being it, so comparing the end of the path alone would
    // wrongly accept this folder.
    const QString lookalikeFolder = tempPath("MyPlug-Ins");
    QDir().mkpath(lookalikeFolder);
    const QString lookalike = lookalikeFolder + "/Folvane 3.acroplugin";
    const QString good = pluginLink("2020");

    // Of the eight entries four count as errors: the wanted ones for the victim, the empty path,
    // the relative path and the lookalike. The three unwanted ones are skipped. The good entry
    // stands last to show that the work goes on after failures.
    const PlanRun run =
        execute({entry(victim, false), entry(victimLink, false), entry(victim, true), entry("", true), entry("", false),
                 entry("Plug-Ins/Folvane 3.acroplugin", true), entry(lookalike, true), entry(good, true)});
    // An unwanted path that exists is named as no plug-in link, while the empty one is reported as
    // absent; the two blanks in its message stand around the empty path.
    EXPECT_EQ(run.steps, (QStringList{"INFORMATION: Skipping " + victim + " as it is no plug-in link",
                                      "INFORMATION: Skipping " + victimLink + " as it is no plug-in link",
                                      "ERROR: Installing " + victim + "... FAILED", "ERROR: Installing ... FAILED",
                                      "INFORMATION: Skipping  as it does not exist",
                                      "ERROR: Installing Plug-Ins/Folvane 3.acroplugin... FAILED",
                                      "ERROR: Installing " + lookalike + "... FAILED",
                                      "INFORMATION: Installing " + good + "... OK"}));
    EXPECT_EQ(run.all.last(), "INFORMATION: Installation done. Number of errors: 4");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(aux::readWholeFile(victim), "precious");
    EXPECT_TRUE(QFileInfo(victimLink).isSymLink());
    EXPECT_FALSE(existsOrIsLink(lookalike));
    EXPECT_EQ(linkTarget(good), pluginBundlePath());
}

TEST_F(AcrobatLayout, UninstallRemovesEveryLinkFound)
{
    addBundle("Adobe Acrobat DC/Acrobat.app", "23.1");
    addBundle("Adobe Acrobat 2017/Acrobat.app", "17.0");
    addBundle("Adobe Acrobat 2020/Acrobat.app", "20.0");
    const QString dc = pluginLink("DC");
    const QString v2020 = pluginLink("2020");
    // This link dangles and must still be found, while 2017 below has none at all.
    QFile::link("/nowhere/Folvane.acroplugin", dc);
    QFile::link(pluginBundlePath(), v2020);

    presets_test::LogLines log;
    EXPECT_EQ(uninstallAllPlugins(), 0);
    const QStringList lines = log.entries();
    // DC is listed before 2020, and both carry "install: false", so uninstalling is an ordinary
    // plan in which no link is wanted.
    EXPECT_EQ(lines.mid(0, 3),
              (QStringList{"INFORMATION: Installation plan:",
                           "INFORMATION:  - path: " + dc + ", install: false, version:Acrobat 23.1, main path: " +
                               QDir::temp().filePath("Adobe Acrobat DC/Acrobat.app"),
                           "INFORMATION:  - path: " + v2020 + ", install: false, version:Acrobat 20.0, main path: " +
                               QDir::temp().filePath("Adobe Acrobat 2020/Acrobat.app")}));
    EXPECT_TRUE(lines.contains("INFORMATION: Removing " + dc + "... OK"));
    EXPECT_TRUE(lines.contains("INFORMATION: Removing " + v2020 + "... OK"));
    EXPECT_FALSE(existsOrIsLink(dc));
    EXPECT_FALSE(existsOrIsLink(v2020));
}

TEST_F(AcrobatLayout, UninstallWithoutLinksRunsAnEmptyPlan)
{
    addBundle("Adobe Acrobat DC/Acrobat.app", "23.1");
    presets_test::LogLines log;
    EXPECT_EQ(uninstallAllPlugins(), 0);
    // Four entries are the fixed lines of an empty plan. The bundle without a link gave no entry
    // of its own, for that would have added a line.
    EXPECT_EQ(log.entries().size(), 4);
}

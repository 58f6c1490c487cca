// The installer mode's plan file: what it accepts, and what ends the mode with 2.
#include "application/Installer/InstallationPlan.h"
#include "application/Installer/InstallerModes.h"
#include "application/Installer/PluginLink.h"
#include "tests/application/Installer/AcrobatLayout.h"
#include "tests/application/Presets/LogLines.h"
#include "tests/support/QStringPrinting.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

using installer_test::AcrobatLayout;

namespace {

QString planPath()
{
    return QDir::temp().filePath("plan file");
}

// Returns nothing because ASSERT_TRUE needs a void function; a failure leaves this helper but not
// the test that called it. The file is closed on return, so the mode reads it whole.
void writeFile(const QString& path, const std::function<void(QDataStream&)>& write)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    write(out);
}

struct ModeRun
{
    int exitCode = -1;
    QStringList log;
};

// Each call carries out the mode once more, with a log of its own, so calling it twice for the
// code and the log means two runs.
ModeRun runMode(const QString& path)
{
    presets_test::LogLines log;
    const int exitCode = installPluginsFromPlan(path);
    return {exitCode, log.entries()};
}

// Goes through planEntry(), so the keys are those the real writer uses. In a plan, installed says
// that the link is wanted, not that it exists.
QVariantMap linkEntry(const QString& link)
{
    AcrobatInstallation installation;
    installation.name = "Acrobat 20.0";
    installation.path = "/Apps/Acrobat.app";
    installation.pluginsFolder = QFileInfo(link).path();
    installation.symlink = link;
    installation.installed = true;
    return planEntry(installation);
}

} // namespace

TEST_F(AcrobatLayout, AWrittenPlanIsCarriedOut)
{
    const QString link = pluginLink("2020");
    QFile file(planPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    writeInstallationPlan(file, {linkEntry(link)});
    // Closed by hand because file is still in scope while the mode reads the path; bytes left in
    // its buffer would make the plan look cut short.
    file.close();

    const ModeRun run = runMode(planPath());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.log.contains("INFORMATION: Installing " + link + "... OK"));
    EXPECT_EQ(linkTarget(link), pluginBundlePath());
}

TEST(PlanFile, AMissingOrUnopenablePlanEndsWithTwo)
{
    EXPECT_EQ(runMode(planPath()).log, QStringList{"INFORMATION:  - Error: File not found"});
    EXPECT_EQ(runMode(planPath()).exitCode, 2);

    // A folder exists at the path but can't be opened as a file, which separates this message from
    // the one for a missing plan.
    QDir().mkpath(planPath());
    const ModeRun folder = runMode(planPath());
    EXPECT_EQ(folder.log, QStringList{"INFORMATION:  - Error: Can't open file"});
    EXPECT_EQ(folder.exitCode, 2);
}

TEST_F(AcrobatLayout, APlanPathThatIsASymbolicLinkIsRefused)
{
    const QString link = pluginLink("2020");
    // The plan behind the link is valid, so it would be carried out if the link were followed; the
    // plug-in link's absence shows it was not.
    const QString realPlan = QDir::temp().filePath("real plan");
    QFile file(realPlan);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    writeInstallationPlan(file, {linkEntry(link)});
    file.close();
    QFile::link(realPlan, planPath());

    const ModeRun run = runMode(planPath());
    EXPECT_EQ(run.log, QStringList{"ERROR:  - Error: The plan file is a symbolic link"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_FALSE(existsOrIsLink(link));

    QFile::remove(planPath());
    // A check for existence follows the link and would report a missing file, so the test for a
    // link has to come first.
    QFile::link("/nowhere/plan", planPath());
    EXPECT_EQ(runMode(planPath()).log, QStringList{"ERROR:  - Error: The plan file is a symbolic link"});
}

TEST(PlanFile, APlanThatDoesNotDecodeIsNoEmptyPlan)
{
    const QVariantMap good{{"symlink", "/x/Plug-Ins/Folvane 3.acroplugin"}, {"enabled", true}};
    // Each case must be told from an empty plan, which would succeed with nothing done. "cut
    // short" announces two entries and holds one; "bytes after the list" is a complete list with
    // one byte too many.
    const std::vector<std::pair<const char*, std::function<void(QDataStream&)>>> damaged = {
        {"empty file", [](QDataStream&) {}},
        {"cut short", [&](QDataStream& out) { out << quint32(2) << QVariant(good); }},
        {"count beyond the file", [](QDataStream& out) { out << quint32(0xffffffff); }},
        {"entry no map", [](QDataStream& out) { out << QVariantList{QString("text")}; }},
        {"value of another type",
         [](QDataStream& out) {
             // The number 1 would convert to true, but the reader wants a real bool.
             out << QVariantList{QVariantMap{{"enabled", 1}}};
         }},
        {"bytes after the list", [&](QDataStream& out) { out << QVariantList{good} << quint8(0); }},
    };
    for (const auto& [name, write] : damaged) {
        // Names the case in a failure, since the checks are the same for all of them.
        SCOPED_TRACE(name);
        QFile::remove(planPath());
        writeFile(planPath(), write);
        const ModeRun run = runMode(planPath());
        EXPECT_EQ(run.log, QStringList{"ERROR:  - Error: The plan file is damaged"});
        EXPECT_EQ(run.exitCode, 2);
    }
}

TEST(PlanFile, TheReaderTakesWhatQtWritesOfAPlan)
{
    // Holds values that are easily lost: a null string, an empty one, a false and an empty map.
    // Qt's own operator writes the list, so the reader is held to that format and not merely to
    // writeInstallationPlan().
    const QVariantList plan{QVariantMap{{"symlink", "/x/Plug-Ins/Folvane 3.acroplugin"},
                                        {"enabled", false},
                                        {"acrobat-version", QString()},
                                        {"platform", ""}},
                            QVariantMap{}};
    writeFile(planPath(), [&](QDataStream& out) { out << plan; });
    QFile file(planPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(readInstallationPlan(file), plan);
}

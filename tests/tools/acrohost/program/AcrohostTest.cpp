/*
 * Runs the built host program with the built plug-in and checks what can be seen from outside:
 * exit code, report lines, error output and the plug-in's log. Each test first lays out a plug-in
 * copy, either alone or in a bundle whose application is a scripted peer, then starts the host and
 * compares its report. In these tests the host ends with 0 after a completed run, even one that
 * showed an error alert, with 1 when the plug-in does not load, with 2 on a time-out and with 3
 * for unusable arguments. The last test starts no host and reads the symbols of the plug-in file
 * instead.
 */
#include "tests/PDF/MuPDF/OutputReading.h"
#include "tests/tools/acrohost/program/HostRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace acrohost::program_test;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

namespace {

// The plug-in's log in the test's home, without times.
QStringList pluginLog()
{
    QFile log(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
              "/Quillmoor/Folvane/Logs/application-plugin-3.txt");
    // A log that can't be opened gives an empty list, which then fails the comparison with the
    // expected entries.
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList entries;
    for (const QString& line : QString::fromUtf8(log.readAll()).split('\n')) {
        // An entry starts with a time of eight characters and a space: "12:34:56 INFORMATION: x"
        // becomes "INFORMATION: x". Lines without the two colons are dropped, and the size is
        // checked first so that the indexing stays within the line.
        if (line.size() > 9 && line[2] == ':' && line[5] == ':')
            entries << line.mid(9);
    }
    return entries;
}

// The symbols of the file that nm lists with these options.
QStringList symbols(const QStringList& options)
{
    QProcess nm;
    nm.start("nm", options + QStringList{ACROPLUGIN_FILE});
    EXPECT_TRUE(nm.waitForFinished());
    QStringList names;
    // The name is the last field of a line, whether or not an address stands before it.
    for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        names << line.section(' ', -1);
    return names;
}

} // namespace

TEST(Acrohost, LoadsThePluginReportsItsMenuAndUnloadsIt)
{
    const HostRun run = runHost({"--plugin", pluginWithoutApplication(), "--open", onePagePdf("a.pdf")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // ElementsAre takes the whole report in order, so an additional line of any reported kind
    // fails the test too.
    EXPECT_THAT(run.report,
                ElementsAre("plugin: FVV3:Imposition", runEnabled, "item: FVV3:Imposition_Separator \"-\" enabled",
                            "item: FVV3:Menu:Website \"Website\" enabled"));
    EXPECT_EQ(pluginLog(), (QStringList{"INFORMATION: Plug-in initialization started",
                                        "INFORMATION: Folvane v3.6.5 Beta", "INFORMATION: Plugin initialization done",
                                        "INFORMATION: Unloading plugin...", "INFORMATION: Plugin unloaded"}));
}

TEST(Acrohost, TheWebsiteItemHandsOverTheAddress)
{
    const HostRun run = runHost(
        {"--plugin", pluginWithoutApplication(), "--open", onePagePdf("a.pdf"), "--invoke", "FVV3:Menu:Website"});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_THAT(run.report, Contains("url: https://www.quillmoor.example/folvane"));
}

TEST(Acrohost, ADocumentWithoutPageCopyingGetsThePermissionAlertAndLaunchesNothing)
{
    const QString locked = QDir::temp().filePath("nocopy.pdf");
    // qpdf writes a copy encrypted with a 256-bit key whose permissions forbid extraction. Without
    // that file the rest would prove nothing, hence the assertion that ends the test.
    ASSERT_EQ(mupdf::test::runTool(
                  "qpdf", {"--encrypt", "", "owner", "256", "--extract=n", "--", onePagePdf("plain.pdf"), locked}),
              0);
    // The peer stands ready, so a launch would work here; that no progress window appears is
    // therefore due to the permission check and not to a missing application.
    const HostRun run = runHost({"--plugin", pluginWithScriptedPeer({"close"}), "--open", onePagePdf("other.pdf"),
                                 locked, "--invoke", "FVV3:Menu:Run"});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Line breaks inside an alert are reported as a backslash and an n, which keeps each alert on
    // one report line.
    EXPECT_THAT(reportLines(run, "alert: "),
                ElementsAre("alert: Note: This file can not be imposed due to the permission restrictions for page "
                            "copying.\\n\\nRemove the lock via the Document permissions in order to be able to use "
                            "this PDF with Folvane."));
    EXPECT_THAT(run.report, AllOf(Contains(runEnabled), Not(Contains(progressWindow))));
}

TEST(Acrohost, ALaunchThatFailsShowsNoWindowAndOneError)
{
    const HostRun run =
        runHost({"--plugin", pluginWithoutApplication(), "--open", onePagePdf("a.pdf"), "--invoke", "FVV3:Menu:Run"});
    // The failed launch is the plug-in's affair and reaches the user as an alert; the host itself
    // still ends normally.
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Only the start and the end of the text are fixed; whatever stands between them is left open.
    EXPECT_THAT(reportLines(run, "alert: "),
                ElementsAre(AllOf(StartsWith("alert: Error: Unable to start Folvane\\nConsider re-installing the "
                                             "plugin if you recently updated Acrobat, or contacting support at "
                                             "support@quillmoor.example\\n\\n"),
                                  EndsWith("posix_spawn failed to launch process"))));
    EXPECT_THAT(run.report, AllOf(Contains(runEnabled), Not(Contains(progressWindow))));
    EXPECT_THAT(reportLines(run, "shown: "), ElementsAre());
}

TEST(Acrohost, ClosingOrExitingEndsTheRunWithoutAnAlert)
{
    for (const char* ending : {"close", "exit"}) {
        // The plug-in is laid out anew in each pass, which also replaces the script left by the
        // pass before.
        const HostRun run = runHost(
            {"--plugin", pluginWithScriptedPeer({ending}), "--open", onePagePdf("a.pdf"), "--invoke", "FVV3:Menu:Run"});
        EXPECT_EQ(run.exitCode, 0) << ending << run.errors.toStdString();
        EXPECT_THAT(reportLines(run, "alert: "), ElementsAre()) << ending;
        // The two lines may come in either order and among others.
        EXPECT_THAT(run.report, IsSupersetOf({progressWindow, runEnabled})) << ending;
    }
}

TEST(Acrohost, ARunPastItsTimeOutEndsTheHostWithTwo)
{
    // The peer keeps the connection open until the plug-in closes it, so nothing but the host's
    // limit of one second can end this run.
    const HostRun run = runHost({"--plugin", pluginWithScriptedPeer({"wait"}), "--open", onePagePdf("a.pdf"),
                                 "--invoke", "FVV3:Menu:Run", "--timeout", "1"});
    EXPECT_EQ(run.exitCode, 2) << run.errors.toStdString();
    EXPECT_THAT(run.report, Contains("item: FVV3:Menu:Run \"Impose...\" disabled")) << "the run was still going";
    EXPECT_THAT(run.errors.toStdString(), HasSubstr("timed out after 1 s"));
}

TEST(Acrohost, WrongCommandLinesAndFilesThatAreNoPlugin)
{
    const QString pdf = onePagePdf("a.pdf");
    const struct
    {
        QStringList arguments;
        int exitCode;
        // A part of the error output, enough to tell which check refused the arguments.
        const char* error;
    } cases[] = {
        {{}, 3, "--plugin is required."},
        {{"--plugin", ACROPLUGIN_FILE}, 3, "--open is required."},
        {{"--plugin", ACROPLUGIN_FILE, "--open", pdf, "--timeout", "soon"}, 3, "--timeout needs a whole number"},
        {{"--plugin", ACROPLUGIN_FILE, "--open", pdf, "--shown"}, 3, "--shown needs one value."},
        {{"--plugin", ACROPLUGIN_FILE, "--open", pdf, "--later"}, 3, "Unknown option \"--later\"."},
        {{"--plugin", QDir::temp().filePath("missing.acroplugin"), "--open", pdf}, 1, "did not load"},
        {{"--plugin", pdf, "--open", pdf}, 1, "did not load"},
        {{"--plugin", ACROPLUGIN_FILE, "--open", pdf, "--invoke", "FVV3:Menu:Nothing"}, 3, "No menu item"},
        {{"--plugin", ACROPLUGIN_FILE, "--open", QDir::temp().filePath("missing.pdf")}, 3, "missing.pdf"},
    };
    // A file that is no plug-in, or is missing, gives 1; a missing PDF or an unknown menu item
    // counts as a wrong command line and gives 3.
    for (const auto& c : cases) {
        const HostRun run = runHost(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_THAT(run.errors.toStdString(), HasSubstr(c.error)) << c.arguments.join(' ').toStdString();
    }
}

TEST(Acrohost, ThePluginFileShowsOnlyItsEntryAndCarriesNoEngine)
{
    // With -D nm reads the dynamic symbols, those another program can link to. The three names
    // removed next are set by the linker itself and may be absent, in which case removeAll does
    // nothing.
    QStringList exported = symbols({"-D", "--defined-only"});
    exported.removeAll("_edata");
    exported.removeAll("_end");
    exported.removeAll("__bss_start");
    EXPECT_EQ(exported, QStringList{"PlugInMain"});
    const QStringList all = symbols({});
    // Guards the next check: in a stripped file no engine name would be found either, whatever it
    // contained.
    EXPECT_GT(all.size(), 1000) << "the file keeps its symbol table";
    // MuPDF's functions begin with fz_ or pdf_.
    EXPECT_TRUE(all.filter(QRegularExpression("^(fz_|pdf_)")).isEmpty());
}

/*
 * Checks how a command line becomes a start of the program: which mode is chosen, what the options
 * hold, and what help is printed. The helpers parse a list of words into the one shared
 * StartupOptions instance and hand back that instance or its parser, so each parse replaces what
 * the one before it left. The table of modes covers the choice among competing options, while
 * later tests take the parser apart: where options end, how values are unquoted, and when a
 * default steps in. The check of the unparsed state needs a process in which no parse has happened
 * yet.
 */
#include "application/Shell/StartupOptions.h"
#include "application/Shell/Usage.h"
#include "tests/application/Presets/LogLines.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const StartupOptions& parsed(const QStringList& words)
{
    // The first word stands for the program's path, which is not an argument. Results from two
    // calls are the same object, so check one before asking for the next.
    StartupOptions::instance().parse(QStringList{"/opt/Folvane"} + words);
    return StartupOptions::instance();
}

const ParametersParser& parser(const QStringList& words)
{
    return *parsed(words).parser();
}

const char* modeName(eApplicationMode mode)
{
    // Indexed by the mode's number: the names must follow the order of eApplicationMode, and a new
    // mode needs its name here.
    static const char* const names[] = {"Unset",      "CrashReport", "CommandLine",
                                        "Standalone", "AcrobatPipe", "PluginInstall"};
    return names[static_cast<int>(mode)];
}

} // namespace

TEST(StartupOptions, TheCommandLineSelectsTheMode)
{
    struct Case
    {
        QStringList words;
        eApplicationMode mode;
        QString sourcePDF;
        // Stays empty unless the pipe mode is chosen: "--pipe=fv-1 doc.pdf" is a command-line run
        // and gives no name.
        QString pipeName;
    };
    // Where options compete, a crash report comes before plugin work, and that before the pipe or
    // a run. A malformed switch or number beats plugin work, pipe and interface: 65536 is one past
    // the highest port, so "--spix=65536 doc.pdf" goes to the command line.
    const Case cases[] = {
        {{}, eApplicationMode::Standalone, "", ""},
        {{"report.PDF"}, eApplicationMode::Standalone, "report.PDF", ""},
        {{"../jobs/report.pdf"}, eApplicationMode::Standalone, "../jobs/report.pdf", ""},
        {{"--", "doc.pdf"}, eApplicationMode::Standalone, "doc.pdf", ""},
        // The interface opens one PDF at most: other file names ask for a run.
        {{"a.pdf", "b.pdf"}, eApplicationMode::CommandLine, "", ""},
        {{"notes.txt"}, eApplicationMode::CommandLine, "", ""},
        {{"in.pdf", "--impose", "out.pdf"}, eApplicationMode::CommandLine, "", ""},
        {{"--", "--impose"}, eApplicationMode::CommandLine, "", ""},
        {{"--spix=9000", "doc.pdf"}, eApplicationMode::Standalone, "doc.pdf", ""},
        {{"--spix=9000", "a.pdf", "b.pdf"}, eApplicationMode::CommandLine, "", ""},
        {{"--spix"}, eApplicationMode::Standalone, "", ""},
        {{"--pipe=fv-1"}, eApplicationMode::AcrobatPipe, "", "fv-1"},
        {{"--pipe"}, eApplicationMode::AcrobatPipe, "", ""},
        {{"--pipe=fv-1", "doc.pdf"}, eApplicationMode::CommandLine, "", ""},
        {{"--pipe=fv-1", "--engine=mupdf"}, eApplicationMode::CommandLine, "", ""},
        {{"--pipe=fv-1", "--install-plugins=plan.xml"}, eApplicationMode::PluginInstall, "", ""},
        {{"--pipe", "--uninstall-plugins"}, eApplicationMode::PluginInstall, "", ""},
        {{"--uninstall-plugins", "--impose", "a.pdf", "b.pdf"}, eApplicationMode::PluginInstall, "", ""},
        // A switch given a value is refused by the command line, whatever it asks for.
        {{"--uninstall-plugins=no"}, eApplicationMode::CommandLine, "", ""},
        {{"--install-plugins=plan.xml", "--uninstall-plugins=false"}, eApplicationMode::CommandLine, "", ""},
        {{"--crashdump="}, eApplicationMode::CommandLine, "", ""},
        // So is a number option given no number of its range.
        {{"--spix=abc"}, eApplicationMode::CommandLine, "", ""},
        {{"--spix=65536", "doc.pdf"}, eApplicationMode::CommandLine, "", ""},
        {{"--pipe=fv-1", "--uninstall-plugins", "--dpi=abc"}, eApplicationMode::CommandLine, "", ""},
        {{"--crashdump=/logs/1-2.dmp", "--install-plugins=plan.xml"}, eApplicationMode::CrashReport, "", ""},
        {{"--engine=mupdf"}, eApplicationMode::CommandLine, "", ""},
        {{"--spix=9000", "--help"}, eApplicationMode::CommandLine, "", ""},
        {{"--help", "doc.pdf"}, eApplicationMode::CommandLine, "", ""},
    };
    for (const Case& c : cases) {
        const StartupOptions& options = parsed(c.words);
        SCOPED_TRACE(c.words.join(' ').toStdString());
        EXPECT_STREQ(modeName(options.mode()), modeName(c.mode));
        EXPECT_EQ(options.sourcePDF(), c.sourcePDF);
        EXPECT_EQ(options.pipeName(), c.pipeName);
        EXPECT_EQ(options.isGui(), c.mode == eApplicationMode::Standalone || c.mode == eApplicationMode::AcrobatPipe);
        // Broader than the mode of that name: anything but the pipe counts, crash reports and
        // command-line runs included.
        EXPECT_EQ(options.isStandalone(), c.mode != eApplicationMode::AcrobatPipe);
    }
}

TEST(StartupOptions, OptionsEndAtTheFirstFileNameOrAtTwoDashes)
{
    // in.pdf ends the options, so the later "--impose" and even "--" are file names.
    const ParametersParser& words = parser({"--b", "--a=1", "--b=2", "in.pdf", "--impose", "--", "out.pdf"});
    // Names come once and sorted, though b is given twice and first.
    EXPECT_EQ(words.args(), QStringList({"a", "b"}));
    EXPECT_EQ(words.filenames(), QStringList({"in.pdf", "--impose", "--", "out.pdf"}));
    // Values keep the order of the command line; the bare --b contributes an empty one.
    EXPECT_EQ(words.args("b", {}), QStringList({QString(), "2"}));

    EXPECT_TRUE(parser({"--", "--impose"}).args().isEmpty());
    EXPECT_EQ(parser({"--", "--impose"}).filenames(), QStringList({"--impose"}));
    EXPECT_TRUE(parser({}).filenames().isEmpty());
}

TEST(StartupOptions, OptionValues)
{
    struct Case
    {
        QString word;
        // Three outcomes: no value for an absent option, a null text for one without "=", an empty
        // text for "--name=".
        std::optional<QString> value;
    };
    // The value begins after the first "=". One outer pair of quotes is taken off and inner ones
    // stay; a lone quote is no pair and is kept.
    const Case cases[] = {
        {"--name=a=b", QString("a=b")},
        {"--name=", QString("")},
        {"--name", QString()},
        {"--name=\"My preset.fvPreset\"", QString("My preset.fvPreset")},
        {"--name=\"a \"b\" c\"", QString("a \"b\" c")},
        {"--name=\"", QString("\"")},
        {"--name=\"\"", QString("")},
        {"--other=1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        const std::optional<QString> value = parser({c.word}).arg("name");
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_EQ(*value, *c.value);
            // QString compares null and empty as equal, so the difference needs its own check.
            EXPECT_EQ(value->isNull(), c.value->isNull());
        }
    }
    EXPECT_TRUE(parser({"--prefix"}).arg("prefix", "report").isEmpty()) << "the default is for an absent option only";
    EXPECT_EQ(parser({}).arg("prefix", "report"), "report");
    EXPECT_EQ(parser({}).args("dpi", {"72"}), QStringList({"72"}));
}

TEST(StartupOptions, IntegerOptionsReadTheFirstValueOrFallBackToTheDefault)
{
    // The text must be a whole decimal number that fits an int: 2147483648 is one too many, and
    // 0x10 is not read as 16. Of two values the first counts, so 100 and not 200.
    const std::pair<QStringList, int> cases[] = {
        {{"--dpi=100", "--dpi=200"}, 100},
        {{"--dpi=-5"}, -5},
        {{"--dpi=abc"}, 72},
        {{"--dpi=12.5"}, 72},
        {{"--dpi=0x10"}, 72},
        {{"--dpi=2147483648"}, 72},
        {{"--dpi="}, 72},
        {{"--dpi"}, 72},
        {{}, 72},
    };
    for (const auto& [words, dpi] : cases)
        EXPECT_EQ(intOption(parser(words), "dpi", 72), dpi) << words.join(' ').toStdString();
}

TEST(StartupOptions, AnExistingFileOptionNamesAFileOrFolderThatExists)
{
    const QString file = QDir::temp().filePath("reference.xml");
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement.
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_EQ(existingFileOption(parser({"--reference=" + file}), "reference"), file);
    EXPECT_EQ(existingFileOption(parser({"--reference=" + QDir::tempPath()}), "reference"), QDir::tempPath());
    EXPECT_EQ(existingFileOption(parser({"--reference=" + file + ".missing"}), "reference"), std::nullopt);
    EXPECT_EQ(existingFileOption(parser({"--reference="}), "reference"), std::nullopt);
    EXPECT_EQ(existingFileOption(parser({}), "reference"), std::nullopt);
}

TEST(StartupOptions, Getters)
{
    // The options belong to different modes, yet each getter answers from the command line,
    // whichever mode wins.
    const StartupOptions& given =
        parsed({"--engine=acrobat", "--log-file=/tmp/run.txt", "--crashdump=/logs/1-2.dmp", "--crashlog=/tmp/run.txt",
                "--install-plugins=/tmp/plan.xml", "--uninstall-plugins", "--spix=9000", "--ignore-preflight"});
    EXPECT_EQ(given.engineName(), "acrobat");
    EXPECT_EQ(given.logFile(), "/tmp/run.txt");
    EXPECT_EQ(given.crashDump(), "/logs/1-2.dmp");
    EXPECT_EQ(given.crashLog(), "/tmp/run.txt");
    EXPECT_EQ(given.installPluginsPlan(), "/tmp/plan.xml");
    EXPECT_TRUE(given.uninstallPlugins());
    EXPECT_TRUE(given.isSpixEnabled());
    EXPECT_EQ(given.spixPort(), 9000);
    EXPECT_TRUE(given.ignorePreflight());

    // Parses into the same instance, so given now shows these values too; its checks had to come
    // first.
    const StartupOptions& absent = parsed({"--impose"});
    EXPECT_TRUE(absent.engineName().isEmpty());
    EXPECT_TRUE(absent.logFile().isEmpty());
    EXPECT_TRUE(absent.crashDump().isEmpty());
    EXPECT_TRUE(absent.crashLog().isEmpty());
    EXPECT_TRUE(absent.installPluginsPlan().isEmpty());
    EXPECT_FALSE(absent.uninstallPlugins());
    EXPECT_FALSE(absent.isSpixEnabled());
    EXPECT_EQ(absent.spixPort(), -1);
    EXPECT_FALSE(absent.ignorePreflight());
}

TEST(StartupOptions, UnsetUntilParsed)
{
    // The instance is shared by the whole process, so this holds only before any other test has
    // parsed.
    const StartupOptions& options = StartupOptions::instance();
    EXPECT_EQ(options.mode(), eApplicationMode::Unset);
    EXPECT_EQ(options.parser(), nullptr);
    EXPECT_TRUE(options.engineName().isEmpty());
    EXPECT_EQ(options.spixPort(), -1);
}

TEST(Usage, SevenLinesInTheLogAndOnTheConsole)
{
    const QStringList usage = {
        "Usage: Folvane [options] [*.pdf]",
        "Where options are:",
        "  --impose [--project=] in.pdf out.pdf - impose from in.pdf to out.pdf",
        "  --rasterize [--engine=] [--dpi=] [--prefix=] [--from=X] [--count=Y] in.pdf - render from in.pdf to "
        "prefix-N.png sequence, one bitmap per source page",
        "  --help - show this help",
        "",
        "If run without options, default user interface pops up",
    };
    presets_test::LogLines log;
    testing::internal::CaptureStdout();
    printUsage();
    EXPECT_EQ(QString::fromStdString(testing::internal::GetCapturedStdout()), usage.join('\n') + '\n');

    QStringList logged;
    // In the log each line is an entry of its own, the empty one too, which reads as the bare
    // prefix.
    for (const QString& line : usage)
        logged.append("INFORMATION: " + line);
    EXPECT_EQ(log.entries(), logged);
}

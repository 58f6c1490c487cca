/*
 * Drives the process-wide log and compares captured console output and real files in the temporary
 * folder with the expected text. initialize() only settles the path; the next entry opens the
 * file, after which another initialize() throws until reset(). A file line starts with an
 * eight-character time and a padded tag, so its text begins at column 22. All tests share the one
 * log instance and count on finding it in its start-up state.
 */
#include "toolbox/logger/log.h"
#include "toolbox/error/event.h"

#include <QDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>

namespace fs = std::filesystem;
using toolbox::logger::log;
using toolbox::logger::logstream;

namespace {

fs::path tempPath(const std::string& relative)
{
    // The argument must stay relative: an absolute path on the right of this operator would
    // replace the temporary folder.
    return fs::path(QDir::tempPath().toStdString()) / relative;
}

std::vector<std::string> fileLines(const fs::path& path)
{
    // A file that cannot be opened gives an empty list, and a final line break adds no extra line.
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(Log, FileLineHasTimeTagAndText)
{
    const fs::path path = tempPath("logs/run.txt");
    log::instance().initialize(path);
    toolbox::logger::info() << "Ready";
    toolbox::logger::warn() << "Careful " << 3;
    toolbox::logger::error() << std::string("Broken");

    // The log still has the file open here, so an entry must have left its buffers by the end of
    // its statement.
    const std::vector<std::string> lines = fileLines(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(\d\d:\d\d:\d\d INFORMATION: Ready)"))) << lines[0];
    // Cuts off the time: "12:34:56 WARNING:     Careful 3" leaves " WARNING:     Careful 3".
    EXPECT_EQ(lines[1].substr(8), " WARNING:     Careful 3");
    EXPECT_EQ(lines[2].substr(8), " ERROR:       Broken");
}

TEST(Log, ConsoleShowsTagsExceptForInformationAndErrorsGoToStderr)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    toolbox::logger::info() << "plain";
    toolbox::logger::warn() << "tagged";
    toolbox::logger::error() << "failure";
    // Debug entries show on neither stream, so both expected texts leave this one out.
    toolbox::logger::debug() << "hidden";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "plain\nWARNING:     tagged\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR:       failure\n");
}

TEST(Log, EntriesBeforeInitializeCreateNoFile)
{
    testing::internal::CaptureStdout();
    toolbox::logger::info() << "early";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "early\n");
    const fs::path path = tempPath("late/log.txt");
    log::instance().initialize(path);
    EXPECT_FALSE(fs::exists(path));
    toolbox::logger::info() << "late";
    // Only "late" is there: the entry made before initialize() went to the console and is not
    // written afterwards.
    EXPECT_EQ(fileLines(path).size(), 1u);
}

TEST(Log, SecondInitializeBeforeFirstEntryWinsAfterItThrows)
{
    const fs::path first = tempPath("first.txt");
    const fs::path second = tempPath("second.txt");
    log::instance().initialize(first);
    // Allowed because no entry has opened the first file yet; the later path simply replaces the
    // earlier one.
    log::instance().initialize(second);
    toolbox::logger::info() << "entry";
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));

    try {
        log::instance().initialize(first);
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Logger initializer must be called only once");
    }
    // The refused call must leave the log working on the second file, which now gets its second
    // line.
    toolbox::logger::info() << "more";
    EXPECT_EQ(fileLines(second).size(), 2u);
    EXPECT_FALSE(fs::exists(first));
}

TEST(Log, FirstEntryTruncatesThePreviousRunsFile)
{
    const fs::path path = tempPath("deep/er/folders/log.txt");
    // std::ofstream makes no folders, so they have to exist before the old file can be written.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "old run\nold run\n";
    log::instance().initialize(path);
    toolbox::logger::warn() << "new run";
    const std::vector<std::string> lines = fileLines(path);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("new run"), std::string::npos);
}

TEST(Log, AnAppendedLogKeepsThePreviousRunsEntries)
{
    const fs::path path = tempPath("appended/log.txt");
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "old run\n";
    log::instance().initialize(path, log::appended);
    toolbox::logger::warn() << "new run";
    const std::vector<std::string> lines = fileLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "old run");
    EXPECT_EQ(lines[1].substr(8), " WARNING:     new run");
}

// Every program the process starts would hold it open, and write to it.
TEST(Log, NoProgramStartedInheritsTheFile)
{
    // The order matters: the truncated round leaves one line, which the appended round keeps and
    // adds to.
    for (const log::eOpening opening : {log::truncated, log::appended}) {
        const fs::path path = tempPath("inherited/log.txt");
        // Without the reset, the second round's initialize() would throw, since the first round
        // has already written an entry.
        log::instance().reset();
        log::instance().initialize(path, opening);
        toolbox::logger::warn() << "entry";
        std::vector<int> holding;
        for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
            std::error_code unreadable;
            // Names in this folder are descriptor numbers, linked to what they have open. A link
            // that cannot be read gives an empty path, which does not match.
            if (fs::read_symlink(entry.path(), unreadable) == path)
                holding.push_back(std::stoi(entry.path().filename().string()));
        }
        ASSERT_EQ(holding.size(), 1u) << opening;
        // With FD_CLOEXEC set, the kernel closes the descriptor when the process executes another
        // program.
        EXPECT_EQ(::fcntl(holding[0], F_GETFD) & FD_CLOEXEC, FD_CLOEXEC) << opening;
        EXPECT_EQ(fileLines(path).size(), opening == log::truncated ? 1u : 2u);
    }
    log::instance().reset();
}

TEST(Log, SilentEntryOpensTheFileButWritesNothing)
{
    const fs::path path = tempPath("a/b/c/silent.txt");
    log::instance().initialize(path);
    // Even an entry that is not written opens the file, and makes the missing folders a/b/c on the
    // way.
    toolbox::logger::debug() << "not written";
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), 0u);
}

// A home that cannot be written: the logger says so once, on a line of its
// own, and every entry still reaches the console; once the file can be made,
// it is.
TEST(Log, AFileThatCannotBeMadeIsSaidOnceAndTheConsoleGoesOn)
{
    const fs::path notAFolder = tempPath("a file");
    const fs::path aFolder = tempPath("a folder");
    const struct
    {
        fs::path path;
        // What stands in the way.
        fs::path blocker;
        // The system's text for the error, as it appears in brackets in the notice.
        std::string reason;
    } cases[] = {
        {notAFolder / "logs" / "run.txt", notAFolder, "Not a directory"},
        {aFolder, aFolder, "Is a directory"},
    };
    // A plain file where the first case needs a folder, and below it a folder where the second
    // case needs a file.
    std::ofstream(notAFolder) << "no folder";
    fs::create_directories(aFolder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        log::instance().reset();
        log::instance().initialize(c.path);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        toolbox::logger::info() << "first";
        toolbox::logger::error() << "second";
        toolbox::logger::warn() << "third";
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "first\nWARNING:     third\n");
        // The notice is tagged as a warning but goes to stderr, unlike the warn() entry above. It
        // comes with the first entry, so it stands before "second", and the two later entries do
        // not repeat it.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARNING:     The log file \"" + c.path.string() +
                                                              "\" cannot be written (" + c.reason +
                                                              "): logging to the console only\nERROR:       second\n");
        EXPECT_FALSE(fs::is_regular_file(c.path));

        // With the obstacle gone, the next entry tries the file again. Only "fourth" lands in it:
        // the three entries made meanwhile are not caught up.
        fs::remove_all(c.blocker);
        toolbox::logger::warn() << "fourth";
        const std::vector<std::string> lines = fileLines(c.path);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].substr(8), " WARNING:     fourth");
    }
    log::instance().reset();
}

TEST(Log, RelativePathResolvesAgainstTheChosenFolder)
{
    EXPECT_THROW(log::instance().initialize("", log::temporary), std::runtime_error);
    log::instance().initialize("Quillmoor/Folvane/logs/application-3.txt", log::applicationSupport);
    // XDG_DATA_HOME, like TMPDIR below, must be set, as a path cannot be built from a null
    // pointer.
    const fs::path expected = fs::path(std::getenv("XDG_DATA_HOME")) / "Quillmoor/Folvane/logs/application-3.txt";
    EXPECT_EQ(log::instance().path(), expected);
    // A new path is accepted here, since no entry has been written since the previous one was set.
    log::instance().initialize("x/log.txt", log::temporary);
    EXPECT_EQ(log::instance().path(), fs::path(std::getenv("TMPDIR")) / "x/log.txt");
}

TEST(Log, MultilineTextLinesUpUnderTheFirstLine)
{
    const fs::path path = tempPath("multi.txt");
    log::instance().initialize(path);
    // 22 is the width before the text: 8 for the time and 14 for the padded tag with its leading
    // space.
    const std::string indent(22, ' ');
    for (const std::string text : {"a\nb\nc", "single\n", ""})
        log::instance().stream(logstream::warning, logstream::file).streamMultiline(text);

    std::vector<std::string> lines = fileLines(path);
    // Three lines from "a\nb\nc", one from "single\n", whose final break adds none, and one from
    // the empty text.
    ASSERT_EQ(lines.size(), 5u);
    // These three begin an entry and carry time and tag. The empty entry must still be at least 22
    // characters long, or substr would throw.
    for (std::string* first : {&lines[0], &lines[3], &lines[4]})
        *first = first->substr(22);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", indent + "b", indent + "c", "single", ""}));
}

TEST(Log, ErrorEventLaysOutAsThreeAlignedLines)
{
    const fs::path path = tempPath("event.txt");
    log::instance().initialize(path);
    const toolbox::error::event e("Incorrect engine name specified", "Engine name 'x' is unknown",
                                  toolbox::error::caller("void f()", std::this_thread::get_id()), 4);
    log::instance().stream(logstream::error, logstream::file).streamMultiline(toolbox::error::eventLogText(e));
    const std::vector<std::string> lines = fileLines(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(8), " ERROR:       Non-fatal event: Incorrect engine name specified");
    EXPECT_EQ(lines[1], std::string(22, ' ') + " - Location = void f()");
    EXPECT_EQ(lines[2], std::string(22, ' ') + " - Error    = Engine name 'x' is unknown");
}

TEST(Log, QStringStopsAtEmbeddedNul)
{
    const fs::path path = tempPath("nul.txt");
    log::instance().initialize(path);
    QString text = QStringLiteral("before");
    // The string now has 12 characters, of which only the 6 before the NUL reach the file.
    text.append(QChar(0)).append(QStringLiteral("after"));
    log::instance().stream(logstream::information, logstream::file) << text;
    EXPECT_EQ(fileLines(path).at(0).substr(22), "before");
}

TEST(Log, ConcurrentEntriesNeverInterleave)
{
    const fs::path path = tempPath("threads.txt");
    log::instance().initialize(path);
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([t] {
            // Each entry is streamed in several pieces, which have to come out as one line. Four
            // threads with 200 entries each make the 800 lines expected below.
            for (int i = 0; i < 200; ++i)
                log::instance().stream(logstream::information, logstream::file)
                    << "thread " << t << " entry " << i << " " << std::string(100, 'x');
        });
    for (std::thread& w : writers)
        w.join();
    const std::vector<std::string> lines = fileLines(path);
    ASSERT_EQ(lines.size(), 800u);
    const std::regex line(R"(\d\d:\d\d:\d\d INFORMATION: thread \d entry \d+ x{100})");
    // Pieces of two entries mixed in one line would fail this pattern, even if the number of lines
    // were right.
    for (const std::string& l : lines)
        ASSERT_TRUE(std::regex_match(l, line)) << l;
}

// The command-line imposition of the built program, as a print shop's batch
// starts it: a child process without a display, in the test's own home, on
// files the test makes.
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/application/Folvane/ImposedPdf.h"
#include "tests/application/Folvane/JobFiles.h"
#include "tests/application/Folvane/LocalUsers.h"
#include "tests/application/Jobs/SamplePreset.h"
#include "tests/support/QStringPrinting.h"

#include "app/model/preprocessors/PreprocessorsList.h"
#include "app/model/preprocessors/ScriptParameters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gmock/gmock.h>

#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using program_test::booklet;
using program_test::CommandLineTest;
using program_test::consoleLines;
using program_test::fileBytes;
using program_test::oneUp;
using program_test::presetsFolder;
using program_test::ProgramRun;
using program_test::readImposedPdf;
using program_test::runChild;
using program_test::runLines;
using program_test::temp;
using program_test::writeFile;
using program_test::writePreset;
using program_test::writeSource;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

using CommandLineImposition = CommandLineTest;

// Leaves a socket file at `path` for the tests to offer as source or destination. Binding creates
// the entry in the file system and closing the listener does not remove it, so the file outlives
// this function. Returns false if the name is too long or the path cannot be bound, for example
// because something already stands there.
bool bindSocket(const QString& path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // A name that fills `sun_path` to its last byte is refused too, so that a zero of the cleared
    // structure follows the copied bytes. With the 108 bytes of Linux, 107 is the longest name
    // accepted.
    if (size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // If no socket could be made, `listener` is -1 and the bind fails with it, so the one result
    // covers both calls.
    const bool bound = ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(listener);
    return bound;
}

// A child that sees an empty folder in place of /proc, as in a chroot or a
// sandbox: a mount namespace of its own, made before the program runs.
class WithoutProc : public QProcess
{
public:
    // The exit code by which the child says that it got no namespace. The tests expect 0 or 255
    // from the program itself, so 99 cannot be taken for its answer.
    static constexpr int unavailable = 99;

protected:
    // QProcess calls this in the child, after the fork and before the program replaces it, so the
    // mounts change nothing for the test process. It leaves by `_exit`, which runs no exit
    // handlers and flushes no buffers copied from the parent.
    void setupChildProcess() override
    {
        // The order matters. The namespace comes first, then every mount in it is made private,
        // and only then is /proc covered. On a system whose root is a shared mount, leaving out
        // the second step would pass the empty /proc on to the parent's namespace and hide it from
        // the whole machine.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0)
            ::_exit(unavailable);
    }
};

// A child that inherits the file open at `file` as its descriptor
// `descriptor`, as a job's parent hands its source down.
class HandingDown : public QProcess
{
public:
    // The exit code of a child that could not set up the descriptor, distinct from the 0 and 255
    // expected of the program and from the 99 of the child without /proc.
    static constexpr int notHandedDown = 98;

    // `file` is a descriptor of the parent. It has to stay open until the child has been started,
    // since the child works on the copy it inherits.
    HandingDown(int file, int descriptor)
        : m_file(file)
        , m_descriptor(descriptor)
    {
    }

protected:
    // Runs in the child before the program starts, so the parent's own descriptor `m_descriptor`,
    // if it has one, is not touched.
    void setupChildProcess() override
    {
        // A copy made by `dup2` stays open when the program starts, but `dup2` onto the same
        // number does nothing and would leave a close-on-exec flag set. In that case the flag is
        // cleared directly, or the program would start without the file.
        const bool handed =
            m_file == m_descriptor ? ::fcntl(m_file, F_SETFD, 0) == 0 : ::dup2(m_file, m_descriptor) == m_descriptor;
        if (!handed)
            ::_exit(notHandedDown);
    }

private:
    // The number the file has in the parent, and so in the forked child as well.
    const int m_file;
    // The number under which the program finds the file, which the caller also has to name in the
    // arguments.
    const int m_descriptor;
};

// Runs the program with `file` open for reading as `descriptor`. The option that names the
// descriptor is not added here: the caller passes it in `arguments`, with the same number.
ProgramRun runHandingDown(const QString& file, int descriptor, const QStringList& arguments)
{
    // Lives until the end of the function, so the descriptor is still valid when the child is
    // forked.
    QFile opened(file);
    EXPECT_TRUE(opened.open(QIODevice::ReadOnly));
    HandingDown child(opened.handle(), descriptor);
    child.setProcessEnvironment(program_test::environmentWithoutDisplay());
    child.start(FOLVANE_PROGRAM, arguments);
    // Two minutes at most. A child that runs longer fails the test here, but the function still
    // returns what was read so far, so that the caller can print it.
    EXPECT_TRUE(child.waitForFinished(120000));
    return {child.exitCode(), QString::fromUtf8(child.readAllStandardOutput()),
            QString::fromUtf8(child.readAllStandardError())};
}

// Takes the program as a parameter because the test first sends a shell through the same setup, to
// see whether /proc is really hidden, before it trusts a run of the program itself.
ProgramRun runWithoutProc(const QString& program, const QStringList& arguments)
{
    WithoutProc child;
    child.setProcessEnvironment(program_test::environmentWithoutDisplay());
    child.start(program, arguments);
    EXPECT_TRUE(child.waitForFinished(120000));
    return {child.exitCode(), QString::fromUtf8(child.readAllStandardOutput()),
            QString::fromUtf8(child.readAllStandardError())};
}

// A one-page source whose page tree counts `count` pages.
QString writeMiscountedSource(const char* name, const char* count)
{
    // The references expect the objects to be numbered from 1 in this order: catalog, page tree,
    // page. `/Kids` holds one page whatever `count` says, and the count goes in as text, so that
    // \"-5\" can be written as well as 2147483647.
    const std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>",
                                           "<< /Type /Pages /Kids [3 0 R] /Count " + std::string(count) + " >>",
                                           "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 420 595] >>"};
    return QString::fromStdString(mupdf::test::writeTempFile(name, mupdf::test::buildPdf(objects)));
}

// Eight pages with two to a side make 8 / 2 = 4 sides, and each side is one page of the output.
// Every one of them has to carry a trim box.
TEST_F(CommandLineImposition, TheImpositionWritesEverySheetSideWithItsTrimBoxAndLogsEachStep)
{
    const QString source = writeSource("in.pdf", 8);
    const QString preset = writePreset(temp("booklet.fvPreset"), booklet);
    const QString output = temp("out.pdf");

    const ProgramRun run = runChild({"--impose", "--preset=" + preset, source, output});
    // Stops the test here, since without a successful run there is no output worth reading.
    ASSERT_EQ(run.exitCode, 0) << run.console().toStdString();
    // The lines have to match in number and order, so an additional step logged between them fails
    // the test. The preset appears twice, once as it was given and once as the file it was
    // resolved to, and for a full path the two are the same.
    EXPECT_THAT(runLines(run, "Command-line imposition mode started"),
                ElementsAre("Command-line imposition mode started", "Source file: " + source,
                            "Destination file: " + output, "Using preset: " + preset + " (" + preset + ")",
                            "Source PDF loaded.", "Source preset loaded", "File successfully imposed"));
    const program_test::ImposedPdf imposed = readImposedPdf(output);
    EXPECT_TRUE(imposed.valid);
    EXPECT_EQ(imposed.pages, 4);
    EXPECT_EQ(imposed.pagesWithTrimBox, 4);
}

// Every preset here holds the same booklet, so the page count only shows that the job ran. Which
// preset was chosen is told by the \"Using preset\" line, which gives the requested name and the
// file found for it.
TEST_F(CommandLineImposition, ThePresetIsFoundByPathInQuotesByNameOrAsTheLastProject)
{
    const QString source = writeSource("in.pdf", 4);
    const QString file = writePreset(temp("job.fvPreset"), booklet);
    const QString named = writePreset(presetsFolder() + "/Booklet.fvPreset", booklet);
    const QString lastProject = writePreset(presetsFolder() + "/My Job.fvPreset", booklet);
    // The file holds the bare name of the project. The last case expects the preset of that name,
    // with the extension added, from the same folder.
    writeFile(presetsFolder() + "/_last_project", "My Job");
    struct Case
    {
        // Goes between `--impose` and the two files. An empty list leaves the choice to the last
        // project.
        QStringList options;
        QString usedLine;
    };
    // The quotes in the first case are part of the argument, as no shell removes them, and they
    // have to be gone from the logged name. In the fourth an empty `--preset=` must give way to
    // `--project`. In the last the requested name is empty, which leaves two spaces before the
    // bracket.
    const Case cases[] = {
        {{"--preset=\"" + file + "\""}, "Using preset: " + file + " (" + file + ")"},
        {{"--preset=Booklet"}, "Using preset: Booklet (" + named + ")"},
        {{"--project=Booklet"}, "Using preset: Booklet (" + named + ")"},
        {{"--preset=", "--project=Booklet"}, "Using preset: Booklet (" + named + ")"},
        {{}, "Using preset:  (" + lastProject + ")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const QString output = temp("out.pdf");
        // Without this, a case that writes nothing would pass on the output of the case before it.
        QFile::remove(output);
        const ProgramRun run = runChild(QStringList{"--impose"} + c.options + QStringList{source, output});
        EXPECT_EQ(run.exitCode, 0) << run.console().toStdString();
        EXPECT_THAT(consoleLines(run), Contains(c.usedLine));
        EXPECT_EQ(readImposedPdf(output).pages, 2);
    }
}

// Unlike the test before, no `_last_project` file is written that names a project, so the preset
// that bears this name itself has to be found. The requested name is again empty in the log line.
TEST_F(CommandLineImposition, WithoutALastProjectFileTheLastProjectPresetIsUsed)
{
    const QString preset = writePreset(presetsFolder() + "/_last_project.fvPreset", booklet);
    const ProgramRun run = runChild({"--impose", writeSource("in.pdf", 4), temp("out.pdf")});
    EXPECT_EQ(run.exitCode, 0) << run.console().toStdString();
    EXPECT_THAT(consoleLines(run), Contains("Using preset:  (" + preset + ")"));
}

// Every refused run ends with 255 and its error, writes nothing and leaves an
// existing destination as it was.
TEST_F(CommandLineImposition, ARefusedImpositionSaysWhyAndLeavesEveryFileAsItWas)
{
    const QString source = writeSource("in.pdf", 4);
    const QString preset = writePreset(temp("booklet.fvPreset"), booklet);
    const QString output = temp("out.pdf");
    const QString readOnly = temp("read-only.pdf");
    writeFile(readOnly, "earlier output");
    // Without write permission for its owner, the file stands for a result that the user has
    // protected.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QString link = temp("link.pdf");
    // A symbolic link, so it has a path and an inode of its own and is recognised as the source
    // only when it is followed.
    ASSERT_TRUE(QFile::link(source, link));
    const QString damaged = temp("damaged.pdf");
    // The header alone says PDF. There is no object, table or trailer behind it from which a
    // document could be recovered.
    writeFile(damaged, "%PDF-1.7\nnothing of a PDF follows");
    const QString encrypted = temp("encrypted.pdf");
    // The user password is needed even to open the file, and the runs are given none. The qpdf
    // tool has to be installed, or the test ends here.
    ASSERT_EQ(QProcess::execute("qpdf", {"--encrypt", "user", "owner", "256", "--", source, encrypted}), 0);
    const QString corrupt = temp("corrupt.fvPreset");
    // Begins as a preset does, with the document and root elements, but is cut off before they
    // close. It is therefore recognised as a preset and fails in loading, while the next three
    // files are refused as no preset at all.
    writeFile(corrupt, "<document version=\"20250405\">\n    <root type=\"app::model::DocumentModel\">\n");
    const QString otherXml = temp("other.fvPreset");
    writeFile(otherXml, "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n");
    const QString json = temp("json.fvPreset");
    writeFile(json, "{\"layout\": \"booklet\"}\n");
    const QString renamedPdf = temp("renamed.fvPreset");
    ASSERT_TRUE(QFile::copy(source, renamedPdf));
    const QString folder = temp("folder.pdf");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pipe = temp("pipe.pdf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString socket = temp("socket.pdf");
    ASSERT_TRUE(bindSocket(socket));
    const QString device = temp("device.pdf");
    // The path itself is a symbolic link, so the refusal shows that the kind of file is judged by
    // the link's target.
    ASSERT_TRUE(QFile::link("/dev/null", device));
    const QString pipePreset = temp("pipe.fvPreset");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipePreset).constData(), 0644), 0);
    const QString devicePreset = temp("device.fvPreset");
    // /dev/zero never comes to an end, so reading it whole as a preset would not return.
    ASSERT_TRUE(QFile::link("/dev/zero", devicePreset));
    const QString secondName = temp("second-name.pdf");
    // A hard link is no link to follow: both names are equal entries for one inode, so comparing
    // resolved paths would miss that they are the same file.
    ASSERT_EQ(::link(QFile::encodeName(source).constData(), QFile::encodeName(secondName).constData()), 0);
    const QString oldFormat = QStringLiteral(FOLVANE_ROOT "/tests/data/presets/format-20240221.xml");
    // The largest value of a signed 32-bit integer, against the single page that the tree really
    // holds.
    const QString countBeyondMemory = writeMiscountedSource("count-beyond-memory.pdf", "2147483647");
    const QString countBelowZero = writeMiscountedSource("count-below-zero.pdf", "-5");
    // The part shared by the messages on damaged sources. It starts with the quote that closes the
    // file name, so each case puts \"Loading file '\" and the name before it, and the page count
    // cases add their detail behind it.
    const QString refusedLoad =
        "' failed, pdf_open_document_with_stream() returned error #2 — the file is not a PDF or "
        "is damaged";

    struct Case
    {
        const char* what;
        QStringList arguments;
        // The text after the \"ERROR:\" column, which the loop puts in front. It has to be
        // complete, as it is compared with a whole console line and not searched for within one.
        QString error;
    };
    // In each case only the argument named by `what` is at fault and the others are valid, so the
    // expected error can come from nothing else. A preset given by name, like `Missing`, is
    // reported with the path it was looked for under.
    const Case cases[] = {
        {"missing preset",
         {"--preset=Missing", source, output},
         "Error: preset file '" + presetsFolder() + "/Missing.fvPreset' doesn't exist"},
        {"missing preset file",
         {"--preset=" + temp("gone/job.fvPreset"), source, output},
         "Error: preset file '" + temp("gone/job.fvPreset") + "' doesn't exist"},
        {"another program's XML",
         {"--preset=" + otherXml, source, output},
         "Error: '" + otherXml + "' is not a Folvane preset"},
        {"JSON", {"--preset=" + json, source, output}, "Error: '" + json + "' is not a Folvane preset"},
        {"a renamed PDF",
         {"--preset=" + renamedPdf, source, output},
         "Error: '" + renamedPdf + "' is not a Folvane preset"},
        {"missing source", {"--preset=" + preset, temp("missing.pdf"), output}, "Error: source file doesn't exist"},
        // Opening a FIFO nobody writes would wait for ever, reading a device too.
        {"source is a pipe", {"--preset=" + preset, pipe, output}, "Error: source file is a FIFO"},
        {"source is a socket", {"--preset=" + preset, socket, output}, "Error: source file is a socket"},
        {"source links to a device", {"--preset=" + preset, device, output}, "Error: source file is a device"},
        {"source is a folder", {"--preset=" + preset, folder, output}, "Error: source file is a folder"},
        {"preset is a pipe",
         {"--preset=" + pipePreset, source, output},
         "Error: preset file '" + pipePreset + "' is a FIFO"},
        {"preset links to a device",
         {"--preset=" + devicePreset, source, output},
         "Error: preset file '" + devicePreset + "' is a device"},
        {"missing destination folder",
         {"--preset=" + preset, source, temp("missing/out.pdf")},
         "Error: destination path doesn't exist"},
        {"read-only destination",
         {"--preset=" + preset, source, readOnly},
         "Error: destination file already exists and protected from writing"},
        {"destination is a folder", {"--preset=" + preset, source, folder}, "Error: destination is a folder"},
        // A file in its place would break what reads or writes it.
        {"destination is a pipe",
         {"--preset=" + preset, source, pipe},
         "Error: destination file can't be written: Not a regular file"},
        {"destination is a socket",
         {"--preset=" + preset, source, socket},
         "Error: destination file can't be written: Not a regular file"},
        {"destination links to a device",
         {"--preset=" + preset, source, device},
         "Error: destination file can't be written: Not a regular file"},
        {"destination is the source",
         {"--preset=" + preset, source, source},
         "Error: destination file is the same as the source file"},
        {"destination links to the source",
         {"--preset=" + preset, source, link},
         "Error: destination file is the same as the source file"},
        {"destination is a second name of the source",
         {"--preset=" + preset, source, secondName},
         "Error: destination file is the same as the source file"},
        {"a text file",
         {"--preset=" + preset, source, temp("out.txt")},
         "There must be input and output PDF files for --impose command"},
        {"damaged source", {"--preset=" + preset, damaged, output}, "Loading file '" + damaged + refusedLoad},
        {"page count beyond memory",
         {"--preset=" + preset, countBeyondMemory, output},
         "Loading file '" + countBeyondMemory + refusedLoad + ": its page tree counts 2147483647 pages but holds 1."},
        {"page count below zero",
         {"--preset=" + preset, countBelowZero, output},
         "Loading file '" + countBelowZero + refusedLoad + ": its page tree counts -5 pages but holds 1."},
        {"encrypted source",
         {"--preset=" + preset, encrypted, output},
         "Loading file '" + encrypted +
             "' failed, pdf_open_document_with_stream() returned error #3 — the file needs a password"},
        {"corrupt preset",
         {"--preset=" + corrupt, source, output},
         "Folvane failed to load preset, application will revert to default imposition settings. Check log files "
         "for more information or contact the technical support to get help."},
        {"preset whose upgrade warns",
         {"--preset=" + oldFormat, source, output},
         "This preset uses negative trim box offsets which are no longer supported."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, so that a case which spoils the file cannot affect the next
        // one.
        writeFile(output, "earlier output");
        // Taken before the run because three cases make the source the destination, directly,
        // through the symbolic link and through the hard link. Writing there would destroy the
        // user's original.
        const QByteArray sourceBytes = fileBytes(source);
        // `QDir::System` adds the pipes and sockets to the listing. Compared again after the run,
        // it shows a partial output left behind as well as a file that was removed.
        const QStringList before = QDir::temp().entryList(QDir::Files | QDir::System);
        const ProgramRun run = runChild(QStringList{"--impose"} + c.arguments);
        EXPECT_EQ(run.exitCode, 255) << run.console().toStdString();
        EXPECT_THAT(consoleLines(run), Contains("ERROR:       " + c.error)) << run.console().toStdString();
        EXPECT_THAT(run.console().toStdString(), Not(HasSubstr("File successfully imposed")));
        EXPECT_EQ(fileBytes(output), "earlier output");
        EXPECT_EQ(fileBytes(readOnly), "earlier output");
        EXPECT_EQ(fileBytes(source), sourceBytes);
        EXPECT_EQ(QDir::temp().entryList(QDir::Files | QDir::System), before);
    }
}

// A descriptor the program has not been handed is one of its own files, which
// it would impose as the source and close under its owner.
TEST_F(CommandLineImposition, OnlyADescriptorHandedDownAtTheStartIsReadAndOnlyOnce)
{
    // Both halves rely on `nothing.pdf` not existing: a run that names it as the source can get
    // its pages only from the descriptor.
    const QString source = writeSource("in.pdf", 4);
    const QString preset = writePreset(temp("booklet.fvPreset"), booklet);
    const QString output = temp("out.pdf");
    const QString nothing = temp("nothing.pdf");
    // The system gives out the lowest free number, so small numbers like these are the ones a
    // program's own files get.
    for (int descriptor = 5; descriptor <= 8; ++descriptor) {
        for (const QString& option : {QStringLiteral("source-fd"), QStringLiteral("preset-fd")}) {
            const QString given = QStringLiteral("--%1=%2").arg(option).arg(descriptor);
            SCOPED_TRACE(given.toStdString());
            writeFile(output, "earlier output");
            // Only the option under test may be at fault. For `source-fd` the named source is
            // missing, so the pages could come only from the descriptor. For `preset-fd` the
            // source and the `--preset` file are both good, so a run that ignored the bad
            // descriptor would succeed and be noticed.
            const QString named = option == "source-fd" ? nothing : source;
            const ProgramRun run = runChild({"--impose", given, "--preset=" + preset, named, output});
            EXPECT_EQ(run.exitCode, 255);
            EXPECT_THAT(consoleLines(run),
                        Contains("ERROR:       Error: " + given + " names no file the program was started with"))
                << run.console().toStdString();
            EXPECT_THAT(run.console().toStdString(), Not(HasSubstr("File successfully imposed")));
            EXPECT_EQ(fileBytes(output), "earlier output");
        }
    }

    // The loop left its placeholder text here, and the page count below has to come from the run
    // that follows.
    QFile::remove(output);
    const ProgramRun handed =
        runHandingDown(source, 9, {"--impose", "--source-fd=9", "--preset=" + preset, nothing, output});
    EXPECT_EQ(handed.exitCode, 0) << handed.console().toStdString();
    // The four pages of the source as a booklet make 4 / 2 = 2 sides, although the source named on
    // the command line does not exist.
    EXPECT_EQ(readImposedPdf(output).pages, 2);

    // Adopted as the source, it is no longer there to be the preset.
    writeFile(output, "earlier output");
    const ProgramRun twice = runHandingDown(
        source, 9, {"--impose", "--source-fd=9", "--preset-fd=9", "--preset=" + preset, nothing, output});
    // The error names `--preset-fd`, not `--source-fd`: the source has taken the descriptor first,
    // and the run does not fall back on the valid `--preset` file.
    EXPECT_EQ(twice.exitCode, 255);
    EXPECT_THAT(consoleLines(twice),
                Contains("ERROR:       Error: --preset-fd=9 names no file the program was started with"))
        << twice.console().toStdString();
    EXPECT_EQ(fileBytes(output), "earlier output");
}

// A script's "--ignore-preflight=false" would skip the preflight and end with 0.
TEST_F(CommandLineImposition, ASwitchGivenAValueIsRefusedWithTheUsageWhateverTheValue)
{
    // The annotation on page 2 is a preflight problem, so whether `--ignore-preflight` counts as
    // set makes a difference to the run.
    const QString source = writeSource("annotated.pdf", 4, {2});
    const QString preset = writePreset(temp("one-up.fvPreset"), oneUp);
    const QString output = temp("out.pdf");
    // Holds the preset option shared by the cases, which contains an equals sign of its own.
    const QString impose = "--preset=" + preset;
    // In each list the switch under test has to come before every other argument with an equals
    // sign, since the loop takes the first such argument for it. The empty value in
    // `--ignore-preflight=` counts as a value too.
    const QList<QStringList> cases = {
        {"--impose", "--ignore-preflight=false", impose, source, output},
        {"--impose", "--ignore-preflight=no", impose, source, output},
        {"--impose", "--ignore-preflight=0", impose, source, output},
        {"--impose", "--ignore-preflight=", impose, source, output},
        {"--impose", "--ignore-preflight=yes", impose, source, output},
        {"--impose=no", impose, source, output},
        {"--imposition-test=false", impose, source},
        {"--rasterize=0", source},
        {"--internal-tests=no"},
        {"--raster-pdf=0", source, output},
        {"--uninstall-plugins=no"},
        {"--help=1"},
    };
    writeFile(output, "earlier output");
    // Taken once for all cases, as none of them may add or remove a file.
    const QStringList before = QDir::temp().entryList(QDir::Files);
    for (const QStringList& arguments : cases) {
        // From `--impose`, `--ignore-preflight=no`, `--preset=...` this picks
        // `--ignore-preflight=no`. The part before the equals sign is then the name expected in
        // the error: \"--ignore-preflight takes no value, got --ignore-preflight=no\".
        const QString valued = arguments.filter("=").first();
        SCOPED_TRACE(valued.toStdString());
        const ProgramRun run = runChild(arguments);
        EXPECT_EQ(run.exitCode, 255);
        EXPECT_THAT(consoleLines(run),
                    Contains("ERROR:       " + valued.section('=', 0, 0) + " takes no value, got " + valued))
            << run.console().toStdString();
        EXPECT_THAT(consoleLines(run), Contains("Usage: Folvane [options] [*.pdf]"));
        EXPECT_EQ(fileBytes(output), "earlier output");
        EXPECT_EQ(QDir::temp().entryList(QDir::Files), before);
    }
}

// Print shops' shares still hold Latin-1 names from old clients.
TEST_F(CommandLineImposition, NamesThatAreNoValidUtf8AreReadAndWrittenByTheirBytes)
{
    // Only the folder part of the path is used, so `x` need not exist. It is kept as bytes,
    // because the names joined to it cannot be written as UTF-8 text.
    const QByteArray folder = QFile::encodeName(QFileInfo(temp("x")).absolutePath());
    // The byte e9 is an accented e in Latin-1. In UTF-8 it would have to be followed by
    // continuation bytes, which the hyphen is not, and ff occurs nowhere in UTF-8.
    const QByteArray source = folder + "/caf\xe9-\xff.pdf";
    const QByteArray output = folder + "/out-\xe9\xff.pdf";
    // The system call takes the name as bytes. Going through a QString could change the bytes that
    // are no valid UTF-8.
    ASSERT_EQ(::rename(QFile::encodeName(writeSource("in.pdf", 4)).constData(), source.constData()), 0);
    // Reaches the shell script as `$2`, with the program as `$0` and the folder as `$1`. The two
    // odd names are not passed in at all: `printf` makes them from octal, 351 for e9 and 377 for
    // ff. The script changes into the folder so that they can be relative, and `exec` makes the
    // program's exit code the shell's.
    const QString preset = writePreset(temp("booklet.fvPreset"), booklet);

    // The shell passes the bytes as they are.
    const ProgramRun run = program_test::runWithoutDisplay(
        "/bin/sh", {"-c",
                    "cd \"$1\" && exec \"$0\" --impose --preset=\"$2\" \"$(printf 'caf\\351-\\377.pdf')\" "
                    "\"$(printf 'out-\\351\\377.pdf')\"",
                    FOLVANE_PROGRAM, QFile::decodeName(folder), preset});

    EXPECT_EQ(run.exitCode, 0) << run.console().toStdString();
    EXPECT_THAT(consoleLines(run), Contains("File successfully imposed"));
    struct stat written = {};
    // Finds the output only under exactly the bytes that were asked for, so a name that was
    // converted on the way fails here.
    ASSERT_EQ(::stat(output.constData(), &written), 0);
    // Gives the output a plain name, since the reader below takes its path as a QString.
    ASSERT_EQ(::rename(output.constData(), QFile::encodeName(temp("imposed.pdf")).constData()), 0);
    EXPECT_EQ(readImposedPdf(temp("imposed.pdf")).pages, 2);
}

// The writer names its file through /proc only where /proc is there.
TEST_F(CommandLineImposition, TheOutputIsWrittenWhereNoProcIsMounted)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a mount namespace of its own needs root";
    // A trial with a shell before the real run, with three outcomes: 99 means that the system
    // allows no namespace and the test is skipped, 0 means that /proc is empty, and anything else
    // fails the test.
    const ProgramRun check = runWithoutProc("/bin/sh", {"-c", "test ! -e /proc/self/fd"});
    if (check.exitCode == WithoutProc::unavailable)
        GTEST_SKIP() << "no mount namespace can be made here";
    ASSERT_EQ(check.exitCode, 0) << "the child still sees /proc";
    // An output that already exists makes the run replace a file and not just create one. The two
    // pages read at the end can then only be the new ones.
    const QString output = temp("out.pdf");
    writeFile(output, "earlier output");

    const ProgramRun run =
        runWithoutProc(FOLVANE_PROGRAM, {"--impose", "--preset=" + writePreset(temp("booklet.fvPreset"), booklet),
                                         writeSource("in.pdf", 4), output});

    EXPECT_EQ(run.exitCode, 0) << run.console().toStdString();
    EXPECT_THAT(consoleLines(run), Contains("File successfully imposed"));
    EXPECT_EQ(readImposedPdf(output).pages, 2);
    // The wildcards on both sides and the hidden files in the listing would bring up a temporary
    // file named after the output. Only the output itself may be there.
    EXPECT_EQ(QDir::temp().entryList({"*out.pdf*"}, QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
}

// The output is complete in both runs. What differs is the exit code and the closing line, so a
// batch has to go by these and not by whether the file exists.
TEST_F(CommandLineImposition, APreflightProblemEndsTheRunAfterTheOutputIsWrittenUnlessIgnored)
{
    const QString source = writeSource("annotated.pdf", 4, {2});
    const QString preset = writePreset(temp("one-up.fvPreset"), oneUp);
    const QString output = temp("out.pdf");

    const ProgramRun stopped = runChild({"--impose", "--preset=" + preset, source, output});
    EXPECT_EQ(stopped.exitCode, 255);
    EXPECT_THAT(consoleLines(stopped),
                Contains("ERROR:       Preflight failure, Indicates whether source PDF contains unsupported elements "
                         "(like annotations): PDF annotations found at page(s) 2"));
    EXPECT_THAT(consoleLines(stopped),
                Contains("These elements are not supported and will not be copied to the output file."));
    EXPECT_THAT(stopped.console().toStdString(), Not(HasSubstr("File successfully imposed")));
    // One-up puts each page on a side of its own, so all four pages are there although the run
    // ended with 255.
    EXPECT_EQ(readImposedPdf(output).pages, 4);

    // The first run has left a good output, which would otherwise pass for that of the second.
    QFile::remove(output);
    const ProgramRun ignored = runChild({"--impose", "--ignore-preflight", "--preset=" + preset, source, output});
    EXPECT_EQ(ignored.exitCode, 0) << ignored.console().toStdString();
    EXPECT_THAT(consoleLines(ignored), Contains("File successfully imposed"));
    EXPECT_TRUE(readImposedPdf(output).valid);
}

// Its output would be an empty PDF, which a batch takes for a result.
TEST_F(CommandLineImposition, AJobThatBuildsNoSheetFailsWhateverThePreflightOptionsAndWritesNothing)
{
    const QString source = writeSource("in.pdf", 4);
    // The model writes only the layouts it knows.
    const QString preset = writePreset(temp("broken.fvPreset"), oneUp);
    // The preset is changed as text after it has been saved.
    QString xml = QString::fromUtf8(fileBytes(preset));
    // The group takes everything up to the opening quote of the value, so the replacement can put
    // it back unchanged and exchange only the layout's name.
    const QRegularExpression layout("(<layoutType [^>]*value=\")NUp\"");
    // If the preset were written in another form, the replacement would change nothing and the
    // runs would impose a proper one-up job. This stops the test before that.
    ASSERT_TRUE(xml.contains(layout));
    // The two literals join to a reference to the first group followed by 99 and a quote. The
    // expression has a single group, so the digits after the 1 are plain text: `value=\"NUp\"`
    // becomes `value=\"99\"`.
    writeFile(preset, xml.replace(layout, "\\1"
                                          "99\"")
                          .toUtf8());
    const QString output = temp("out.pdf");
    writeFile(output, "the user's file");

    // The second round shows that `--ignore-preflight` covers only what the preflight finds and
    // does not turn a job without sheets into a success.
    for (const QStringList& options : {QStringList{}, QStringList{"--ignore-preflight"}}) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const ProgramRun run =
            runChild(QStringList{"--impose", "--preset=" + preset} + options + QStringList{source, output});
        EXPECT_EQ(run.exitCode, 255) << run.console().toStdString();
        EXPECT_THAT(consoleLines(run), Contains("ERROR:       Unknown layout type 99"));
        EXPECT_THAT(run.console().toStdString(), Not(HasSubstr("File successfully imposed")));
        EXPECT_EQ(fileBytes(output), "the user's file");
    }
}

TEST_F(CommandLineImposition, AFailedPreprocessorIsStillAWarningLineWhenThePreflightIsIgnored)
{
    // The function fills the model before it is saved. `oneUp` goes first, and the script is added
    // to the job it sets up. A failed assertion in here leaves only this function, not the test.
    const QString preset = writePreset(temp("script.fvPreset"), [](app::model::DocumentModel& model) {
        oneUp(model);
        app::model::PreprocessorsList& preprocessors = *model.preprocessorsListObject();
        ASSERT_TRUE(preprocessors.append("app::model::ScriptParameters"));
        // Takes the first entry of the list as the one just added, which holds as long as `oneUp`
        // adds no preprocessor of its own.
        std::dynamic_pointer_cast<app::model::ScriptParameters>(preprocessors.preprocessors().value(0))
            ->setScript("throw new Error('no pages today')");
    });
    const QString output = temp("out.pdf");

    const ProgramRun run =
        runChild({"--impose", "--ignore-preflight", "--preset=" + preset, writeSource("in.pdf", 4), output});

    EXPECT_EQ(run.exitCode, 0) << run.console().toStdString();
    // Keeps the lines that begin as a warning and carry the script's own message. The size check
    // below then requires exactly one, so the failure may be neither dropped nor repeated.
    const QStringList warnings = consoleLines(run).filter(QRegularExpression("^WARNING: .*no pages today"));
    ASSERT_EQ(warnings.size(), 1) << run.console().toStdString();
    EXPECT_THAT(warnings[0].toStdString(), HasSubstr("script failed at line 1"));
    // All four pages are there: the failed script did not take the pages from the job.
    EXPECT_EQ(readImposedPdf(output).pages, 4);
}

// A source cut short, as a copy that stopped or a writer that paused leaves
// it: the engine repairs it, but objects its pages use may be gone with the
// rest, and its sheets would lose them (the text its fonts) without a word.
// No job then, and the output the user already had stays as it was.
TEST_F(CommandLineImposition, ASourceRepairedWithObjectsItsPagesUseMissingIsNoJobAndKeepsTheEarlierOutput)
{
    const QByteArray sample = fileBytes(FOLVANE_ROOT "/examples/sample.pdf");
    const QString preset = writePreset(temp("booklet.fvPreset"), booklet);
    const QString output = temp("out.pdf");
    writeFile(temp("sample.pdf"), sample);
    // Imposing the whole sample first shows that sample and preset are good, so the failures below
    // are due to the cut alone. Its result is also the earlier output that has to survive them.
    ASSERT_EQ(runChild({"--impose", "--preset=" + preset, temp("sample.pdf"), output}).exitCode, 0);
    const QByteArray earlier = fileBytes(output);

    // Each length is the number of bytes kept. The third ends just before the line `56 0 obj`, as
    // the 1 added keeps the line break found in front of it. That leaves descriptor 54 in the file
    // and loses 56, hence one missing object where the shorter cuts lose two.
    const struct
    {
        const char* what;
        int length;
        QString error;
    } cases[] = {
        // The fonts' descriptors, 54 and 56, stand at the end.
        {"half", sample.size() / 2, "2 objects its pages use are missing"},
        {"70 %", sample.size() * 7 / 10, "2 objects its pages use are missing"},
        {"before the bold font's descriptor", int(sample.indexOf("\n56 0 obj\n")) + 1,
         "1 object its pages use is missing"},
    };
    const QString source = temp("cut.pdf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(source, sample.left(c.length));
        const ProgramRun run = runChild({"--impose", "--preset=" + preset, source, output});
        EXPECT_EQ(run.exitCode, 255);
        // Compares the full list of error lines, so the damage has to be reported once and with no
        // other error beside it.
        EXPECT_EQ(consoleLines(run).filter("ERROR:"),
                  QStringList{"ERROR:       Error: source file '" + source + "' is damaged: " + c.error})
            << run.console().toStdString();
        EXPECT_THAT(consoleLines(run), Not(Contains("File successfully imposed")));
        // Compared as a plain truth value, so a failure does not print two whole PDF files.
        EXPECT_TRUE(fileBytes(output) == earlier);
    }
    // Cut within its page objects, it fails as a page without its dictionary.
    writeFile(source, sample.left(sample.size() / 5));
    const ProgramRun pages = runChild({"--impose", "--preset=" + preset, source, output});
    EXPECT_EQ(pages.exitCode, 255);
    EXPECT_EQ(consoleLines(pages).filter("ERROR:"),
              QStringList{"ERROR:       PDF is illformed, page 6 has no object dictionary"});
    EXPECT_TRUE(fileBytes(output) == earlier);
}

// Its defaults would impose another job than the preset's: a run whose preset
// has values that cannot be read is no job, said in one line, and the earlier
// output stays. The log keeps the reading's own errors.
TEST_F(CommandLineImposition, APresetWhoseValuesCannotBeReadIsNoJobAndKeepsTheEarlierOutput)
{
    const QString source = writeSource("in.pdf", 8);
    const QString output = temp("out.pdf");
    // A run with the unspoiled sample preset shows that it can be imposed, and makes the output
    // that the failing runs have to leave alone.
    ASSERT_EQ(runChild({"--impose", "--preset=" SAMPLE_PRESET, source, output}).exitCode, 0);
    const QByteArray earlier = fileBytes(output);
    const QString preset = temp("booklet.fvPreset");
    folvane::test::writeUnreadableSamplePreset(preset);

    // The imposition test gets the unreadable preset as its own reference too. It has to be
    // refused just like the imposition, before any comparison could find the two equal.
    const QStringList runs[] = {
        {"--impose", "--preset=" + preset, source, output},
        {"--imposition-test", "--preset=" + preset, "--reference=" + preset, source},
    };
    for (const QStringList& arguments : runs) {
        SCOPED_TRACE(arguments.first().toStdString());
        const ProgramRun run = runChild(arguments);
        EXPECT_EQ(run.exitCode, 255);
        // On the console the cause has to be the only error line. The detailed error about
        // `sheetHeight` is looked for in the log further down.
        EXPECT_EQ(consoleLines(run).filter("ERROR:"),
                  QStringList{"ERROR:       Error: preset '" + preset +
                              "' has settings that cannot be read: " + folvane::test::unreadableSheetSize})
            << run.console().toStdString();
        EXPECT_THAT(consoleLines(run), Not(Contains("File successfully imposed")));
        EXPECT_TRUE(fileBytes(output) == earlier);
        EXPECT_THAT(program_test::logEntries(program_test::defaultLog()),
                    Contains("ERROR:       Got invalid data for property sheetHeight"));
    }
}

// A service or a print server runs jobs as an account whose home does not
// exist: the colour bar of the sample preset comes from the program itself, and
// the log, which cannot be made, says so once, on a line of its own.
TEST_F(CommandLineImposition, AnAccountWithoutAHomeImposesWithTheBuiltInMarksAndSaysOnceThatItLogsToTheConsole)
{
    if (::geteuid() != 0 || QStandardPaths::findExecutable("setpriv").isEmpty())
        GTEST_SKIP() << "running the program as another user needs root and setpriv";
    if (QFileInfo::exists("/nonexistent"))
        GTEST_SKIP() << "/nonexistent exists here";
    const QString preset = temp("booklet.fvPreset");
    writeFile(preset, fileBytes(SAMPLE_PRESET));
    const QString source = writeSource("in.pdf", 8);
    const QString output = temp("out.pdf");
    QProcessEnvironment environment = program_test::environmentWithoutDisplay();
    environment.insert("HOME", "/nonexistent");
    // These variables take precedence over the home folder. If one were left set, the program
    // could find a place to write in, and the missing home would not be put to the test.
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        environment.remove(folder);

    const ProgramRun run =
        program_test::runAs(program_test::nobody, {"--impose", "--preset=" + preset, source, output}, environment);

    EXPECT_EQ(run.exitCode, 0) << run.console().toStdString();
    EXPECT_THAT(consoleLines(run), Contains("File successfully imposed"));
    EXPECT_EQ(readImposedPdf(output).pages, 4);
    // The path follows from `HOME` alone: with `XDG_DATA_HOME` removed, the data folder is
    // `.local/share` below it.
    const QString note =
        "WARNING:     The log file \"/nonexistent/.local/share/Quillmoor/Folvane/logs/application-3.txt\" "
        "cannot be written (Permission denied): logging to the console only";
    // Counts the lines of the error stream that equal the note exactly, so a note joined to other
    // text would not be counted.
    EXPECT_EQ(run.errors.split('\n').count(note), 1) << run.errors.toStdString();
    EXPECT_FALSE(run.console().contains("logger encountered")) << run.console().toStdString();
}

// Cut after its last object, the sample has lost only its cross-reference
// table: repaired, every object is found, and the output holds all of it.
TEST_F(CommandLineImposition, ASourceRepairedWithEveryObjectFoundIsImposedWithOneWarningLineOnTheConsoleAndInTheLog)
{
    const QByteArray sample = fileBytes(FOLVANE_ROOT "/examples/sample.pdf");
    // Searches from the end, because the table stands behind the objects. The 1 added keeps the
    // line break after the last object, and the table and all that follows it are dropped.
    writeFile(temp("cut.pdf"), sample.left(sample.lastIndexOf("\nxref\n") + 1));
    const QString output = temp("out.pdf");

    const ProgramRun run =
        runChild({"--impose", "--preset=" + writePreset(temp("booklet.fvPreset"), booklet), temp("cut.pdf"), output});

    EXPECT_EQ(run.exitCode, 0) << run.console().toStdString();
    const QString warning = "WARNING:     the source was damaged and repaired; check the output";
    // Counts whole lines on the console and then in the log, and both have to give exactly 1: the
    // warning may be neither missing from one of them nor repeated.
    EXPECT_EQ(consoleLines(run).count(warning), 1) << run.console().toStdString();
    EXPECT_EQ(program_test::logEntries(program_test::defaultLog()).count(warning), 1);
    EXPECT_THAT(consoleLines(run), Contains("File successfully imposed"));
    const program_test::ImposedPdf imposed = readImposedPdf(output);
    EXPECT_TRUE(imposed.valid);
    EXPECT_EQ(imposed.pages, 8);
}

// One-up makes one side of each page, so 500 pages have to give 500.
TEST_F(CommandLineImposition, AFiveHundredPageOneUpJobPassesThePreflight)
{
    const QString output = temp("out.pdf");
    const ProgramRun run = runChild(
        {"--impose", "--preset=" + writePreset(temp("one-up.fvPreset"), oneUp), writeSource("long.pdf", 500), output});
    EXPECT_EQ(run.exitCode, 0) << run.console().toStdString();
    // A preflight problem would be reported on a line with this word, as in \"Preflight failure\".
    // The exit code alone would not show one that was only warned about.
    EXPECT_THAT(run.console().toStdString(), Not(HasSubstr("Preflight")));
    const program_test::ImposedPdf imposed = readImposedPdf(output);
    EXPECT_TRUE(imposed.valid);
    EXPECT_EQ(imposed.pages, 500);
}

// The main preset of the interface, loaded at start-up, is replaced by the
// run's own: whatever loading it reports, a failure or the warnings of its
// upgrade from an older version's format, is logged as a warning and the run
// goes on, as batch and hot-folder jobs do.
TEST_F(CommandLineImposition, AMainPresetThatFailsOrWarnsIsAWarningAndTheRunsOwnPresetIsUsed)
{
    struct Case
    {
        const char* what;
        // The content of the `_current` file, as bytes, since it need not be a preset at all.
        QByteArray mainPreset;
        // Only the beginning of the logged line, so it is searched for within the log and not
        // compared with whole lines.
        QString warning;
    };
    // The first content is plain text and not XML, so loading it fails. The second loads, but its
    // upgrade warns. As the run's own preset this same old file ends a run with 255, while here
    // the warning must not stop it.
    const Case cases[] = {
        {"written by a newer version", "written by a newer version",
         "WARNING:     Non-fatal event: Folvane failed to load preset"},
        {"an older format whose upgrade warns",
         fileBytes(QStringLiteral(FOLVANE_ROOT "/tests/data/presets/format-20240221.xml")),
         "WARNING:     Non-fatal event: This preset uses negative trim box offsets which are no longer supported."},
    };
    // The one-up preset gives four sides for four pages, which is how the check at the end
    // recognises that the run's own preset was used.
    const QString preset = writePreset(temp("one-up.fvPreset"), oneUp);
    const QString source = writeSource("in.pdf", 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(presetsFolder() + "/_current", c.mainPreset);
        const QString output = temp("out.pdf");
        QFile::remove(output);
        const ProgramRun run = runChild({"--impose", "--preset=" + preset, source, output});
        EXPECT_EQ(run.exitCode, 0) << run.console().toStdString();
        EXPECT_THAT(consoleLines(run), Contains("File successfully imposed"));
        EXPECT_THAT(program_test::logEntries(program_test::defaultLog()).join('\n').toStdString(),
                    HasSubstr(c.warning.toStdString()));
        EXPECT_EQ(readImposedPdf(output).pages, 4);
        // No further file whose name starts with `_current_` may be left beside the main preset
        // after it failed or warned.
        EXPECT_TRUE(QDir(presetsFolder()).entryList({"_current_*"}).isEmpty());
    }
}

} // namespace

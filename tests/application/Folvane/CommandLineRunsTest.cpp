// The other command-line runs of the built program: which run the command
// line chooses, the developer test tools and the imposition test.
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/application/Folvane/ImposedPdf.h"
#include "tests/application/Folvane/JobFiles.h"
#include "tests/application/Folvane/ProgramArguments.h"
#include "tests/application/Presets/PresetFiles.h"
#include "tests/support/QStringPrinting.h"

#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Objects/Services.h"
#include "application/Shell/AppController.h"
#include "application/Shell/Application.h"
#include "application/Shell/ProgramEntry.h"
#include "tools/JobSnapshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

#include <gmock/gmock.h>

namespace {

using program_test::booklet;
using program_test::CommandLineTest;
using program_test::consoleLines;
using program_test::oneUp;
using program_test::ProgramRun;
using program_test::readImposedPdf;
using program_test::runChild;
using program_test::runLines;
using program_test::temp;
using program_test::writePreset;
using program_test::writeSource;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using CommandLineRuns = CommandLineTest;

// Every row runs as its own child process and is judged by its exit code and one console line. The
// files named in the rows are not made here, and the rows that expect "Source file doesn't exist"
// rely on that.
TEST_F(CommandLineRuns, TheRunChosenByTheOptionsAndTheNumberOfFiles)
{
    struct Case
    {
        QStringList arguments;
        int exitCode;
        // Compared as a whole line, with the padding after "ERROR:", so a changed space fails the
        // row as surely as a changed word.
        QString line;
    };
    // Some rows turn on precedence and order. Given --impose, --rasterize and one file, the
    // complaint is about the missing source and not about needing two names, so --rasterize is the
    // run chosen. An option after the file names counts as a file name, which is how --log-file=L
    // becomes the third. Unknown options are listed without their values and not in the order
    // given: --presets=P --foo=1 is reported as "--foo, --presets".
    const Case cases[] = {
        {{"--help"}, 0, "Usage: Folvane [options] [*.pdf]"},
        {{"--engine=mupdf", "--dpi=300"},
         255,
         "ERROR:       no run asked for: add --impose, --imposition-test, --rasterize, --internal-tests or "
         "--raster-pdf"},
        {{"--impose", "a.pdf"}, 255, "ERROR:       --impose needs two file names, got 1: a.pdf"},
        {{"--impose"}, 255, "ERROR:       --impose needs two file names, got 0"},
        {{"--impose", "a.pdf", "b.pdf", "c.pdf"},
         255,
         "ERROR:       --impose needs two file names, got 3: a.pdf, b.pdf, c.pdf"},
        {{"--impose", "--preset=P", "in.pdf", "out.pdf", "--log-file=L"},
         255,
         "ERROR:       --impose needs two file names, got 3: in.pdf, out.pdf, --log-file=L; options go before file "
         "names"},
        {{"--rasterize", "a.pdf", "b.pdf"}, 255, "ERROR:       --rasterize needs one file name, got 2: a.pdf, b.pdf"},
        {{"--imposition-test"}, 255, "ERROR:       --imposition-test needs one file name, got 0"},
        {{"--foo"}, 255, "ERROR:       unknown option --foo"},
        {{"--impose", "--presets=P", "--foo=1", "a.pdf", "b.pdf"},
         255,
         "ERROR:       unknown options --foo, --presets"},
        {{"--impose", "--rasterize", "a.pdf"}, 255, "ERROR:       Source file doesn't exist"},
        {{"--imposition-test", "a.txt"},
         255,
         "ERROR:       There must be an input PDF file for --imposition-test command"},
        {{"--raster-pdf", "a.pdf"},
         255,
         "ERROR:       There must be input and output PDF files for --raster-pdf command"},
        {{"--raster-pdf", "a.pdf", "b.pdf"}, 255, "ERROR:       Source file doesn't exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun run = runChild(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Contains leaves room for other lines, so a row fails on a missing line and not on
        // additional output.
        EXPECT_THAT(consoleLines(run), Contains(c.line)) << run.console().toStdString();
    }
}

// Absent options take their defaults: all pages at 72 dpi, named after the
// source. A run that cannot be done is one line naming the option and its
// value, and writes nothing.
TEST_F(CommandLineRuns, RasterisingTakesTheDefaultsOfAbsentOptionsAndRefusesWhatCannotBeDone)
{
    // At 72 dpi a point is one pixel, so a page of 595 by 842 points gives the image size of 595 ×
    // 842 expected below.
    const std::vector<std::string> a4Pages(2, "/MediaBox [0 0 595 842]");
    const QString source = QString::fromStdString(
        mupdf::test::writeTempFile("report.pdf", mupdf::test::buildPdf(mupdf::test::pageTree(a4Pages))));
    const QString folder = temp("images");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The command line names no place for the images, and they are looked for in this folder, so
    // it has to be the current one before the child starts.
    QDir::setCurrent(folder);
    const ProgramRun run = runChild({"--rasterize", source});
    EXPECT_EQ(run.exitCode, 0) << run.console().toStdString();
    // Comparing the full list also shows that the run left no other file. The page number has two
    // digits even for a source of two pages.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"report-01.png", "report-02.png"}));
    EXPECT_EQ(QImageReader(folder + "/report-01.png").size(), QSize(595, 842));

    // The pixel counts follow from the page size: 595 / 72 × 100000 is 826388.9, rounded to
    // 826389, and 842 / 72 × 100000 is 1169444.4, rounded to 1169444. The source has two pages, so
    // --from=3 is the first value past its end.
    const struct
    {
        const char* option;
        QString error;
    } refused[] = {
        {"--from=3", "--from=3 is past the last page (2)"},
        {"--dpi=100000", "--dpi=100000 is too large: page 1 would be 826389 × 1169444 pixels"},
        {"--engine=pdfium", "Incorrect engine name specified: --engine=pdfium; the engines are acrobat, mupdf"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.option);
        // The successful run above left its images here; unless they go first, the check for an
        // empty folder at the end of the round would fail on them.
        for (const QString& file : QDir(folder).entryList(QDir::Files))
            QFile::remove(folder + "/" + file);
        const ProgramRun failed = runChild({"--rasterize", c.option, source});
        EXPECT_EQ(failed.exitCode, 255);
        // Equality with a list of one entry checks the wording and also that the error stream
        // holds a single error line.
        EXPECT_EQ(failed.errors.split('\n').filter("ERROR:"), QStringList{"ERROR:       " + c.error})
            << failed.console().toStdString();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList());
    }
}

// A script's mistyped number must not run with a default in its place: a
// number option whose value is no whole number in its range is refused in
// one line naming it and its value, whatever the run (the interface's test
// server too), and nothing is written.
TEST_F(CommandLineRuns, ANumberOptionGivenNoWholeNumberInItsRangeIsRefusedInOneLine)
{
    const QString source = writeSource("in.pdf", 2);
    const QString folder = temp("written");
    ASSERT_TRUE(QDir().mkpath(folder));
    QDir::setCurrent(folder);
    const QStringList rasterize = {"--rasterize", source};
    // The copy's target lies in the folder that is checked after each run, so a refused run that
    // wrote it all the same would be noticed.
    const QStringList rasterPdf = {"--raster-pdf", source, folder + "/copy.pdf"};
    // 2147483648 is 2^31, one more than a signed 32-bit integer can hold, and must be refused
    // instead of wrapping to a negative number. An option with an empty value ("--dpi=") and one
    // with no value at all ("--dpi") get different messages. A number that can be read but lies
    // out of range, such as --dpi=0 or --spix=65536, is answered with the range.
    const struct
    {
        // Placed ahead of the run's own arguments, because an option that follows the file names
        // would be taken for one of them.
        QString option;
        // Empty in the --spix rows, whose command line is then the option alone.
        QStringList run;
        QString error;
    } cases[] = {
        {"--dpi=abc", rasterize, "--dpi=abc: not a whole number"},
        {"--dpi=12.5", rasterize, "--dpi=12.5: not a whole number"},
        {"--dpi=0x10", rasterize, "--dpi=0x10: not a whole number"},
        {"--dpi=2147483648", rasterize, "--dpi=2147483648: not a whole number"},
        {"--dpi=", rasterize, "--dpi=: not a whole number"},
        {"--dpi", rasterize, "--dpi: no number given"},
        {"--dpi=0", rasterize, "--dpi=0: the resolution must be above 0"},
        {"--dpi=-72", rasterize, "--dpi=-72: the resolution must be above 0"},
        {"--dpi=abc", rasterPdf, "--dpi=abc: not a whole number"},
        {"--dpi=0", rasterPdf, "--dpi=0: the resolution must be above 0"},
        {"--from=x", rasterize, "--from=x: not a whole number"},
        {"--from=2147483648", rasterize, "--from=2147483648: not a whole number"},
        {"--count=", rasterize, "--count=: not a whole number"},
        {"--count=two", rasterize, "--count=two: not a whole number"},
        // Read by no run, still refused: the script meant something by it.
        {"--from=x", {"--impose", source, folder + "/out.pdf"}, "--from=x: not a whole number"},
        {"--spix=abc", {}, "--spix=abc: not a whole number"},
        {"--spix=65536", {}, "--spix=65536: a port is 0 to 65535"},
        {"--spix=-1", {}, "--spix=-1: a port is 0 to 65535"},
    };
    for (const auto& c : cases) {
        const QStringList arguments = QStringList{c.option} + c.run;
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProgramRun run = runChild(arguments);
        EXPECT_EQ(run.exitCode, 255);
        EXPECT_EQ(consoleLines(run).filter("ERROR:"), QStringList{"ERROR:       " + c.error})
            << run.console().toStdString();
        // Nothing is cleared between the rounds because none of them may write; a file left by one
        // round fails the later ones too, so look at the first failure.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList());
    }

    // A first page below 2 is the first, a negative count runs to the last
    // page, a count of 0 renders nothing: whole numbers all.
    const struct
    {
        QStringList options;
        // The number in an image's name is that of the page in the source, not a count of the
        // images written: --from=2 with --count=1 leaves in-02.png.
        QStringList files;
    } accepted[] = {
        {{"--dpi=36", "--from=2", "--count=1"}, {"in-02.png"}},
        {{"--from=0"}, {"in-01.png", "in-02.png"}},
        {{"--from=-5", "--count=1"}, {"in-01.png"}},
        {{"--count=-1"}, {"in-01.png", "in-02.png"}},
        {{"--count=0"}, {}},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        // These runs do write, so the images of the round before are removed first; otherwise
        // --count=0 would find the two pages of --count=-1.
        for (const QString& file : QDir(folder).entryList(QDir::Files))
            QFile::remove(folder + "/" + file);
        const ProgramRun run = runChild(QStringList{"--rasterize"} + c.options + QStringList{source});
        EXPECT_EQ(run.exitCode, 0) << run.console().toStdString();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), c.files);
    }
}

TEST_F(CommandLineRuns, TheEngineTestFilesAndTheRasterisedCopyAreWritten)
{
    // The name holds a space, so the path has to reach the program as part of one argument and
    // come back whole in the output line.
    const QString folder = temp("engine tests");
    ASSERT_TRUE(QDir().mkpath(folder));
    const ProgramRun tests = runChild({"--internal-tests", "--output_dir=" + folder});
    EXPECT_EQ(tests.exitCode, 0) << tests.console().toStdString();
    EXPECT_THAT(runLines(tests, "Generating PDF files to test internal PDF library").mid(0, 4),
                ElementsAre("Generating PDF files to test internal PDF library", "\tengine = mupdf (passed {})",
                            "\tresources = ", "\toutput = " + folder));
    // The number of files is checked, not their names or content.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);

    const QString source = writeSource("in.pdf", 2);
    const QString copy = temp("rasterised.pdf");
    const ProgramRun raster = runChild({"--raster-pdf", "--dpi=36", source, copy});
    EXPECT_EQ(raster.exitCode, 0) << raster.console().toStdString();
    EXPECT_THAT(consoleLines(raster), Contains("\tdpi = 36"));
    EXPECT_EQ(readImposedPdf(copy).pages, 2);

    // The copy would replace the vector content it is made from.
    const QByteArray sourceBytes = program_test::fileBytes(source);
    // This path names the source in another spelling, so comparing the two arguments as they were
    // typed would not find them equal.
    const ProgramRun over = runChild({"--raster-pdf", source, QDir::temp().filePath("./in.pdf")});
    EXPECT_EQ(over.exitCode, 255);
    EXPECT_THAT(consoleLines(over), Contains("ERROR:       Error: destination file is the same as the source file"));
    EXPECT_EQ(program_test::fileBytes(source), sourceBytes);
}

} // namespace

// Two application objects follow each other here, as Qt allows one at a time. The program's own
// lives in the inner block and writes a snapshot under each preset; once it is gone, a plain
// QCoreApplication serves the child runs that compare against those snapshots.
TEST(CommandLineImpositionTest, SucceedsOnTheJobsOwnSnapshotAndFailsOnAnother)
{
    presets_test::registerModelTypes();
    const QString source = writeSource("in.pdf", 8);
    const QString preset = writePreset(temp("booklet.fvPreset"), booklet);
    const QString reference = temp("reference.xml");
    const QString other = temp("other.xml");
    {
        // Declared before the application so that it is destroyed after it: Qt needs argc and argv
        // to stay valid for as long as the application object exists.
        program_test::ProgramArguments arguments({"--imposition-test"});
        const auto application = createApplication(arguments.argc(), arguments.argv());
        AppController& controller = AppController::instance();
        controller.openSourceDocument(source);
        controller.loadPreset(preset);
        // A function and not a stored value, because the sheets have to be asked for again after
        // each preset is loaded.
        const auto sheets = [] {
            return pdf::Services::impositionManager()->sheets(pdf::eImpositionType::ImpositionExport);
        };
        // Has to be written while the booklet preset is still loaded; the next line replaces it,
        // and the second snapshot then describes the one-up job.
        test::JobSnapshot().writeJobSnapshot(sheets(), reference);
        controller.loadPreset(writePreset(temp("one-up.fvPreset"), oneUp));
        test::JobSnapshot().writeJobSnapshot(sheets(), other);
    }
    int argc = 1;
    // Seven letters and the terminating zero fill the eight bytes.
    char name[8] = "program";
    char* argv[2] = {name, nullptr};
    QCoreApplication application(argc, argv);

    // The booklet preset is used in all three runs, which differ in nothing but the reference
    // file.
    const QStringList test = {"--imposition-test", "--preset=" + preset};
    const ProgramRun same = runChild(test + QStringList{"--reference=" + reference, source});
    EXPECT_EQ(same.exitCode, 0) << same.console().toStdString();
    // ElementsAre wants these lines in this order with none between them, so a new progress line
    // in this mode needs an entry here.
    EXPECT_THAT(runLines(same, "Command-line imposition-test mode started"),
                ElementsAre("Command-line imposition-test mode started", "Source file: " + source,
                            "Using preset: " + preset + " (" + preset + ")", "Using XML reference: " + reference,
                            "Source PDF loaded.", "Source preset loaded", "Imposition test succeeded"));

    // This reference was written under the one-up preset while the run imposes a booklet, so the
    // two cannot agree.
    const ProgramRun different = runChild(test + QStringList{"--reference=" + other, source});
    EXPECT_EQ(different.exitCode, 255);
    EXPECT_THAT(different.console().toStdString(), HasSubstr("ERROR:       Imposition test failed with error = '"));

    const ProgramRun missing = runChild(test + QStringList{"--reference=" + temp("missing.xml"), source});
    EXPECT_EQ(missing.exitCode, 255);
    // The last progress line is the one about the preset: the run stops before it announces the
    // reference or loads the source.
    EXPECT_EQ(runLines(missing, "Command-line imposition-test mode started").last(),
              "Using preset: " + preset + " (" + preset + ")");
    EXPECT_THAT(consoleLines(missing), Contains("ERROR:       Error: XML reference file doesn't exist"));
}

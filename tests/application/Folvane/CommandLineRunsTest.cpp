// The command-line runs of the built program, as a print shop's batch starts
// them: a child process without a display, in the test's own home, on files
// the test makes.
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/application/Folvane/ChildProgram.h"
#include "tests/application/Folvane/ImposedPdf.h"
#include "tests/application/Folvane/ProgramArguments.h"
#include "tests/application/Presets/PresetFiles.h"
#include "tests/support/QStringPrinting.h"

#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Objects/Services.h"
#include "app/model/FVDocument.h"
#include "application/Presets/DocumentXml.h"
#include "application/Shell/AppController.h"
#include "application/Shell/Application.h"
#include "application/Shell/ProgramEntry.h"
#include "tools/JobSnapshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>

#include <gmock/gmock.h>

#include <functional>

namespace {

using app::model::DocumentModel;
using program_test::dataFolder;
using program_test::ProgramRun;
using program_test::readImposedPdf;
using program_test::runChild;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

QString temp(const QString& name)
{
    return QDir::temp().filePath(name);
}

QString presetsFolder()
{
    return dataFolder() + "/presets_v3";
}

const std::string a5Page = "/MediaBox [0 0 420 595]";
const std::string annotatedA5Page = a5Page + " /Annots [<< /Subtype /Text /Rect [0 0 5 5] >>]";

// A PDF of that many A5 pages in the temporary folder; the pages listed in
// annotated carry a note.
QString writeSource(const char* name, int pages, const std::vector<int>& annotated = {})
{
    std::vector<std::string> entries(pages, a5Page);
    for (int page : annotated)
        entries[page - 1] = annotatedA5Page;
    return QString::fromStdString(mupdf::test::writeTempFile(name, mupdf::test::buildPdf(mupdf::test::pageTree(entries))));
}

toolbox::paper::multi_t points(double figure)
{
    toolbox::paper::multi_t length;
    length.set(toolbox::paper::units::pt, figure);
    return length;
}

// A preset of the job the set-up describes, written by the serializer; every
// sheet side of it gets a trim box around its pages.
QString writePreset(const QString& path, const std::function<void(DocumentModel&)>& setUp)
{
    app::model::FVDocument document;
    DocumentModel& model = *app::model::getDocumentModel(&document);
    model.setTrimBoxAroundPages(true);
    setUp(model);
    QFile file(path);
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    serializeDocumentXml(document, &file);
    return path;
}

// A5 pages as a saddle-stitched booklet on A4 sheets: four pages to a sheet.
void booklet(DocumentModel& model)
{
    model.setLayoutType(DocumentModel::Booklet_SaddleStitch);
    model.setSheetWidth(points(842));
    model.setSheetHeight(points(595));
    model.setGapsHorizontal(app::model::GapValues("pt;0", toolbox::physical::units::pt));
}

// One A5 page to a sheet of its size.
void oneUp(DocumentModel& model)
{
    model.setLayoutType(DocumentModel::NUp);
    model.setColumns(1);
    model.setRows(1);
    model.setSheetWidth(points(420));
    model.setSheetHeight(points(595));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The run's information entries on the console from its start line on.
QStringList runLines(const ProgramRun& run, const QString& startLine)
{
    QStringList lines = run.output.split('\n', Qt::SkipEmptyParts);
    return lines.mid(lines.indexOf(startLine));
}

QStringList consoleLines(const ProgramRun& run)
{
    return run.console().split('\n', Qt::SkipEmptyParts);
}

class CommandLineRuns : public ::testing::Test
{
protected:
    void SetUp() override { presets_test::registerModelTypes(); }

    int argc = 1;
    char name[8] = "program";
    char* argv[2] = {name, nullptr};
    QCoreApplication application{argc, argv};
};

TEST_F(CommandLineRuns, TheImpositionWritesEverySheetSideWithItsTrimBoxAndLogsEachStep)
{
    const QString source = writeSource("in.pdf", 8);
    const QString preset = writePreset(temp("booklet.fvPreset"), booklet);
    const QString output = temp("out.pdf");

    const ProgramRun run = runChild({"--impose", "--preset=" + preset, source, output});
    ASSERT_EQ(run.exitCode, 0) << run.console().toStdString();
    EXPECT_THAT(runLines(run, "Command-line imposition mode started"),
                ElementsAre("Command-line imposition mode started", "Source file: " + source,
                            "Destination file: " + output, "Using preset: " + preset + " (" + preset + ")",
                            "Source PDF loaded.", "Source preset loaded", "File successfully imposed"));
    const program_test::ImposedPdf imposed = readImposedPdf(output);
    EXPECT_TRUE(imposed.valid);
    EXPECT_EQ(imposed.pages, 4);
    EXPECT_EQ(imposed.pagesWithTrimBox, 4);
}

TEST_F(CommandLineRuns, ThePresetIsFoundByPathInQuotesByNameOrAsTheLastProject)
{
    const QString source = writeSource("in.pdf", 4);
    const QString file = writePreset(temp("job.fvPreset"), booklet);
    const QString named = writePreset(presetsFolder() + "/Booklet.fvPreset", booklet);
    const QString lastProject = writePreset(presetsFolder() + "/My Job.fvPreset", booklet);
    writeFile(presetsFolder() + "/_last_project", "My Job");
    struct Case
    {
        QStringList options;
        QString usedLine;
    };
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
        QFile::remove(output);
        const ProgramRun run = runChild(QStringList{"--impose"} + c.options + QStringList{source, output});
        EXPECT_EQ(run.exitCode, 0) << run.console().toStdString();
        EXPECT_THAT(consoleLines(run), Contains(c.usedLine));
        EXPECT_EQ(readImposedPdf(output).pages, 2);
    }
}

TEST_F(CommandLineRuns, WithoutALastProjectFileTheLastProjectPresetIsUsed)
{
    const QString preset = writePreset(presetsFolder() + "/_last_project.fvPreset", booklet);
    const ProgramRun run = runChild({"--impose", writeSource("in.pdf", 4), temp("out.pdf")});
    EXPECT_EQ(run.exitCode, 0) << run.console().toStdString();
    EXPECT_THAT(consoleLines(run), Contains("Using preset:  (" + preset + ")"));
}

// Every refused run ends with 255 and its error, writes nothing and leaves an
// existing destination as it was.
TEST_F(CommandLineRuns, ARefusedImpositionSaysWhyAndLeavesEveryFileAsItWas)
{
    const QString source = writeSource("in.pdf", 4);
    const QString preset = writePreset(temp("booklet.fvPreset"), booklet);
    const QString output = temp("out.pdf");
    const QString readOnly = temp("read-only.pdf");
    writeFile(readOnly, "earlier output");
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QString link = temp("link.pdf");
    ASSERT_TRUE(QFile::link(source, link));
    const QString damaged = temp("damaged.pdf");
    writeFile(damaged, "%PDF-1.7\nnothing of a PDF follows");
    const QString encrypted = temp("encrypted.pdf");
    ASSERT_EQ(QProcess::execute("qpdf", {"--encrypt", "user", "owner", "256", "--", source, encrypted}), 0);
    const QString corrupt = temp("corrupt.fvPreset");
    writeFile(corrupt, "<broken");
    const QString oldFormat = QStringLiteral(FOLVANE_ROOT "/tests/data/presets/format-20240221.xml");

    struct Case
    {
        const char* what;
        QStringList arguments;
        QString error;
    };
    const Case cases[] = {
        {"missing preset", {"--preset=Missing", source, output},
         "Error: preset file '" + presetsFolder() + "/Missing.fvPreset' doesn't exist"},
        {"missing source", {"--preset=" + preset, temp("missing.pdf"), output}, "Error: source file doesn't exist"},
        {"missing destination folder", {"--preset=" + preset, source, temp("missing/out.pdf")},
         "Error: destination path doesn't exist"},
        {"read-only destination", {"--preset=" + preset, source, readOnly},
         "Error: destination file already exists and protected from writing"},
        {"destination is the source", {"--preset=" + preset, source, source},
         "Error: destination file is the same as the source file"},
        {"destination links to the source", {"--preset=" + preset, source, link},
         "Error: destination file is the same as the source file"},
        {"a text file", {"--preset=" + preset, source, temp("out.txt")},
         "There must be input and output PDF files for --impose command"},
        {"damaged source", {"--preset=" + preset, damaged, output},
         "Loading file '" + damaged + "' failed, pdf_open_document_with_stream() returned error #2"},
        {"encrypted source", {"--preset=" + preset, encrypted, output},
         "Loading file '" + encrypted + "' failed, pdf_open_document_with_stream() returned error #3"},
        {"corrupt preset", {"--preset=" + corrupt, source, output},
         "Folvane failed to load preset, application will revert to default imposition settings. Check log files "
         "for more information or contact the technical support to get help."},
        {"preset whose upgrade warns", {"--preset=" + oldFormat, source, output},
         "This preset uses negative trim box offsets which are no longer supported."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(output, "earlier output");
        const QByteArray sourceBytes = fileBytes(source);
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

TEST_F(CommandLineRuns, APreflightProblemEndsTheRunAfterTheOutputIsWrittenUnlessIgnored)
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
    EXPECT_EQ(readImposedPdf(output).pages, 4);

    QFile::remove(output);
    const ProgramRun ignored = runChild({"--impose", "--ignore-preflight", "--preset=" + preset, source, output});
    EXPECT_EQ(ignored.exitCode, 0) << ignored.console().toStdString();
    EXPECT_THAT(consoleLines(ignored), Contains("File successfully imposed"));
    EXPECT_TRUE(readImposedPdf(output).valid);
}

TEST_F(CommandLineRuns, AFiveHundredPageOneUpJobPassesThePreflight)
{
    const QString output = temp("out.pdf");
    const ProgramRun run = runChild({"--impose", "--preset=" + writePreset(temp("one-up.fvPreset"), oneUp),
                                     writeSource("long.pdf", 500), output});
    EXPECT_EQ(run.exitCode, 0) << run.console().toStdString();
    EXPECT_THAT(run.console().toStdString(), Not(HasSubstr("Preflight")));
    const program_test::ImposedPdf imposed = readImposedPdf(output);
    EXPECT_TRUE(imposed.valid);
    EXPECT_EQ(imposed.pages, 500);
}

TEST_F(CommandLineRuns, ACorruptMainPresetIsAWarningAndTheRunsOwnPresetIsUsed)
{
    writeFile(presetsFolder() + "/_current", "written by a newer version");
    const QString output = temp("out.pdf");
    const ProgramRun run = runChild({"--impose", "--preset=" + writePreset(temp("one-up.fvPreset"), oneUp),
                                     writeSource("in.pdf", 4), output});
    EXPECT_EQ(run.exitCode, 0) << run.console().toStdString();
    EXPECT_THAT(program_test::logEntries(program_test::defaultLog()).join('\n').toStdString(),
                HasSubstr("WARNING:     Non-fatal event: Folvane failed to load preset"));
    EXPECT_EQ(readImposedPdf(output).pages, 4);
    EXPECT_TRUE(QDir(presetsFolder()).entryList({"_current_*"}).isEmpty());
}

TEST_F(CommandLineRuns, TheRunChosenByTheOptionsAndTheNumberOfFiles)
{
    struct Case
    {
        QStringList arguments;
        int exitCode;
        QString line;
    };
    const Case cases[] = {
        {{"--impose", "a.pdf"}, 0, "Usage: Folvane [options] [*.pdf]"},
        {{"--rasterize", "a.pdf", "b.pdf"}, 0, "Usage: Folvane [options] [*.pdf]"},
        {{"--impose", "--rasterize", "a.pdf"}, 255, "ERROR:       Source file doesn't exist"},
        {{"--imposition-test", "a.txt"}, 255,
         "ERROR:       There must be an input PDF file for --imposition-test command"},
        {{"--raster-pdf", "a.pdf"}, 255, "ERROR:       There must be input and output PDF files for --raster-pdf command"},
        {{"--raster-pdf", "a.pdf", "b.pdf"}, 255, "ERROR:       Source file doesn't exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun run = runChild(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_THAT(consoleLines(run), Contains(c.line)) << run.console().toStdString();
    }
}

TEST_F(CommandLineRuns, RasterisingWithAnUnreadableResolutionWrites72DpiImagesNamedAfterTheSource)
{
    const QString source = writeSource("report.pdf", 2);
    const QString folder = temp("images");
    ASSERT_TRUE(QDir().mkpath(folder));
    QDir::setCurrent(folder);
    const ProgramRun run = runChild({"--rasterize", "--dpi=abc", source});
    EXPECT_EQ(run.exitCode, 0) << run.console().toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"report-01.png", "report-02.png"}));
    EXPECT_EQ(QImageReader(folder + "/report-01.png").size(), QSize(420, 595));
}

TEST_F(CommandLineRuns, TheEngineTestFilesAndTheRasterisedCopyAreWritten)
{
    const QString folder = temp("engine tests");
    ASSERT_TRUE(QDir().mkpath(folder));
    const ProgramRun tests = runChild({"--internal-tests", "--output_dir=" + folder});
    EXPECT_EQ(tests.exitCode, 0) << tests.console().toStdString();
    EXPECT_THAT(runLines(tests, "Generating PDF files to test internal PDF library").mid(0, 4),
                ElementsAre("Generating PDF files to test internal PDF library", "\tengine = mupdf (passed {})",
                            "\tresources = ", "\toutput = " + folder));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);

    const QString copy = temp("rasterised.pdf");
    const ProgramRun raster = runChild({"--raster-pdf", "--dpi=36", writeSource("in.pdf", 2), copy});
    EXPECT_EQ(raster.exitCode, 0) << raster.console().toStdString();
    EXPECT_THAT(consoleLines(raster), Contains("\tdpi = 36"));
    EXPECT_EQ(readImposedPdf(copy).pages, 2);
}

} // namespace

// The imposition test compares with a snapshot written in this process by
// the program's own start-up, before the child runs.
TEST(CommandLineImpositionTest, SucceedsOnTheJobsOwnSnapshotAndFailsOnAnother)
{
    presets_test::registerModelTypes();
    const QString source = writeSource("in.pdf", 8);
    const QString preset = writePreset(temp("booklet.fvPreset"), booklet);
    const QString reference = temp("reference.xml");
    const QString other = temp("other.xml");
    {
        program_test::ProgramArguments arguments({"--imposition-test"});
        const auto application = createApplication(arguments.argc(), arguments.argv());
        AppController& controller = AppController::instance();
        controller.openSourceDocument(source);
        controller.loadPreset(preset);
        const auto sheets = [] {
            return pdf::Services::impositionManager()->sheets(pdf::eImpositionType::ImpositionExport);
        };
        test::JobSnapshot().writeJobSnapshot(sheets(), reference);
        controller.loadPreset(writePreset(temp("one-up.fvPreset"), oneUp));
        test::JobSnapshot().writeJobSnapshot(sheets(), other);
    }
    int argc = 1;
    char name[8] = "program";
    char* argv[2] = {name, nullptr};
    QCoreApplication application(argc, argv);

    const QStringList test = {"--imposition-test", "--preset=" + preset};
    const ProgramRun same = runChild(test + QStringList{"--reference=" + reference, source});
    EXPECT_EQ(same.exitCode, 0) << same.console().toStdString();
    EXPECT_THAT(runLines(same, "Command-line imposition-test mode started"),
                ElementsAre("Command-line imposition-test mode started", "Source file: " + source,
                            "Using preset: " + preset + " (" + preset + ")", "Using XML reference: " + reference,
                            "Source PDF loaded.", "Source preset loaded", "Imposition test succeeded"));

    const ProgramRun different = runChild(test + QStringList{"--reference=" + other, source});
    EXPECT_EQ(different.exitCode, 255);
    EXPECT_THAT(different.console().toStdString(), HasSubstr("ERROR:       Imposition test failed with error = '"));

    const ProgramRun missing = runChild(test + QStringList{"--reference=" + temp("missing.xml"), source});
    EXPECT_EQ(missing.exitCode, 255);
    EXPECT_EQ(runLines(missing, "Command-line imposition-test mode started").last(),
              "Using preset: " + preset + " (" + preset + ")");
    EXPECT_THAT(consoleLines(missing), Contains("ERROR:       Error: XML reference file doesn't exist"));
}

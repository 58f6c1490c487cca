// The document active in the editor as the application's source: the job the
// application builds from it is the job it builds from the same file itself.
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/application/Folvane/ChildProgram.h"
#include "tests/application/TestServer/RpcClient.h"
#include "tests/endtoend/ImpositionRun.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace endtoend_test;
using acrohost::program_test::pluginInBundle;
using acrohost::program_test::reportLines;
using testing::IsEmpty;

namespace {

using RemoteSourceDocument = RunTest;

// Pages of three sizes, each with boxes of its own inside its media box, one
// of them turned: a page count or a box read wrongly places other pages.
QString pagesOfTheirOwn()
{
    return QString::fromStdString(mupdf::test::writeTempFile(
        "boxes.pdf",
        mupdf::test::buildPdf(mupdf::test::pageTree({
            "/MediaBox [0 0 612 792] /CropBox [10 10 602 782] /BleedBox [20 20 592 772] /TrimBox [29 29 583 763]",
            "/MediaBox [0 0 420 595] /TrimBox [15 25 405 570] /Rotate 90",
            "/MediaBox [-50 -50 300 400] /CropBox [0 0 250 350] /ArtBox [5 5 245 345]",
            "/MediaBox [0 0 612 792]",
            "/MediaBox [0 0 500 500] /BleedBox [0 0 500 500] /TrimBox [9 9 491 491]",
        }))));
}

} // namespace

TEST_F(RemoteSourceDocument, TheJobBuiltFromTheEditorsDocumentIsTheJobOfTheSameFileInProcess)
{
    QSettings("Quillmoor", "Folvane").setValue("DeveloperMode", true);
    const QString package = QDir::temp().filePath("package");
    QDir().mkpath(package);
    // The folder the package dialog is answered with.
    qputenv("FOLVANE_UI_ANSWERS", QJsonDocument(QJsonArray{package}).toJson(QJsonDocument::Compact));
    const QString source = pagesOfTheirOwn();
    QJsonObject made;
    const ImpositionRun run = runImposition(pluginInBundle(FOLVANE_PROGRAM), source, [&] {
        testserver_test::RpcClient client(testServerPort());
        made = client.call("chooseMenuItem", QJsonArray{"mainWindow/Developer/Make Test Package"});
        client.call("quit");
    });
    qunsetenv("FOLVANE_UI_ANSWERS");
    ASSERT_FALSE(made.contains("error")) << QJsonDocument(made).toJson().toStdString();
    EXPECT_EQ(run.host.exitCode, 0) << run.host.errors.toStdString();
    EXPECT_THAT(reportLines(run.host, "alert: "), IsEmpty());
    // The editor keeps what the engine over the pipe exports: no images, and
    // the user is told so; nothing of the package is shown in the editor.
    EXPECT_THAT(reportLines(run.host, "shown: "), IsEmpty());
    EXPECT_FALSE(QFile::exists(package + "/reference-01.png"));
    EXPECT_THAT(applicationAlerts(),
                testing::Contains("The test package holds no reference images: while Acrobat drives "
                                  "Folvane, the imposed PDF stays in Acrobat."));

    // The editor names its document by a display path, which the package
    // cannot copy from: the file it opened is the one compared with.
    ASSERT_TRUE(QFile::exists(package + "/job.xml"));
    ASSERT_TRUE(QFile::copy(source, package + "/source.pdf"));
    const program_test::ProgramRun compared =
        program_test::runChild({"--imposition-test", "--project=" + package + "/project.fvPreset",
                                "--reference=" + package + "/job.xml", package + "/source.pdf"});
    EXPECT_EQ(compared.exitCode, 0) << compared.console().toStdString();
    EXPECT_THAT(program_test::logEntries(program_test::defaultLog()),
                testing::Contains("INFORMATION: Imposition test succeeded"));
}

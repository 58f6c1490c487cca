// The application controller's exports: the command-line imposition with its
// preflight verdict, the export of the interface, the imposition test and its
// package.
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/application/Presets/PresetFiles.h"
#include "tests/application/Shell/ControllerFixture.h"
#include "tests/support/QStringPrinting.h"

#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/Services.h"
#include "app/model/FVDocument.h"
#include "application/Basics/StandardFolders.h"
#include "application/Presets/DocumentXml.h"
#include "application/Shell/AppController.h"
#include "application/Shell/PresetsManager.h"
#include "toolbox/qt/ui/OperationManager.h"
#include "tools/JobSnapshot.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>

#include <gmock/gmock.h>

#include <cmath>

namespace {

using app::model::DocumentModel;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const char* const annotatedPage = "/MediaBox [0 0 100 150] /Annots [<< /Subtype /Text /Rect [0 0 5 5] >>]";

struct ImposeRun
{
    int exitCode = 0;
    QString console;
};

class ControllerExports : public shell_test::ControllerTest
{
protected:
    QString temp(const char* name) const { return QDir::temp().filePath(name); }

    ImposeRun runImposition(const QString& preset, const QStringList& arguments) const
    {
        QProcess probe;
        probe.start(IMPOSE_PROBE, QStringList{preset} + arguments);
        EXPECT_TRUE(probe.waitForFinished(60000));
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
        return {probe.exitCode(), QString::fromUtf8(probe.readAllStandardOutput() + probe.readAllStandardError())};
    }

    // Width and height of the first page's media box, and the page count.
    std::vector<double> outputShape(const QString& path) const
    {
        const pdf::IPDFDocumentPtr output = pdf::Services::library()->loadDocument(path.toStdString());
        const pdf::RectTemplate<double> box = output->getPage(0)->getBox(pdf::ePageBoxType::MediaBox);
        return {std::round(box.width()), std::round(box.height()), double(output->getPageCount())};
    }

    static int qpdfCheck(const QString& path) { return QProcess::execute("qpdf", {"--check", path}); }

    test::SheetList exportSheets() const
    {
        return pdf::Services::impositionManager()->sheets(pdf::eImpositionType::ImpositionExport);
    }
};

TEST_F(ControllerExports, TheWholeJobIsWrittenAsAValidPdf)
{
    startEngine({"--impose"});
    AppController& controller = AppController::instance();
    controller.openSourceDocument(shell_test::writeSourcePdf("source.pdf", 3));
    const QString output = temp("imposed.pdf");
    controller.imposeWholeDocumentConsole(output);
    EXPECT_EQ(qpdfCheck(output), 0);
    EXPECT_EQ(outputShape(output).back(), double(exportSheets().size()));
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(ControllerExports, APreflightProblemEndsTheRunAfterTheOutputIsWritten)
{
    startEngine();
    const QString source = QString::fromStdString(mupdf::test::writeTempFile(
        "annotated.pdf", mupdf::test::buildPdf(mupdf::test::pageTree({annotatedPage}))));
    const QString preset = temp("job.fvPreset");
    presets_test::writeFile(preset, presets_test::presetWith(DocumentModel::NUp, 297, 420));
    const QString output = temp("out.pdf");

    const ImposeRun stopped = runImposition(preset, {"--impose", source, output});
    EXPECT_EQ(stopped.exitCode, 255);
    EXPECT_THAT(stopped.console.toStdString(), HasSubstr("PDF annotations found at page(s) 1"));
    EXPECT_THAT(stopped.console.toStdString(), ::testing::Not(HasSubstr("imposed")));
    EXPECT_EQ(qpdfCheck(output), 0);

    QFile::remove(output);
    const ImposeRun ignored = runImposition(preset, {"--impose", "--ignore-preflight", source, output});
    EXPECT_EQ(ignored.exitCode, 0) << ignored.console.toStdString();
    EXPECT_THAT(ignored.console.toStdString(), HasSubstr("imposed"));
    EXPECT_EQ(qpdfCheck(output), 0);
}

TEST_F(ControllerExports, ACommandLineRunImposesWithItsOwnPresetDespiteACorruptMainPreset)
{
    startEngine();
    presets_test::writeFile(PresetsManager::instance().mainPresetPath(), "written by a newer version");
    const QString preset = temp("a3.fvPreset");
    presets_test::writeFile(preset, presets_test::presetWith(DocumentModel::NUp, 297, 420));
    const QString output = temp("out.pdf");

    const ImposeRun run = runImposition(preset, {"--impose", shell_test::writeSourcePdf("in.pdf"), output});
    EXPECT_EQ(run.exitCode, 0) << run.console.toStdString();
    // A command-line run logs its events to the file only.
    const QString childLog = QString::fromUtf8(shell_test::fileBytes(appDataLocation() + "/logs/application-3.txt"));
    EXPECT_THAT(childLog.toStdString(), HasSubstr("WARNING:     Non-fatal event: Folvane failed to load preset"));
    const std::vector<double> shape = outputShape(output);
    EXPECT_EQ(shape[0], 842);
    EXPECT_EQ(shape[1], 1191);
    EXPECT_TRUE(QDir(presetsFolder()).entryList({"_current_*"}).isEmpty());
}

TEST_F(ControllerExports, ACorruptPresetOfTheRunEndsItWithoutOutput)
{
    const QString preset = temp("broken.fvPreset");
    presets_test::writeFile(preset, "<broken");
    const QString output = temp("out.pdf");
    const ImposeRun run = runImposition(preset, {"--impose", shell_test::writeSourcePdf("in.pdf"), output});
    EXPECT_EQ(run.exitCode, 255);
    EXPECT_THAT(run.console.toStdString(), HasSubstr("failed to load preset"));
    EXPECT_FALSE(QFile::exists(output));
}

TEST_F(ControllerExports, TheInterfacesExportRunsAsALongOperation)
{
    startEngine();
    AppController& controller = AppController::instance();
    controller.openSourceDocument(shell_test::writeSourcePdf("source.pdf", 2));
    const QString output = temp("exported.pdf");
    toolbox::qt::ui::LongOperation* operation = controller.getOperationManager()->prepareOperation(
        [&controller, output](toolbox::qt::ui::LongOperation* running) {
            controller.exportImposedPDF(output, running);
            return std::make_shared<toolbox::qt::ui::OperationResult>();
        },
        "Exporting PDF", false);
    QEventLoop loop;
    QObject::connect(operation, &toolbox::qt::ui::LongOperation::finished, &loop, &QEventLoop::quit);
    operation->start();
    if (!operation->isFinished())
        loop.exec();
    ASSERT_TRUE(operation->result()->ok());
    EXPECT_GT(operation->progress(), 0.0);
    EXPECT_EQ(qpdfCheck(output), 0);
    delete operation;
}

TEST_F(ControllerExports, TheImpositionTestComparesWithTheReference)
{
    startEngine();
    AppController& controller = AppController::instance();
    controller.openSourceDocument(shell_test::writeSourcePdf("source.pdf", 4));
    const QString reference = temp("reference.xml");
    test::JobSnapshot().writeJobSnapshot(exportSheets(), reference);

    const test::SnapshotComparison same = controller.runImpositionTest(reference);
    EXPECT_TRUE(same.ok) << same.message.toStdString();
    model().setColumns(1);
    EXPECT_FALSE(controller.runImpositionTest(reference).ok);

    const QString missing = temp("missing.xml");
    const test::SnapshotComparison unread = controller.runImpositionTest(missing);
    EXPECT_FALSE(unread.ok);
    EXPECT_EQ(unread.message, "Cannot open file for reading: " + missing);
}

TEST_F(ControllerExports, ATestPackageReplacesAllButTheSource)
{
    startEngine();
    AppController& controller = AppController::instance();
    const QString source = shell_test::writeSourcePdf("source.pdf", 2);
    controller.openSourceDocument(source);
    model().setLayoutType(DocumentModel::CutStack);
    const QString folder = temp("package");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"source.pdf", "job.xml", "project.fvPreset"})
        presets_test::writeFile(folder + "/" + name, "earlier package");

    controller.generateTestPackage(folder + "/");
    EXPECT_EQ(shell_test::fileBytes(folder + "/source.pdf"), "earlier package");
    EXPECT_TRUE(test::JobSnapshot()
                    .compareJobWithReference(exportSheets(), QString::fromUtf8(shell_test::fileBytes(folder + "/job.xml")))
                    .ok);
    app::model::FVDocument stored;
    QFile preset(folder + "/project.fvPreset");
    ASSERT_TRUE(preset.open(QIODevice::ReadOnly));
    deserializeDocumentXml(stored, &preset);
    EXPECT_EQ(app::model::getDocumentModel(&stored)->layoutType(), DocumentModel::CutStack);
    EXPECT_FALSE(QFile::exists(folder + "/imposed.pdf"));
    EXPECT_THAT(events(), ElementsAre("1: Rendering the reference images is not available in this build. | "
                                      "The test package holds no reference images."));
}

} // namespace

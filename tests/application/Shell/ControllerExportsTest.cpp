// The application controller's exports: the command-line imposition, the
// export of the interface, the imposition test and its package. The
// command-line runs themselves are the program's tests.
#include "tests/application/Presets/PresetFiles.h"
#include "tests/application/Shell/ControllerFixture.h"
#include "tests/support/QStringPrinting.h"

#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/Services.h"
#include "app/model/FVDocument.h"
#include "application/Presets/DocumentXml.h"
#include "application/Shell/AppController.h"
#include "toolbox/qt/ui/OperationManager.h"
#include "tools/JobSnapshot.h"
#include "tools/PageRasters.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <gmock/gmock.h>

namespace {

using app::model::DocumentModel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ControllerExports : public shell_test::ControllerTest
{
protected:
    QString temp(const char* name) const { return QDir::temp().filePath(name); }

    // Reads the written file back through the engine instead of trusting the export's own figures,
    // so the engine must be running.
    std::uint64_t outputPageCount(const QString& path) const
    {
        return pdf::Services::library()->loadDocument(path.toStdString())->getPageCount();
    }

    // Gives the exit code, which is 0 only for a file without errors or warnings. If qpdf cannot
    // be started the result is negative, so a missing tool fails the test too.
    static int qpdfCheck(const QString& path) { return QProcess::execute("qpdf", {"--check", path}); }

    // Works out the sheets from the job as it stands now. Ask again after a change of source or
    // settings, because an earlier result describes the earlier job.
    test::SheetList exportSheets() const
    {
        return pdf::Services::impositionManager()->sheets(pdf::eImpositionType::ImpositionExport);
    }
};

// The output must have one page for each sheet of the export, which ties the file to the same
// sheet list the other tests compare with.
TEST_F(ControllerExports, TheWholeJobIsWrittenAsAValidPdf)
{
    startEngine({"--impose"});
    AppController& controller = AppController::instance();
    controller.openSourceDocument(shell_test::writeSourcePdf("source.pdf", 3));
    const QString output = temp("imposed.pdf");
    controller.imposeWholeDocumentConsole(output);
    EXPECT_EQ(qpdfCheck(output), 0);
    EXPECT_EQ(outputPageCount(output), exportSheets().size());
    EXPECT_THAT(events(), IsEmpty());
}

// The export runs inside the operation and gets it as an argument, so it can report its progress
// there. The path is captured by value, so the task has its own copy.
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
    // Connected before the start, so that the end of a quick run is not missed.
    QObject::connect(operation, &toolbox::qt::ui::LongOperation::finished, &loop, &QEventLoop::quit);
    operation->start();
    // The operation may already be finished when start returns. The quit signal has then come
    // before the loop ran, and exec would wait for one that never comes again.
    if (!operation->isFinished())
        loop.exec();
    ASSERT_TRUE(operation->result()->ok());
    // Progress above zero shows that the export did report to the operation it was given.
    EXPECT_GT(operation->progress(), 0.0);
    EXPECT_EQ(qpdfCheck(output), 0);
    // The test disposes of the operation itself, after it has read the result and the progress.
    delete operation;
}

// The reference is taken from the very job that is tested, so the first comparison must agree; one
// column instead of the default two must then make it differ. A reference that cannot be opened
// gives a failed comparison with a message, not an exception.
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

// The package's images are the sheets as the command line's imposition of
// the same job draws them; a second package replaces the first one's images,
// even when it has fewer sheets, and its source copy stays.
TEST_F(ControllerExports, ATestPackageHoldsTheImposedSheetsAsImagesAndReplacesAllButTheSource)
{
    // The sample's marks, as start-up installs them.
    AppController::installBuiltInMarkImages();
    startEngine();
    AppController& controller = AppController::instance();
    const QString folder = temp("package");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString sample = QStringLiteral(EXAMPLES_FOLDER "/sample.pdf");
    // The second job has no preset of its own. Opening a document without a start-up preset keeps
    // the settings, so it is imposed with those of the first job and only the source differs.
    const struct
    {
        QString source;
        QString preset;
    } jobs[] = {{sample, QStringLiteral(EXAMPLES_FOLDER "/booklet.fvPreset")},
                {shell_test::writeSourcePdf("short.pdf", 2), QString()}};
    std::size_t earlierSheets = 0;
    for (const auto& job : jobs) {
        controller.openSourceDocument(job.source);
        if (!job.preset.isEmpty())
            controller.loadPreset(job.preset);
        const std::size_t sheets = exportSheets().size();
        ASSERT_GT(sheets, 0u);
        // With equal counts, images left over from the first package could not be told from new
        // ones. In the first round the comparison is with 0.
        ASSERT_NE(sheets, earlierSheets);
        // The folder is given with a closing slash here and without one in the next test; both
        // forms must work.
        controller.generateTestPackage(folder + "/");

        QStringList expectedFiles{"job.xml", "project.fvPreset", "source.pdf"};
        // The number is padded to two digits, so sheet 1 is "reference-01.png". The list is sorted
        // afterwards because the folder is read in order of name.
        for (std::size_t sheet = 1; sheet <= sheets; ++sheet)
            expectedFiles.append(QStringLiteral("reference-%1.png").arg(sheet, 2, 10, QLatin1Char('0')));
        expectedFiles.sort();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), expectedFiles);
        // Compared with the sample in both rounds: when the second job is packed, the copy already
        // in the folder is not replaced by the short document.
        EXPECT_EQ(shell_test::fileBytes(folder + "/source.pdf"), shell_test::fileBytes(sample));
        EXPECT_TRUE(
            test::JobSnapshot()
                .compareJobWithReference(exportSheets(), QString::fromUtf8(shell_test::fileBytes(folder + "/job.xml")))
                .ok);

        const QString imposed = temp("imposed-by-the-command-line.pdf");
        // Draws the same job by a second way, as a PDF first and then as images, so the package is
        // compared with an independent result.
        controller.imposeWholeDocumentConsole(imposed);
        const QString drawn = temp("drawn");
        test::rasterizePages(pdf::Services::instance(), imposed, drawn, 144, 0, -1);
        for (std::size_t sheet = 1; sheet <= sheets; ++sheet) {
            const QString number = QStringLiteral("-%1.png").arg(sheet, 2, 10, QLatin1Char('0'));
            const QImage reference(folder + "/reference" + number);
            // Two images that failed to load compare as equal, so without this check missing files
            // on both sides would pass.
            EXPECT_FALSE(reference.isNull()) << sheet;
            EXPECT_EQ(reference, QImage(drawn + number)) << "sheet " << sheet;
        }
        earlierSheets = sheets;
    }
    // A document apart from the controller's, so that reading the stored preset does not alter the
    // job it is compared with. The file is the one written by the second package.
    app::model::FVDocument stored;
    QFile preset(folder + "/project.fvPreset");
    ASSERT_TRUE(preset.open(QIODevice::ReadOnly));
    deserializeDocumentXml(stored, &preset);
    EXPECT_EQ(app::model::getDocumentModel(&stored)->layoutType(), model().layoutType());
    EXPECT_THAT(events(), IsEmpty());
}

// The source is removed once it is open, so only the copy fails. The job description and the sheet
// images are still written, and the loss is told in one event that names the source.
TEST_F(ControllerExports, ATestPackageSaysSoWhenItCannotCopyTheSource)
{
    startEngine();
    AppController& controller = AppController::instance();
    const QString source = shell_test::writeSourcePdf("gone.pdf", 2);
    controller.openSourceDocument(source);
    ASSERT_TRUE(QFile::remove(source));
    const QString folder = temp("package");
    ASSERT_TRUE(QDir().mkpath(folder));

    controller.generateTestPackage(folder);
    EXPECT_FALSE(QFile::exists(folder + "/source.pdf"));
    EXPECT_TRUE(QFile::exists(folder + "/job.xml"));
    EXPECT_TRUE(QFile::exists(folder + "/reference-01.png"));
    EXPECT_THAT(events(), ElementsAre("1: The source document '" + source.toStdString() +
                                      "' could not be copied into the test package."));
}

} // namespace

// The imposed sheets written out: exports, the imposition test and its package.
#include "application/Shell/AppController.h"

#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Jobs/RequiredService.h"
#include "PDF/Jobs/Streamer.h"
#include "PDF/Objects/DocumentPath.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "PDF/Preview/Preflight/Dashboard.h"
#include "application/Shell/StartupOptions.h"
#include "toolbox/error/event.h"
#include "tools/JobSnapshot.h"
#include "tools/PageRasters.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextStream>

#include <stdexcept>

using pdf::Services;

namespace {

// Collects all the sheets in one list, which the snapshot and the image export need. exportJob
// takes a provider instead and so avoids holding them together.
test::SheetList exportSheets()
{
    return pdf::required(Services::impositionManager())->sheets(pdf::eImpositionType::ImpositionExport);
}

// "reference-<sheet>.png" of the earlier package, which may have had more sheets.
void removeReferenceImages(const QString& prefix)
{
    // The wildcard below also finds names such as "reference-old.png"; this pattern lets only
    // numbered images like "reference-12.png" be removed.
    static const QRegularExpression image(QStringLiteral("^reference-[0-9]+\\.png$"));
    QDir folder(prefix);
    for (const QString& name : folder.entryList({QStringLiteral("reference-*.png")}, QDir::Files)) {
        if (image.match(name).hasMatch())
            folder.remove(name);
    }
}

// Each sheet as the imposed PDF draws it, at 144 dpi; the PDF itself is not kept.
void writeReferenceImages(const test::SheetList& sheets, const QString& prefix)
{
    removeReferenceImages(prefix);
    const QString imposed = prefix + QStringLiteral("imposed.pdf");
    // Set up before the export, so that the file is removed on leaving the function even when the
    // export or the drawing throws.
    const auto removeImposed = qScopeGuard([&imposed] { QFile::remove(imposed); });
    pdf::required(Services::streamer())->exportJobToDestination(imposed, sheets);
    // The "reference" stem must agree with the names removeReferenceImages looks for, or images of
    // an earlier package would stay among the new ones.
    test::rasterizePages(Services::instance(), imposed, prefix + QStringLiteral("reference"), 144, 0,
                         static_cast<int>(sheets.size()));
}

} // namespace

namespace {

// Shared by the interface's export, which passes an operation for progress and cancel, and the
// console's, which passes an abort flag; each leaves the other's pointer null.
bool exportJob(const QString& path, toolbox::qt::ui::LongOperation* operation, const std::atomic<bool>* abort)
{
    // The provider reads the manager, which must outlive the export.
    const std::shared_ptr<pdf::ImpositionManager> manager = pdf::required(Services::impositionManager());
    return pdf::required(Services::streamer())
        ->exportToDestination(path, manager->provider(pdf::eImpositionType::ImpositionExport), operation, abort);
}

} // namespace

bool AppController::exportImposedPDF(const QString& path, toolbox::qt::ui::LongOperation* operation)
{
    return exportJob(path, operation, nullptr);
}

bool AppController::imposeWholeDocumentConsole(const QString& path, const std::atomic<bool>* abort)
{
    // Sheet by sheet: none is kept once written.
    if (!exportJob(path, nullptr, abort))
        return false;
    // Empty when every check passed.
    const QString report = pdf::required(Services::dashboard())->validate();
    // The file is already written at this point, so a failed check does not hold it back. With
    // ignorePreflight the checks still run, but their report is dropped.
    if (report.isEmpty() || StartupOptions::instance().ignorePreflight())
        return true;
    static const char* const signature = "void AppController::imposeWholeDocumentConsole(const QString &)";
    toolbox::error::report(report.toStdString(), report.toStdString(),
                           toolbox::error::caller(signature, std::this_thread::get_id()),
                           toolbox::error::event::show | toolbox::error::event::terminating);
    // The result tells whether the file was written, not whether the checks passed; false is kept
    // for an aborted export.
    return true;
}

test::SnapshotComparison AppController::runImpositionTest(const QString& referencePath)
{
    const test::SheetList sheets = exportSheets();
    QFile reference(referencePath);
    // A reference that cannot be opened comes back as a failed comparison naming the file, not as
    // an exception, so the caller handles it like a mismatch.
    if (!reference.open(QIODevice::ReadOnly | QIODevice::Text))
        return {false, QStringLiteral("Cannot open file for reading: ") + referencePath};
    return test::JobSnapshot().compareJobWithReference(sheets, QTextStream(&reference).readAll());
}

void AppController::generateTestPackage(const QString& folder)
{
    const pdf::IPDFDocumentPtr source = pdf::required(Services::sourceManager())->document();
    if (!source)
        throw std::runtime_error("A test package needs an open source document.");
    // File names are appended to this prefix by plain concatenation, here and in
    // writeReferenceImages, so it must end in a separator. Cleaning the path first makes "out" and
    // "out/" give the same prefix.
    const QString prefix = QDir::cleanPath(folder) + QDir::separator();
    // An earlier package's source stays.
    const QString sourcePath = pdf::pathOf(*source);
    const QString sourceCopy = prefix + QStringLiteral("source.pdf");
    // The copy is tried only when no source.pdf exists. Its failure is reported without the
    // terminating flag, and the code goes on to the other files.
    if (!QFile::exists(sourceCopy) && !QFile::copy(sourcePath, sourceCopy)) {
        const std::string message =
            QStringLiteral("The source document '%1' could not be copied into the test package.")
                .arg(sourcePath)
                .toStdString();
        toolbox::error::report(message, message, TOOLBOX_CALLER, toolbox::error::event::show);
    }
    // The same list serves the snapshot and the images, so both describe one imposition of the
    // job.
    const test::SheetList sheets = exportSheets();
    test::JobSnapshot().writeJobSnapshot(sheets, prefix + QStringLiteral("job.xml"));
    savePreset(prefix + QStringLiteral("project.fvPreset"));
    // The snapshot and the preset are written before this test, so a run under Acrobat still
    // yields them and leaves out only the images.
    if (!StartupOptions::instance().isStandalone()) {
        static const char message[] = "The test package holds no reference images: while Acrobat drives Folvane, the "
                                      "imposed PDF stays in Acrobat.";
        toolbox::error::report(message, message, TOOLBOX_CALLER, toolbox::error::event::show);
        return;
    }
    writeReferenceImages(sheets, prefix);
}

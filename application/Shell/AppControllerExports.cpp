// The imposed sheets written out: exports, the imposition test and its package.
#include "application/Shell/AppController.h"

#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "toolbox/error/event.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <stdexcept>

using pdf::Services;

namespace {

test::SheetList exportSheets()
{
    const std::shared_ptr<pdf::ImpositionManager> manager = Services::impositionManager();
    if (!manager)
        throw std::runtime_error("The imposition is not available: the PDF services are not running.");
    return manager->sheets(pdf::eImpositionType::ImpositionExport);
}

} // namespace

test::SnapshotComparison AppController::runImpositionTest(const QString& referencePath)
{
    const test::SheetList sheets = exportSheets();
    QFile reference(referencePath);
    if (!reference.open(QIODevice::ReadOnly | QIODevice::Text))
        return {false, QStringLiteral("Cannot open file for reading: ") + referencePath};
    return test::JobSnapshot().compareJobWithReference(sheets, QTextStream(&reference).readAll());
}

void AppController::generateTestPackage(const QString& folder)
{
    const pdf::IPDFDocumentPtr source = Services::sourceManager() ? Services::sourceManager()->document() : nullptr;
    if (!source)
        throw std::runtime_error("A test package needs an open source document.");
    const QString prefix = QDir::cleanPath(folder) + QDir::separator();
    // An earlier package's source stays.
    QFile::copy(QString::fromStdString(source->getFilename()), prefix + QStringLiteral("source.pdf"));
    test::JobSnapshot().writeJobSnapshot(exportSheets(), prefix + QStringLiteral("job.xml"));
    savePreset(prefix + QStringLiteral("project.fvPreset"));
    toolbox::error::report("Rendering the reference images is not available in this build.",
                           "The test package holds no reference images.", TOOLBOX_CALLER,
                           toolbox::error::event::show);
}

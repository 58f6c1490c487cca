/*
 * Implements the fixtures the job tests share. JobModel owns a document and offers short setters
 * for its model, which is enough for tests that build generators directly. JobOnMuPDF adds running
 * services with the MuPDF engine, writes source files through that same engine and records each
 * invalidation the manager publishes. Its SetUp() has to run before a source is opened or the
 * manager is used.
 */
#include "tests/PDF/Jobs/JobFixture.h"

#include "PDF/Jobs/JobServices.h"
#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/ColorUtility.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "app/model/TypeRegistration.h"
#include "app/model/universalLength.h"
#include "basics/MessageDispatcher.h"

#include <QDir>
#include <QFileInfo>

namespace pdf::test {

toolbox::paper::universal_t points(double figure)
{
    return app::model::universalLength(toolbox::paper::units::pt, figure);
}

toolbox::paper::universal_t millimetres(double figure)
{
    return app::model::universalLength(toolbox::paper::units::mm, figure);
}

// Sheet sizes take a different length type from margins and gaps, so points() cannot be used for
// them.
toolbox::paper::multi_t sheetLength(double points)
{
    toolbox::paper::multi_t length;
    length.set(toolbox::paper::units::pt, points);
    return length;
}

JobModel::JobModel()
{
    app::model::registerMetaTypes();
    document = std::make_shared<app::model::FVDocument>();
}

app::model::DocumentModel& JobModel::model() const
{
    // The reference points into the fixture's document and must not outlive it.
    return *app::model::getDocumentModel(document.get());
}

void JobModel::setSheet(double width, double height) const
{
    model().setSheetWidth(sheetLength(width));
    model().setSheetHeight(sheetLength(height));
}

void JobModel::setMargins(double left, double right, double top, double bottom) const
{
    model().setContentMarginLeft(points(left));
    model().setContentMarginRight(points(right));
    model().setContentMarginTop(points(top));
    model().setContentMarginBottom(points(bottom));
}

void JobModel::setNoGaps() const
{
    const app::model::GapValues none(QString(), toolbox::paper::units::pt);
    model().setGapsHorizontal(none);
    model().setGapsVertical(none);
}

// Margins and gaps are left as they are; a test that depends on them sets them itself.
void JobModel::setOneUp(double sheetWidth, double sheetHeight) const
{
    model().setLayoutType(app::model::DocumentModel::NUp);
    model().setColumns(1);
    model().setRows(1);
    model().setAutomaticGrid(false);
    model().setEnableDuplexPrinter(false);
    setSheet(sheetWidth, sheetHeight);
}

void JobOnMuPDF::SetUp()
{
    sourcePath = QDir::temp().filePath(QStringLiteral("source.pdf"));
    // The engine and the working document are hooked in before init(), so they are in place when
    // the services start.
    ServiceHooks& hooks = ServiceHooks::instance();
    hooks.engines["mupdf"] = [](const std::string&) { return std::make_shared<mupdf::Library>(); };
    // Reads the member on each call, so a document assigned later is the one returned.
    hooks.workingDocument = [this] { return document; };
    registerJobServices();
    Services::instance().init(Services::inProcessEngine, "");
    // Registered after init(), because the callback asks the services for the manager.
    m_listener = MessageDispatcher::instance().registerListener(
        QStringLiteral("ImpositionInvalidated"), [this](MessageDispatcher::SenderPtr sender, const QVariant& data) {
            EXPECT_EQ(sender, &manager());
            EXPECT_EQ(data.type(), QVariant::Bool);
            published.push_back(data.toBool());
        });
}

void JobOnMuPDF::TearDown()
{
    // The listener goes first: its callback uses this fixture and the manager, and finalize()
    // shuts the services down.
    QObject::disconnect(m_listener);
    Services::instance().finalize();
}

void JobOnMuPDF::openSource(const std::vector<SourcePage>& pages)
{
    QDir().mkpath(QFileInfo(sourcePath).absolutePath());
    const IPDFOStreamPtr output = Services::library()->createOStream(sourcePath.toStdString());
    for (const SourcePage& page : pages) {
        output->beginPage(page.mediaBox, eRotation::Rotation0);
        for (const auto& [type, box] : page.boxes)
            output->setPageBox(type, box);
        // A spot colour gets into the file by painting a small rectangle with it, using a CMYK mix
        // as its alternate colour. A page without spot colours stays blank.
        for (const std::string& colorant : page.spotColors) {
            const ColorPtr ink =
                ColorUtility::fromSeparationColor(colorant, ColorUtility::fromCMYK(0, 0.2f, 0.8f, 0.1f), 1);
            output->addRect({{10, 10, 20, 20}, nullptr, 0, ink});
        }
        output->endPage();
    }
    // The file has to be finished before the source manager opens it in the next step.
    output->finalizeAndReturnDocument();
    Services::sourceManager()->openSource(sourcePath);
}

void JobOnMuPDF::openSource(int pageCount)
{
    // The pages have the default size and content. The count must not be negative, as the cast
    // would turn it into a huge number.
    openSource(std::vector<SourcePage>(static_cast<std::size_t>(pageCount)));
}

ImpositionManager& JobOnMuPDF::manager() const
{
    // Usable only between SetUp() and TearDown(), while the services exist.
    return *Services::impositionManager();
}

} // namespace pdf::test

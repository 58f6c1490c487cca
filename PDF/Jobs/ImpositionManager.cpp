/*
 * Serves the imposed sheets of the working document, making what a request needs and keeping it
 * until the job changes. A sheet request checks its place against the cache, which invalidate()
 * sizes from the new generator's sheet count, and generates on a miss. The builder needs the
 * generator, and the settings and the sheet size are filled in along with the builder, so
 * sheetSize() and textFormatter() call sheetBuilder() before reading them. The methods call one
 * another with the mutex held, which is why it has to be recursive.
 */
#include "PDF/Jobs/ImpositionManager.h"

#include "PDF/Jobs/GeneratorSetup.h"
#include "PDF/Jobs/JobTextVariables.h"
#include "PDF/Jobs/SheetBuilderSetup.h"
#include "PDF/Objects/Info.h"
#include "PDF/Objects/Scanner.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"
#include "basics/MessageDispatcher.h"
#include "basics/Settings.h"
#include "basics/SettingsKeys.h"
#include "toolbox/error/event.h"

#include <QtGlobal>

#include <stdexcept>

namespace pdf {

namespace {

std::shared_ptr<app::model::DocumentModel> workingModel()
{
    std::shared_ptr<app::model::DocumentModel> model = ServiceHooks::instance().currentModel();
    if (!model)
        throw std::logic_error("No working document is registered.");
    return model;
}

// The comparison is relative, so rounding noise does not count as a change. Two (-1, -1) sizes,
// the answer without a source document, compare equal.
bool sameSize(const SizeTemplate<double>& a, const SizeTemplate<double>& b)
{
    return qFuzzyCompare(a.width, b.width) && qFuzzyCompare(a.height, b.height);
}

} // namespace

ImpositionManager::ImpositionManager()
{
    // Sizes the caches before any request and publishes nothing, as m_initialised is still false.
    // A job that cannot be built throws out of the constructor here, before anything is connected.
    invalidate();
    if (const std::shared_ptr<app::model::FVDocument> document = ServiceHooks::instance().currentDocument())
        connect(document.get(), &toolbox::qt::model::Document::documentChanged, this,
                &ImpositionManager::invalidateAfterChange);
    connect(&Settings::instance(), &Settings::parameterChanged, this, [this](const QString& name) {
        if (name == QLatin1String(settings_keys::showPagePreviews))
            invalidateAfterChange();
    });
    // No context object goes with this lambda, which holds a plain this, so the destructor has to
    // disconnect it.
    m_sourceListener = MessageDispatcher::instance().registerListener(
        QStringLiteral("pdf::SourceManager::SourcePDFsChanged"),
        [this](MessageDispatcher::SenderPtr, const QVariant&) { invalidateAfterChange(); });
}

ImpositionManager::~ImpositionManager()
{
    disconnect(m_sourceListener);
}

void ImpositionManager::invalidate()
{
    bool publish = false;
    bool sizeChanged = false;
    {
        std::lock_guard lock(m_mutex);
        // Counted up before the rebuild, so that providers handed out earlier go stale even when
        // the rebuild throws.
        ++m_invalidations;
        // Has to come before the resets: with the old builder still there and a source open,
        // sheetSize() gives the size stored with that builder.
        const SizeTemplate<double> before = sheetSize();

        // Everything goes before the rebuild, so that a job that cannot be built keeps
        // no sheet of the previous setup.
        m_generator.reset();
        m_builder.reset();
        for (Sheets& cache : m_caches)
            cache.clear();
        m_textVariables.clear();
        m_formatters.clear();
        m_warnings.clear();
        // Builds the new generator. If that throws, the caches stay empty and sheet() refuses
        // every place as out of range.
        const int count = sheetsCount();
        for (Sheets& cache : m_caches)
            cache.assign(static_cast<std::size_t>(count), nullptr);
        const SizeTemplate<double> after = sheetSize();

        // Takes the old value of the flag, so the first completed run stays silent and later ones
        // publish.
        publish = m_initialised;
        sizeChanged = !sameSize(before, after);
        m_initialised = true;
    }
    // Listeners run on this thread: outside the lock, one that waits for another
    // thread asking for sheets cannot hold that thread up.
    if (publish)
        MessageDispatcher::instance().publish(QStringLiteral("ImpositionInvalidated"), this, QVariant(sizeChanged));
}

// Runs inside the change notices of the document, the settings and the source: a job
// that cannot be built is reported instead of being thrown through whoever changed it.
void ImpositionManager::invalidateAfterChange()
{
    try {
        invalidate();
    } catch (const std::exception& failure) {
        toolbox::error::report(failure.what(), failure.what(), TOOLBOX_CALLER, toolbox::error::event::show);
    }
}

int ImpositionManager::sheetsCount() const
{
    if (!Info().hasDocument())
        return 0;
    std::lock_guard lock(m_mutex);
    return static_cast<int>(generator()->GetSheetCount());
}

SizeTemplate<double> ImpositionManager::sheetSize() const
{
    if (!Info().hasDocument())
        return {-1, -1};
    std::lock_guard lock(m_mutex);
    sheetBuilder();
    return m_sheetSize;
}

imposition::SheetPtr ImpositionManager::sheet(int place, eImpositionType purpose) const
{
    std::lock_guard lock(m_mutex);
    Sheets& cached = cache(purpose);
    if (place < 0 || place >= static_cast<int>(cached.size()))
        throw std::runtime_error("Sheet index is out of range");
    if (purpose == eImpositionType::ImpositionExport)
        return generateSheet(place, purpose);
    // If generation throws, the slot stays empty and the next request tries again.
    imposition::SheetPtr& slot = cached[static_cast<std::size_t>(place)];
    if (!slot)
        slot = generateSheet(place, purpose);
    return slot;
}

ImpositionManager::Sheets ImpositionManager::sheets(eImpositionType purpose) const
{
    std::lock_guard lock(m_mutex);
    const std::shared_ptr<Scanner> scanner = Services::scanner();
    // Held as a local until the return, which keeps the scanner paused for the whole loop; null
    // where there is no scanner.
    const Scanner::PausePtr pause = scanner ? scanner->pause() : nullptr;
    Sheets all;
    const int count = static_cast<int>(cache(purpose).size());
    for (int place = 0; place < count; ++place)
        all.push_back(sheet(place, purpose));
    // The caller keeps its sheets while the job is edited.
    return all;
}

SheetsProvider ImpositionManager::provider(eImpositionType purpose) const
{
    std::lock_guard lock(m_mutex);
    // Taken under the same lock as the count, so both describe one state of the job. A provider
    // made at invalidation 4 throws once the counter reads 5.
    const std::uint64_t invalidation = m_invalidations;
    return {sheetsCount(), [this, purpose, invalidation](int place) {
                std::lock_guard lock(m_mutex);
                if (m_invalidations != invalidation)
                    throw std::runtime_error("The job was changed during the export.");
                return sheet(place, purpose);
            }};
}

imposition::IGeneratorPtr ImpositionManager::generator() const
{
    std::lock_guard lock(m_mutex);
    if (!m_generator)
        m_generator = makeGenerator(*workingModel(), Info().pageCount());
    return m_generator;
}

std::shared_ptr<imposition::SheetBuilder> ImpositionManager::sheetBuilder() const
{
    std::lock_guard lock(m_mutex);
    if (!m_builder) {
        const std::shared_ptr<app::model::DocumentModel> model = workingModel();
        const SheetBuilderSetup setup = sheetBuilderSetup(*model, *generator());
        std::shared_ptr<imposition::SheetBuilder> builder = setup.makeBuilder();
        m_settings = readSheetSettings(*model);
        m_sheetSize = setup.sheetSize;
        // Set last: should reading the settings throw, the next call starts over instead of
        // finding a builder paired with old settings.
        m_builder = std::move(builder);
    }
    return m_builder;
}

imposition::ITextFormatterPtr ImpositionManager::textFormatter(const QString& text) const
{
    std::lock_guard lock(m_mutex);
    // An empty set means not taken yet; invalidate() empties it again.
    if (m_textVariables.empty()) {
        sheetBuilder();
        const auto unit = static_cast<toolbox::physical::units::length>(Settings::instance().measurementUnits());
        m_textVariables = jobTextVariables(m_settings.textVariables, unit);
    }
    imposition::ITextFormatterPtr& cached = m_formatters[text];
    if (!cached)
        cached = imposition::makeTextFormatter(text.toStdString(), m_textVariables);
    return cached->clone();
}

ImpositionManager::Sheets& ImpositionManager::cache(eImpositionType purpose) const
{
    return m_caches.at(static_cast<std::size_t>(purpose));
}

} // namespace pdf

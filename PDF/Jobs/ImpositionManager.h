#pragma once

#include "PDF/Imposition/IGenerator.h"
#include "PDF/Imposition/Sheet.h"
#include "PDF/Imposition/SheetBuilder.h"
#include "PDF/Imposition/TextFormatter/ITextFormatter.h"
#include "PDF/Jobs/SheetSettings.h"
#include "PDF/Jobs/SheetsProvider.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"
#include "toolbox/LockRank.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace pdf {

// The job service: turns the working document and the open source PDF into imposed
// sheets. It owns the job's layout generator and sheet builder and caches the
// sheets of the preview and the preflight; an export's sheets are made for it and
// kept by nobody else, so that its memory does not grow with the job. A change of
// the working document, of the source or of the setting "showpagepreviews" throws
// all of it away and publishes "ImpositionInvalidated" with whether the sheet size
// changed.
//
// Any thread may ask for sheets. One recursive mutex serialises the work and is
// always taken before any document lock; "ImpositionInvalidated" listeners run
// on the invalidating thread once it has let the mutex go.
class ImpositionManager : public QObject
{
    Q_OBJECT

public:
    using Sheets = std::vector<imposition::SheetPtr>;

    // Connects to the working document registered at this moment.
    ImpositionManager();
    ~ImpositionManager() override;

    ImpositionManager(const ImpositionManager&) = delete;
    ImpositionManager& operator=(const ImpositionManager&) = delete;

    // 0 without a source document.
    int sheetsCount() const;
    // In points, after a minimal content alignment; (-1, -1) without a source document.
    SizeTemplate<double> sheetSize() const;
    // The sheet side written at `place` (0 first), generated on first request and then
    // kept until the next invalidation; an export sheet anew for every request. Throws
    // std::runtime_error "Sheet index is out of range" for a place outside the job.
    imposition::SheetPtr sheet(int place, eImpositionType purpose) const;
    // Every sheet of the purpose in place order, the background page scanner paused
    // while they are generated.
    Sheets sheets(eImpositionType purpose) const;
    // The sheets of the purpose for an export. Once the job is invalidated, asking it
    // for a sheet throws: an export never mixes two setups. The manager must outlive it.
    SheetsProvider provider(eImpositionType purpose) const;
    // The job's generator and sheet builder, built on first use; throw while the job
    // cannot be built (no source document, an unknown layout type).
    imposition::IGeneratorPtr generator() const;
    std::shared_ptr<imposition::SheetBuilder> sheetBuilder() const;
    // Runs the query on the job's generator under the manager's lock: a
    // generator plans as it answers, which must not overlap sheet generation.
    template <typename Query>
    auto queryGenerator(Query query) const
    {
        std::lock_guard lock(m_mutex);
        return query(generator());
    }
    // A formatter of the caller's own for a mark text, with the job's text variables.
    // The variables are taken on the first request after an invalidation and then
    // kept, the date and time with them; throws while they cannot be had.
    imposition::ITextFormatterPtr textFormatter(const QString& text) const;

public slots:
    void invalidate();

private:
    void invalidateAfterChange();
    Sheets& cache(eImpositionType purpose) const;
    // Below, the mutex is held.
    imposition::SheetPtr generateSheet(int place, eImpositionType purpose) const;
    void addMarkProcessors(imposition::SheetBuilder& builder, const imposition::IGeneratorPtr& generator,
                           std::uint64_t sheetNumber) const;
    // Logs the warning once per invalidation.
    void warnOnce(const QString& warning) const;

    bool m_initialised = false;
    mutable toolbox::RankedMutex<std::recursive_mutex> m_mutex{toolbox::LockRank::ImpositionManager,
                                                               "ImpositionManager"};
    mutable imposition::IGeneratorPtr m_generator;
    mutable std::shared_ptr<imposition::SheetBuilder> m_builder;
    // Read together with the builder.
    mutable SheetSettings m_settings;
    mutable SizeTemplate<double> m_sheetSize;
    // A provider remembers the count it was made at.
    std::uint64_t m_invalidations = 0;
    QMetaObject::Connection m_sourceListener;
    // Indexed by purpose, then by place; an empty slot is not generated yet. The
    // export's slots stay empty: they only count the places.
    mutable std::array<Sheets, 3> m_caches;
    // Empty until the first text formatter is asked for.
    mutable imposition::TextVariables m_textVariables;
    // By the exact mark text; callers get clones.
    mutable std::map<QString, imposition::ITextFormatterPtr> m_formatters;
    mutable std::set<QString> m_warnings;
};

} // namespace pdf

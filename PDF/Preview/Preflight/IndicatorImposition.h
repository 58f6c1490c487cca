#pragma once

#include "PDF/Imposition/Sheet.h"
#include "PDF/Preview/Preflight/Indicator.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace pdf::preflight {

// Imposed pages whose trim box reaches more than a point beyond the sheet's content
// margins. The job's sheets are fetched a batch per update, so a long job does not
// hold the loop up; they are checked once all are there.
class IndicatorImposition : public Indicator
{
    Q_OBJECT

public:
    IndicatorImposition();

    // Also drops the sheets fetched so far.
    void reset() override;
    bool update() override;
    QString okText() const override;

private:
    // Takes the next batch of sheets; false when the job has more still.
    bool fetchSheets();

    // Guards the fetched sheets: `reset` runs on the publishing thread, `update` on the checking one.
    std::mutex m_sheetsMutex;
    std::vector<imposition::SheetPtr> m_fetchedSheets;
    // Counts the resets, so that a batch fetched across one is dropped.
    std::uint64_t m_resets = 0;
};

} // namespace pdf::preflight

/*
 * Reads sheets on a pool thread while the main thread keeps changing the column count. Each sheet
 * read has to come from one setup, which shows in its width matching the number of its pages. The
 * reader goes through both the manager and a provider, and hands back the first mismatch as its
 * result.
 */
#include "PDF/Jobs/ImpositionManager.h"

#include "tests/PDF/Jobs/JobFixture.h"

#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using app::model::DocumentModel;
using pdf::eImpositionType;

class ConcurrentSheets : public pdf::test::JobOnMuPDF
{ };

// What a reader on another thread may see of one sheet: its size and its pages from
// the same setup. Empty when it is consistent.
std::string mixUp(const pdf::imposition::Sheet& sheet)
{
    // Three pages in a row, for example, need a sheet 300 wide.
    const double expectedWidth = 100.0 * static_cast<double>(sheet.pages.size());
    if (sheet.size.width != expectedWidth || sheet.size.height != 150)
        return "sheet " + std::to_string(sheet.size.width) + " wide holds " + std::to_string(sheet.pages.size()) +
               " pages";
    return {};
}

TEST_F(ConcurrentSheets, PoolThreadReadsWhileTheMainThreadEdits)
{
    // The sheet hugs a row of 100 x 150 pages: its width follows the column count.
    model().setLayoutType(DocumentModel::NUp);
    model().setAutomaticGrid(false);
    model().setEnableDuplexPrinter(false);
    model().setRows(1);
    model().setColumns(1);
    setNoGaps();
    model().setContentAlignmentH(DocumentModel::Minimal);
    model().setContentAlignmentV(DocumentModel::Minimal);
    // 12 divides by each column count from 1 to 4, so no sheet is left partly filled and its page
    // count equals its columns.
    openSource(12);

    std::atomic_bool done{false};
    std::atomic_int reads{0};
    const QFuture<std::string> reader = QtConcurrent::run([&]() -> std::string {
        while (!done) {
            try {
                for (eImpositionType purpose :
                     {eImpositionType::ImpositionPreview, eImpositionType::ImpositionExport}) {
                    const std::string mixed = mixUp(*manager().sheet(0, purpose));
                    if (!mixed.empty())
                        return mixed;
                }
                const pdf::SheetsProvider provider = manager().provider(eImpositionType::ImpositionPreflight);
                for (int place = 0; place < provider.count; ++place) {
                    const std::string mixed = mixUp(*provider.sheet(place));
                    if (!mixed.empty())
                        return mixed;
                }
            } catch (const std::runtime_error& error) {
                // An edit between taking the provider and asking it for a sheet is expected here
                // and only ends this round. Another message ends the reader and fails the test.
                if (std::string(error.what()) != "The job was changed during the export.")
                    return error.what();
            }
            ++reads;
        }
        return {};
    });

    // Without this wait the edits could be over before the first read. The second condition keeps
    // a reader that stopped early from leaving this loop spinning.
    while (reads == 0 && !reader.isFinished())
        std::this_thread::yield();
    for (int edit = 0; edit < 300; ++edit)
        model().setColumns(edit % 4 + 1);
    done = true;

    // result() waits for the pool thread, which uses this function's locals by reference.
    EXPECT_EQ(reader.result(), "");
    EXPECT_GT(reads, 0);
}

} // namespace

/*
 * Rearranges the entries group by group after a pattern of cells, each naming a page within the
 * group, a blank, or a page turned upside down. The pattern is repeated for each group, and the
 * result replaces the input only once it is known to hold a real page.
 */
#include "PDF/Jobs/Preprocessors/Kinds.h"

#include "PDF/Imposition/ShuffleList.h"
#include "PDF/Jobs/Preprocessors/EntryOperations.h"
#include "PDF/Jobs/Preprocessors/PreprocessorFailure.h"
#include "app/model/preprocessors/ShuffleParameters.h"

#include <algorithm>

namespace pdf::preprocessor {

void shufflePages(std::vector<PageEntry>& entries, app::model::ShuffleParameters& item)
{
    const QString label = item.label();
    item.setPageCount(int(entries.size()));
    const PageEntry* firstPage = firstRealEntry(entries);
    if (!firstPage)
        throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: unexpected error, please contact support"), label);
    const PageEntry blank = blankEntryLike(*firstPage);

    // The item keeps the group size at 1 or more; a smaller one would never advance.
    const std::size_t groupSize = std::size_t(std::max(item.groupSize(), 1));
    const imposition::ShuffleList cells(groupSize, item.rules().toUtf8().toStdString());
    // Rounded up so that a short last group counts: 10 entries in groups of 4 make 3 groups.
    const std::size_t groups = (entries.size() + groupSize - 1) / groupSize;
    checkEntryCount(groups, cells.GetPagesCount(), label);

    std::vector<PageEntry> shuffled;
    shuffled.reserve(groups * cells.GetPagesCount());
    bool addedPage = false;
    for (std::size_t first = 0; first < entries.size(); first += groupSize) {
        for (std::size_t i = 0; i < cells.GetPagesCount(); ++i) {
            const imposition::ShuffleList::Page& cell = cells.GetPage(i);
            // Cell pages count from 1; a lower number stands for a blank.
            if (cell.page < 1) {
                shuffled.push_back(blank);
                continue;
            }
            // In the group starting at index 4, cell page 2 is index 5.
            const std::size_t index = first + std::size_t(cell.page) - 1;
            // Past the end of a short last group the cell is left out, not filled with a blank.
            if (index >= entries.size())
                continue;
            PageEntry page = entries[index];
            // The second remainder brings a negative angle into 0 to 359: -270 gives -90, then
            // 270.
            if (cell.rotate180)
                page.angle = std::int32_t(((std::int64_t(page.angle) + 180) % 360 + 360) % 360);
            shuffled.push_back(page);
            addedPage = true;
        }
    }
    // Blanks alone do not count as output.
    if (!addedPage)
        throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: no real pages added"), label);
    entries = std::move(shuffled);
}

} // namespace pdf::preprocessor

/*
 * Copies each page's index, rotation and boxes into a PageEntry, leaving the scales at 1. Pages
 * are dereferenced as they come, so the document must have no blank entries.
 */
#include "PDF/Objects/PageEntry.h"

#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFPage.h"

namespace pdf::preprocessor {

std::vector<PageEntry> collectPageEntries(const IPDFDocumentPtr& document)
{
    std::vector<PageEntry> entries;
    const std::uint64_t count = document->getPageCount();
    entries.reserve(count);
    for (std::uint64_t index = 0; index < count; ++index) {
        const IPDFPagePtr page = document->getPage(index);
        PageEntry entry;
        entry.page = std::int64_t(index);
        entry.angle = static_cast<std::int32_t>(page->getRotation());
        for (std::size_t type = 0; type < entry.boxes.size(); ++type)
            entry.boxes[type] = page->getBox(static_cast<ePageBoxType>(type));
        const RectTemplate<double>& trim = entry.box(ePageBoxType::TrimBox);
        // The angle plays no part: an unrotated trim box of 100 by 200 is not landscape, even if
        // the page is shown turned by 90.
        entry.landscape = trim.width() > trim.height();
        entries.push_back(entry);
    }
    return entries;
}

} // namespace pdf::preprocessor

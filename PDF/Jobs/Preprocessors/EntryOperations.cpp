/*
 * Shared geometry helpers for page entries, whose boxes are stored unrotated while the rotation is
 * kept as an angle. Sizes and sides that a user sees are therefore translated through the angle
 * before they touch a box.
 */
#include "PDF/Jobs/Preprocessors/EntryOperations.h"

#include <algorithm>
#include <cstdlib>

namespace pdf::preprocessor {

bool isQuarterTurned(const PageEntry& entry)
{
    // The remainder keeps the sign of the angle, so -90 gives -90 and 270 gives 90; the absolute
    // value covers both.
    return std::abs(entry.angle % 180) == 90;
}

SizeTemplate<double> displayedSize(const PageEntry& entry, ePageBoxType box)
{
    const RectTemplate<double>& rect = entry.box(box);
    const SizeTemplate<double> size(rect.width(), rect.height());
    return isQuarterTurned(entry) ? size.transposed() : size;
}

std::size_t displayedSideAt(std::size_t edge, std::int32_t angle)
{
    // Brings negative angles into 0..270 first: -90 becomes 270, which is quarter 3.
    const std::size_t quarter = std::size_t((angle % 360 + 360) % 360 / 90);
    // Adding 4 keeps the unsigned subtraction from wrapping. At 90 degrees the edge y0 gives (1 +
    // 4 - 1) % 4 = 0, the left side.
    return (edge + 4 - quarter) % 4;
}

void scaleEntryTo(PageEntry& entry, double width, double height)
{
    if (isQuarterTurned(entry))
        std::swap(width, height);
    const RectTemplate<double>& trim = entry.box(ePageBoxType::TrimBox);
    const double scaleX = width / trim.width();
    const double scaleY = height / trim.height();
    // Scales about the origin, so box positions move as well as sizes. Both factors are fixed
    // beforehand because the trim box is itself among these boxes.
    for (RectTemplate<double>& box : entry.boxes)
        box = {box.x0 * scaleX, box.y0 * scaleY, box.x1 * scaleX, box.y1 * scaleY};
    // Multiplied, not assigned, so that successive scalings add up.
    entry.scaleX *= scaleX;
    entry.scaleY *= scaleY;
}

void clipToCropBox(PageEntry& entry)
{
    const RectTemplate<double>& crop = entry.box(ePageBoxType::CropBox);
    // Taken before the cut below, so the art box keeps the uncut trim box.
    entry.box(ePageBoxType::ArtBox) = entry.box(ePageBoxType::TrimBox);
    for (ePageBoxType type : {ePageBoxType::TrimBox, ePageBoxType::BleedBox}) {
        RectTemplate<double>& box = entry.box(type);
        if (box.touches(crop))
            box = box.clippedTo(crop);
    }
}

const PageEntry* firstRealEntry(const std::vector<PageEntry>& entries)
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [](const PageEntry& entry) { return entry.page != PageEntry::kBlankPage; });
    return found == entries.end() ? nullptr : &*found;
}

PageEntry blankEntryLike(const PageEntry& entry)
{
    PageEntry blank;
    blank.boxes = entry.boxes;
    const RectTemplate<double>& trim = entry.box(ePageBoxType::TrimBox);
    // Judged on the unrotated trim box; a square page is not landscape.
    blank.landscape = trim.width() > trim.height();
    return blank;
}

} // namespace pdf::preprocessor

/*
 * Sets the trim or bleed box of each page to a reference box moved outwards or inwards by an
 * offset per side. The offsets are read once, in the order of the displayed sides, and mapped to
 * box edges page by page, because pages may be turned differently. Both box choices are checked
 * before the first entry changes.
 */
#include "PDF/Jobs/Preprocessors/Kinds.h"

#include "PDF/Jobs/Preprocessors/EntryOperations.h"
#include "PDF/Jobs/Preprocessors/PreprocessorFailure.h"
#include "app/model/preprocessors/OverrideBoxParameters.h"

namespace pdf::preprocessor {

namespace {

using app::model::OverrideBoxParameters;

SideValues sideOffsets(const OverrideBoxParameters& item)
{
    // With equal sides the left value serves all four and the others are not read.
    const double left = points(item.left());
    SideValues offsets = item.same()
                             ? SideValues{left, left, left, left}
                             : SideValues{left, points(item.bottom()), points(item.right()), points(item.top())};
    // Growing by a negative offset moves the edge inwards, so grownBox needs no separate case.
    if (item.inside()) {
        for (double& offset : offsets)
            offset = -offset;
    }
    return offsets;
}

// The reference box grown by the offsets of the sides displayed at its edges.
RectTemplate<double> grownBox(const RectTemplate<double>& reference, const SideValues& offsets, std::int32_t angle)
{
    // On a page turned by 90 degrees, edge 0 (x0) takes the offset of side 3, the top.
    const auto at = [&](std::size_t edge) { return offsets[displayedSideAt(edge, angle)]; };
    return {reference.x0 - at(0), reference.y0 - at(1), reference.x1 + at(2), reference.y1 + at(3)};
}

} // namespace

void overrideBox(std::vector<PageEntry>& entries, const OverrideBoxParameters& item)
{
    const QString label = item.label();
    const int targetBox = item.targetBox();
    checkBoxChoice(targetBox, 2, label);
    const int referenceBox = int(item.referenceBox());
    checkBoxChoice(referenceBox, int(ePageBoxType::PageBoxCount), label);

    const ePageBoxType target =
        targetBox == OverrideBoxParameters::TargetBleedBox ? ePageBoxType::BleedBox : ePageBoxType::TrimBox;
    const SideValues offsets = sideOffsets(item);
    for (PageEntry& entry : entries) {
        // The new box is computed in full before it is assigned, so reference and target may be
        // the same box.
        entry.box(target) = grownBox(entry.box(ePageBoxType(referenceBox)), offsets, entry.angle);
        clipToCropBox(entry);
    }
}

} // namespace pdf::preprocessor

#include "PDF/Jobs/Preprocessors/Kinds.h"

#include "PDF/Jobs/Preprocessors/EntryOperations.h"
#include "PDF/Jobs/Preprocessors/PreprocessorFailure.h"
#include "app/model/preprocessors/OverrideBoxParameters.h"

#include <array>

namespace pdf::preprocessor {

namespace {

using app::model::OverrideBoxParameters;

// Offsets per displayed side, in the order left, bottom, right, top.
using SideOffsets = std::array<double, 4>;

SideOffsets sideOffsets(const OverrideBoxParameters& item)
{
    const double left = points(item.left());
    SideOffsets offsets = item.same() ? SideOffsets{left, left, left, left}
                                      : SideOffsets{left, points(item.bottom()), points(item.right()), points(item.top())};
    if (item.inside()) {
        for (double& offset : offsets)
            offset = -offset;
    }
    return offsets;
}

// The reference box grown by the offsets of the sides that are displayed at its
// edges: each quarter turn clockwise moves every side on by one edge.
RectTemplate<double> grownBox(const RectTemplate<double>& reference, const SideOffsets& offsets, std::int32_t angle)
{
    const int quarter = ((angle % 360 + 360) % 360) / 90;
    const auto at = [&](int edge) { return offsets[std::size_t((edge - quarter + 4) % 4)]; };
    return {reference.x0 - at(0), reference.y0 - at(1), reference.x1 + at(2), reference.y1 + at(3)};
}

// A box value outside the choices can only come from a damaged preset.
void checkBoxValue(int value, int choices, const QString& label)
{
    if (value < 0 || value >= choices)
        throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: invalid box %2"), label, QString::number(value));
}

} // namespace

void overrideBox(std::vector<PageEntry>& entries, const OverrideBoxParameters& item)
{
    const QString label = item.label();
    const int targetBox = item.targetBox();
    checkBoxValue(targetBox, 2, label);
    const int referenceBox = int(item.referenceBox());
    checkBoxValue(referenceBox, int(ePageBoxType::PageBoxCount), label);

    const ePageBoxType target =
        targetBox == OverrideBoxParameters::TargetBleedBox ? ePageBoxType::BleedBox : ePageBoxType::TrimBox;
    const SideOffsets offsets = sideOffsets(item);
    for (PageEntry& entry : entries) {
        entry.box(target) = grownBox(entry.box(ePageBoxType(referenceBox)), offsets, entry.angle);
        clipToCropBox(entry);
    }
}

} // namespace pdf::preprocessor

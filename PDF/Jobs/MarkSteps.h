#pragma once

#include "PDF/Imposition/Marks/SpotColors.h"
#include "PDF/Jobs/MarkProcessors.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"

namespace app::model {
class MarkParameters;
class PlacedMarkParameters;
} // namespace app::model

// The rows that turn one mark item into its step, by kind. Each function answers
// for its own kinds and returns an empty step for any other item, or when the
// item's row adds nothing.
namespace pdf::marks {

// What every mark may read of the job.
struct JobValues
{
    bool duplex = false;
    // (0, 0) without duplex.
    PointTemplate<double> backOffset;
    bool rotate90 = false;
};

// Crop, gap-crop, folding, collating and perforation marks, trim lines, angle marks.
MarkStep lineMarkStep(const app::model::MarkParameters& item, const JobValues& job);
// Star targets, bull's eyes, colour bars and custom marks.
MarkStep artworkMarkStep(const app::model::MarkParameters& item, const JobValues& job);
// Custom texts, plate names and barcodes.
MarkStep textMarkStep(const app::model::MarkParameters& item, const JobValues& job);

// Where a placed mark goes, lengths in points.
struct Placement
{
    bool relativeToContent = false;
    eSheetSide location = eSheetSide::Left;
    eSheetSideAlign alignment = eSheetSideAlign::Near;
    double offsetX = 0;
    double offsetY = 0;
};

Placement readPlacement(const app::model::PlacedMarkParameters& item);

// The inks a mark names: the four process colours or not, and which spot colours.
struct Inks
{
    bool cmyk = true;
    imposition::SpotColors spots;
};

// By the item's "colorsToUse".
template <typename Item>
Inks inksToUse(typename Item::eColorsToUse colorsToUse, const imposition::SpotColors& spotColors)
{
    switch (colorsToUse) {
    case Item::CMYKAndSpot:
        return {true, spotColors};
    case Item::Spot:
        return {false, spotColors};
    case Item::CMYK:
        break;
    }
    return {true, {}};
}

} // namespace pdf::marks

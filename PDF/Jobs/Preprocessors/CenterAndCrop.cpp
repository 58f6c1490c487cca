/*
 * Resizes pages to a fixed size or by a factor, working outwards from the centre of the trim box.
 * The mode selects a callback, which resizeEntries receives together with the entries and the
 * item. Either callback ends in fitTo, which turns the displayed size into page axes and fits x
 * and y independently, so one axis may be cut while the other is stretched.
 */
#include "PDF/Jobs/Preprocessors/Kinds.h"

#include "PDF/Jobs/Preprocessors/EntryOperations.h"
#include "PDF/Jobs/Preprocessors/Resizing.h"
#include "app/model/preprocessors/CenterAndCropParameters.h"

namespace pdf::preprocessor {

namespace {

using Edge = double RectTemplate<double>::*;

// Brings the trim box to `target` along one axis about its centre: a smaller
// target cuts the trim box and keeps the bleed margins; a larger one stretches
// every box, the content keeping its size.
void fitAxis(PageEntry& entry, Edge lower, Edge upper, double target)
{
    RectTemplate<double>& trim = entry.box(ePageBoxType::TrimBox);
    // Copies, because trim is a reference into the entry and is overwritten below while the old
    // edges are still needed.
    const double oldLower = trim.*lower;
    const double oldUpper = trim.*upper;
    const double centre = (oldLower + oldUpper) / 2;
    if (target <= oldUpper - oldLower) {
        RectTemplate<double>& bleed = entry.box(ePageBoxType::BleedBox);
        trim.*lower = centre - target / 2;
        trim.*upper = centre + target / 2;
        // With trim 0..100, bleed -10..110 and target 80, trim becomes 10..90 and bleed 0..100:
        // the margin of 10 survives.
        bleed.*lower = trim.*lower - (oldLower - bleed.*lower);
        bleed.*upper = trim.*upper + (bleed.*upper - oldUpper);
        return;
    }
    // With the same boxes and target 150 the factor is 1.5: trim becomes -25..125 and bleed
    // -40..140, so here the margin grows to 15.
    const double factor = target / (oldUpper - oldLower);
    for (RectTemplate<double>& box : entry.boxes) {
        box.*lower = centre + (box.*lower - centre) * factor;
        box.*upper = centre + (box.*upper - centre) * factor;
    }
}

void fitTo(PageEntry& entry, SizeTemplate<double> displayed)
{
    // Boxes are stored unrotated, so a quarter-turned page needs width and height exchanged first.
    const SizeTemplate<double> target = isQuarterTurned(entry) ? displayed.transposed() : displayed;
    fitAxis(entry, &RectTemplate<double>::x0, &RectTemplate<double>::x1, target.width);
    fitAxis(entry, &RectTemplate<double>::y0, &RectTemplate<double>::y1, target.height);
}

} // namespace

void centerAndCrop(std::vector<PageEntry>& entries, app::model::CenterAndCropParameters& item)
{
    using app::model::CenterAndCropParameters;
    std::function<void(PageEntry&)> resize;
    switch (int(item.mode())) {
    case CenterAndCropParameters::ResizeWithSize:
        resize = [size = SizeTemplate<double>(points(item.width()), points(item.height()))](PageEntry& entry) {
            fitTo(entry, size);
        };
        break;
    case CenterAndCropParameters::ResizeWithPercentage:
        resize = [scale = item.scale()](PageEntry& entry) {
            // Measured as displayed because fitTo expects that and swaps back itself. The scale is
            // a plain factor: 0.5 halves both sides.
            const SizeTemplate<double> trim = displayedSize(entry, ePageBoxType::TrimBox);
            fitTo(entry, {trim.width * scale, trim.height * scale});
        };
        break;
    }
    resizeEntries(entries, item, resize);
}

} // namespace pdf::preprocessor

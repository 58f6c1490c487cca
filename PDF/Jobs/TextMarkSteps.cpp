/*
 * Turns custom texts, plate names and barcodes into steps that can be run for many sheets. The
 * entry point picks a maker by the dynamic type of the parameters, and the maker reads every value
 * out of them at once. The step it returns holds copies of these, so it no longer touches the
 * parameters; run with a sheet, it adds one processor to that sheet's builder. What differs
 * between sheets, such as the text formatter and the spot colours, is read only when the step
 * runs.
 */
#include "PDF/Jobs/MarkSteps.h"

#include "PDF/Imposition/Marks/SheetProcessor_AddPlateNames.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddText.h"
#include "PDF/Jobs/ModelReaders.h"
#include "PDF/Jobs/SheetProcessor_Barcode.h"
#include "app/model/enum_cast.h"
#include "app/model/marks/BarcodeParameters.h"
#include "app/model/marks/CustomTextParameters.h"
#include "app/model/marks/PlateNamesParameters.h"

#include <memory>

namespace pdf::marks {

namespace {

using namespace pdf::imposition;
using app::model::enum_cast;

// Placed against the content, or inside the sheet edge and shifted on backs.
MarkStep customText(const app::model::CustomTextParameters& item, const JobValues& job)
{
    const QString text = item.text.get();
    // Tested on the text before formatting: without any text there is no step, while a text that
    // only formats to nothing still adds its processor.
    if (text.isEmpty())
        return {};
    // The text is kept unformatted, as the formatter belongs to the sheet and may give another
    // result on the next one.
    return [text, place = readPlacement(item), fontSize = item.fontSize.get(), color = item.color.get(),
            flip = item.flip.get(), backOffset = job.backOffset](const MarkSheet& sheet) {
        const eColor ink = enum_cast(color);
        // Only the processor placed on the sheet takes the back offset; one placed against the
        // content is given none.
        if (place.relativeToContent)
            sheet.builder.AddProcessor(std::make_unique<SheetProcessor_AddText>(
                place.location, place.alignment, place.offsetX, place.offsetY, sheet.textFormatter(text), fontSize, ink,
                flip, sheet.spotColors));
        else
            sheet.builder.AddProcessor(std::make_unique<SheetProcessor_AddTextToSheet>(
                place.location, place.alignment, place.offsetX, place.offsetY, sheet.textFormatter(text), fontSize, ink,
                backOffset, flip, sheet.spotColors));
    };
}

MarkStep plateNames(const app::model::PlateNamesParameters& item, const JobValues& job)
{
    return [place = readPlacement(item), fontSize = item.fontSize.get(), flip = item.flip.get(),
            colorsToUse = item.colorsToUse.get(), backOffset = job.backOffset](const MarkSheet& sheet) {
        // Chosen inside the step, because the spot colours are known only from the sheet.
        const Inks inks = inksToUse<app::model::PlateNamesParameters>(colorsToUse, sheet.spotColors);
        if (place.relativeToContent)
            sheet.builder.AddProcessor(std::make_unique<SheetProcessor_AddPlateNames>(
                place.location, place.alignment, place.offsetX, place.offsetY, fontSize, flip, inks.cmyk, inks.spots));
        else
            sheet.builder.AddProcessor(std::make_unique<SheetProcessor_AddPlateNamesToSheet>(
                place.location, place.alignment, place.offsetX, place.offsetY, fontSize, backOffset, flip, inks.cmyk,
                inks.spots));
    };
}

// Lengths in points; no back offset: the symbol sits at the same place on every side.
MarkStep barcode(const app::model::BarcodeParameters& item)
{
    const QString text = item.text.get();
    if (text.isEmpty())
        return {};
    return [text, place = readPlacement(item), type = item.type.get(), scale = item.scale.get(),
            height = readLengthPoints(item.height.get()), color = item.color.get()](const MarkSheet& sheet) {
        sheet.builder.AddProcessor(std::make_unique<SheetProcessor_Barcode>(
            type, sheet.textFormatter(text), place.relativeToContent, place.location, place.alignment, place.offsetX,
            place.offsetY, scale, height, enum_cast(color)));
    };
}

} // namespace

Placement readPlacement(const app::model::PlacedMarkParameters& item)
{
    // The values are matched by position, so their order must follow the fields of Placement. Both
    // offsets become points here and are passed on unchanged by the steps.
    return {item.relativeToContent.get(), item.location.get(), item.alignment.get(),
            readLengthPoints(item.offsetHorizontal.get()), readLengthPoints(item.offsetVertical.get())};
}

// An empty step is returned both for parameters of another type and for a custom text or barcode
// without text, so a caller cannot tell the two apart.
MarkStep textMarkStep(const app::model::MarkParameters& item, const JobValues& job)
{
    if (const auto* text = dynamic_cast<const app::model::CustomTextParameters*>(&item))
        return customText(*text, job);
    if (const auto* plates = dynamic_cast<const app::model::PlateNamesParameters*>(&item))
        return plateNames(*plates, job);
    if (const auto* code = dynamic_cast<const app::model::BarcodeParameters*>(&item))
        return barcode(*code);
    return {};
}

} // namespace pdf::marks

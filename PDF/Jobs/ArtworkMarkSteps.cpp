/*
 * Turns mark items that draw artwork, such as targets, colour bars and custom marks, into steps
 * that add a sheet processor. artworkMarkStep picks the builder by the item's type; the builder
 * reads the item's settings at once and captures them by value. When the step runs for a sheet, it
 * looks up the mark file if the mark needs one, then hands the processor to the sheet's builder.
 * An empty step means that there is nothing to draw or that the item is of another type.
 */
#include "PDF/Jobs/MarkSteps.h"

#include "PDF/Imposition/Marks/SheetProcessor_AddAutoColorBar.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddBullEye.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddCustomMark.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddPDFColorBar.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddStarTarget.h"
#include "PDF/Jobs/ModelReaders.h"
#include "PDF/Jobs/RequiredService.h"
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/Services.h"
#include "app/model/marks/BullEyeParameters.h"
#include "app/model/marks/ColorBarAutoParameters.h"
#include "app/model/marks/ColorBarParameters.h"
#include "app/model/marks/CustomMarkParameters.h"
#include "app/model/marks/StarTargetParameters.h"

#include <memory>
#include <optional>
#include <string>

namespace pdf::marks {

namespace {

using namespace pdf::imposition;

// A mark's PDF file as the processors take it: its path and its first page's size.
struct MarkFile
{
    std::string path;
    SizeTemplate<double> size;
};

// The PDF file a mark item names.
struct MarkFileName
{
    eResourceType type;
    QString name;
    // The item's label, for the warning.
    QString label;

    // The loaded file of the kind with that name regardless of case, else the kind's
    // placeholder; without either there is nothing to draw, and the mark is left out.
    std::optional<MarkFile> find(const MarkSheet& sheet) const
    {
        const std::shared_ptr<FileManager> files = required(Services::fileManager());
        FileManager::sPDFFilePtr file = files->findResourceFile(type, name);
        // The placeholder is tried only when the lookup finds no file. A file that is found but
        // has no document goes straight to the warning below.
        if (!file)
            file = files->placeholderFile(type);
        if (!file || !file->document) {
            sheet.warn(QStringLiteral("Mark file '%1' is missing and no placeholder is loaded; '%2' is left out.")
                           .arg(name, label));
            return std::nullopt;
        }
        return MarkFile{file->document->getFilename(), file->pageSize};
    }
};

// Serves the bull eye and star target items, which share this base type; the other marks fill in
// the structure themselves.
MarkFileName fileName(const app::model::RegistrationTargetParameters& item, eResourceType type)
{
    return {type, item.image.get(), item.label.get()};
}

MarkStep bullEye(const app::model::BullEyeParameters& item, const JobValues& job)
{
    // Bit 1 asks for the corner marks and bit 2 for the centre ones, so a mask of 3 draws both. A
    // mask of 0 gives an empty step, and no file is looked up or warned about.
    const app::model::bitmask_t mask = item.mask.get();
    if (mask == 0)
        return {};
    // Everything the step needs is copied here, with lengths already in points, so it does not
    // touch the item or the job values when it runs later.
    return [file = fileName(item, eResourceType::BullEye), centre = (mask & 2) != 0, corners = (mask & 1) != 0,
            distance = readLengthPoints(item.distance.get()), scale = item.scale.get(),
            relative = item.relativeToContent.get(), backOffset = job.backOffset](const MarkSheet& sheet) {
        // The file is looked up when the step runs, so the files loaded at that time decide what
        // is drawn. Without a file, no processor is added.
        if (const std::optional<MarkFile> found = file.find(sheet))
            sheet.builder.AddProcessor(std::make_unique<SheetProcessor_AddBullEye>(
                found->path.c_str(), found->size, centre, corners, distance, scale, relative, backOffset));
    };
}

MarkStep starTarget(const app::model::StarTargetParameters& item, const JobValues& job)
{
    // Each of the four lowest bits becomes its own flag for the processor: a mask of 5 sets the
    // first and third. A mask with only higher bits still makes a step, but with all four flags
    // off.
    const app::model::bitmask_t mask = item.mask.get();
    if (mask == 0)
        return {};
    return [file = fileName(item, eResourceType::StarTarget), mask, distance = readLengthPoints(item.distance.get()),
            scale = item.scale.get(), relative = item.relativeToContent.get(),
            backOffset = job.backOffset](const MarkSheet& sheet) {
        if (const std::optional<MarkFile> found = file.find(sheet))
            sheet.builder.AddProcessor(std::make_unique<SheetProcessor_AddStarTarget>(
                found->path.c_str(), found->size, (mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, (mask & 8) != 0,
                distance, scale, relative, backOffset));
    };
}

// Colour bars take their side against the sheet: the negation of "relativeToContent".
MarkStep pdfColorBar(const app::model::ColorBarParameters& item, const JobValues& job)
{
    // The item's size is the bar's thickness here, whereas the automatic bar below uses it as the
    // patch size.
    return [file = MarkFileName{eResourceType::ColorBar, item.image.get(), item.label.get()},
            place = readPlacement(item), tiled = item.tiled.get(), thickness = readLengthPoints(item.size.get()),
            backOffset = job.backOffset](const MarkSheet& sheet) {
        if (const std::optional<MarkFile> found = file.find(sheet))
            sheet.builder.AddProcessor(std::make_unique<SheetProcessor_AddPDFColorBar>(
                !place.relativeToContent, place.location, place.alignment, false, tiled, found->path, found->size,
                thickness, place.offsetX, place.offsetY, backOffset));
    };
}

MarkStep autoColorBar(const app::model::ColorBarAutoParameters& item, const JobValues& job)
{
    // This bar has no artwork file, so the step has no lookup that could fail and always adds its
    // processor.
    return [place = readPlacement(item), tiled = item.tiled.get(), patchSize = readLengthPoints(item.size.get()),
            spacing = readLengthPoints(item.spacing.get()), colorsToUse = item.colorsToUse.get(),
            backOffset = job.backOffset](const MarkSheet& sheet) {
        // The inks depend on the sheet's spot colours, which are known only when the step runs;
        // the item's own choice of colours is captured beforehand.
        const Inks inks = inksToUse<app::model::ColorBarAutoParameters>(colorsToUse, sheet.spotColors);
        sheet.builder.AddProcessor(std::make_unique<SheetProcessor_AddAutoColorBar>(
            !place.relativeToContent, place.location, place.alignment, tiled, patchSize, place.offsetX, place.offsetY,
            backOffset, inks.cmyk, inks.spots, spacing));
    };
}

MarkStep customMark(const app::model::CustomMarkParameters& item, const JobValues& job)
{
    // Flipping on back sides needs a duplex job as well as the item's setting, so a one-sided job
    // passes false. Unlike the colour bars, this mark passes relativeToContent on without negating
    // it.
    return [file = MarkFileName{eResourceType::CustomMark, item.image.get(), item.label.get()},
            place = readPlacement(item), angle = item.angle.get(), scale = item.scale.get(),
            beforePages = item.beforePages.get(), multipage = item.multipageMark.get(),
            flipOnBacks = job.duplex && item.flipOnBacks.get(), backOffset = job.backOffset](const MarkSheet& sheet) {
        if (const std::optional<MarkFile> found = file.find(sheet))
            sheet.builder.AddProcessor(std::make_unique<SheetProcessor_AddCustomMark>(
                place.relativeToContent, place.location, place.alignment, angle, found->path, found->size, scale,
                place.offsetX, place.offsetY, backOffset, beforePages, multipage, flipOnBacks));
    };
}

} // namespace

MarkStep artworkMarkStep(const app::model::MarkParameters& item, const JobValues& job)
{
    // The first matching type decides. A new artwork mark needs its own test here, or its items
    // fall through to the empty step at the end.
    if (const auto* eye = dynamic_cast<const app::model::BullEyeParameters*>(&item))
        return bullEye(*eye, job);
    if (const auto* star = dynamic_cast<const app::model::StarTargetParameters*>(&item))
        return starTarget(*star, job);
    if (const auto* bar = dynamic_cast<const app::model::ColorBarParameters*>(&item))
        return pdfColorBar(*bar, job);
    if (const auto* autoBar = dynamic_cast<const app::model::ColorBarAutoParameters*>(&item))
        return autoColorBar(*autoBar, job);
    if (const auto* custom = dynamic_cast<const app::model::CustomMarkParameters*>(&item))
        return customMark(*custom, job);
    return {};
}

} // namespace pdf::marks

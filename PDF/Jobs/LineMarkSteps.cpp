/*
 * Turns a line-like mark item into a step: a closure that holds the item's values, lengths in
 * points, and adds processors to a sheet's builder when it runs. lineMarkStep() picks the maker by
 * the item's dynamic type, and the maker reads the item once, there and then. The sheet's number
 * and generator are known only when the step runs, so what depends on them, such as the mirrored
 * perforation side and the collating marks, is worked out inside the closure.
 */
#include "PDF/Jobs/MarkSteps.h"

#include "PDF/Imposition/Booklet/GeneratorSaddleStitch.h"
#include "PDF/Imposition/GapsList.h"
#include "PDF/Imposition/Marks/PageProcessor_AddCropmarks.h"
#include "PDF/Imposition/Marks/PageProcessor_AddPerforationMarks.h"
#include "PDF/Imposition/Marks/PageProcessor_AddTrimLine.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddAngleMark.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddCollatingMark.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddGapCropMarks.h"
#include "PDF/Jobs/ModelReaders.h"
#include "app/model/enum_cast.h"
#include "app/model/marks/AngleMarkParameters.h"
#include "app/model/marks/CollatingMarksParameters.h"
#include "app/model/marks/CropMarksParameters.h"
#include "app/model/marks/FoldingMarksParameters.h"
#include "app/model/marks/GapCropMarksParameters.h"
#include "app/model/marks/PerforationMarksParameters.h"
#include "app/model/marks/TrimLineParameters.h"

#include <memory>

namespace pdf::marks {

namespace {

using namespace pdf::imposition;
using app::model::enum_cast;

// The settings every line mark has, lengths in points.
struct LineValues
{
    double margin;
    double length;
    double width;
    bool outsideOnly;
    // Kept as the model's value and converted by enum_cast when a step runs.
    FVMetaStore::eMarksColor color;
};

// The initialisers follow the order of the fields. The three lengths share a type, so swapping two
// of them would still compile.
LineValues readLine(const app::model::LineMarksParameters& item)
{
    return {readLengthPoints(item.margin.get()), readLengthPoints(item.length.get()),
            readLengthPoints(item.width.get()), item.outsideOnly.get(), item.color.get()};
}

// Crop and folding marks in the gaps differ only in the type handed on. The line values are copied
// into the step, which keeps no reference to the item.
MarkStep gapMarks(const app::model::LineMarksParameters& item, eGapType type)
{
    return [line = readLine(item), type](const MarkSheet& sheet) {
        sheet.builder.AddProcessor(std::make_unique<SheetProcessor_AddGapCropMarks>(
            line.margin, line.length, line.width, enum_cast(line.color), line.outsideOnly, type));
    };
}

MarkStep cropMarks(const app::model::CropMarksParameters& item)
{
    return [line = readLine(item), inverted = item.inverted.get(), skipEmptyPages = item.skipEmptyPages.get(),
            offset = readLengthPoints(item.offset.get())](const MarkSheet& sheet) {
        // Three lengths and then three flags stand side by side here, so a swapped pair would pass
        // the compiler unnoticed.
        sheet.builder.AddProcessor(
            std::make_unique<PageProcessor_AddCropmarks>(line.margin, line.length, line.width, inverted, skipEmptyPages,
                                                         line.outsideOnly, offset, enum_cast(line.color)));
    };
}

// Measured from the other edge on a back whose marks mirror their fronts'.
ePageSide perforationSide(ePageSide side, bool mirrored)
{
    if (!mirrored)
        return side;
    switch (side) {
    case ePageSide::Left:
        return ePageSide::Right;
    case ePageSide::Right:
        return ePageSide::Left;
    // Mirroring left to right leaves the top and bottom edges where they are.
    case ePageSide::Top:
    case ePageSide::Bottom:
        break;
    }
    return side;
}

// The figures as the engine reads a gap list: written in points, then parsed.
std::vector<double> intervalsInPoints(const app::model::GapValues& intervals)
{
    const GapsList gaps(gapsInPoints(intervals));
    std::vector<double> figures;
    for (std::size_t i = 0; i < gaps.GetItemsCount(); ++i)
        figures.push_back(gaps.GetGap(i));
    return figures;
}

MarkStep perforationMarks(const app::model::PerforationMarksParameters& item, const JobValues& job)
{
    // Without duplex mirrorOnBacks is false, so odd sheets keep the item's side too.
    return [line = readLine(item), side = item.side.get(), mirrorOnBacks = job.duplex && item.flipOnBacks.get(),
            intervals = intervalsInPoints(item.intervals.get()), dashed = item.dashedLine.get(),
            rotate90 = job.rotate90](const MarkSheet& sheet) {
        // With duplex and flipOnBacks set, a mark on the left stays on the left on sheet 2 and
        // moves to the right on sheet 3.
        const bool back = sheet.number % 2 == 1;
        sheet.builder.AddProcessor(std::make_unique<PageProcessor_AddPerforationMarks>(
            perforationSide(side, mirrorOnBacks && back), intervals, line.margin, line.length, line.width,
            line.outsideOnly, dashed, rotate90, enum_cast(line.color)));
    };
}

// One mark per signature whose outer spread the sheet shows; only booklets have signatures.
MarkStep collatingMarks(const app::model::CollatingMarksParameters& item)
{
    return [size = readLengthPoints(item.size.get()), color = item.color.get(),
            addNumbers = item.addNumbers.get()](const MarkSheet& sheet) {
        // The cast gives null for any other layout, and the step then adds nothing.
        const auto* booklet = dynamic_cast<const booklet::GeneratorSaddleStitch*>(sheet.generator.get());
        if (!booklet)
            return;
        const auto& marks = booklet->collatingMarks();
        // A sheet without an entry gets no mark; one with several entries gets a processor for
        // each.
        const auto entries = marks.find(sheet.number);
        if (entries == marks.end())
            return;
        for (const booklet::sCollatingAnchor& entry : entries->second)
            sheet.builder.AddProcessor(std::make_unique<SheetProcessor_AddCollatingMark>(
                entry.anchors, size, size, static_cast<std::int32_t>(entry.signatureIndex), enum_cast(color),
                addNumbers));
    };
}

// Does not go through readLine(), as only width, offset and colour are used.
MarkStep trimLine(const app::model::TrimLineParameters& item)
{
    return [width = readLengthPoints(item.width.get()), offset = readLengthPoints(item.offset.get()),
            color = item.color.get()](const MarkSheet& sheet) {
        sheet.builder.AddProcessor(std::make_unique<PageProcessor_AddTrimLine>(width, offset, enum_cast(color)));
    };
}

MarkStep angleMark(const app::model::AngleMarkParameters& item)
{
    // Both offsets, the length and the width are all doubles in points, so their order in the
    // processor's arguments has to be kept by hand.
    return [position = item.position.get(), offsetX = readLengthPoints(item.offsetHorizontal.get()),
            offsetY = readLengthPoints(item.offsetVertical.get()), length = readLengthPoints(item.length.get()),
            width = readLengthPoints(item.width.get())](const MarkSheet& sheet) {
        // The side rule of the job decides the backs; the engine's own skip stays off.
        sheet.builder.AddProcessor(
            std::make_unique<SheetProcessor_AddAngleMark>(position, offsetX, offsetY, length, width, false));
    };
}

} // namespace

// The first matching cast wins, so a new kind that derives from one listed here has to be tested
// before it. Only perforation marks need the job's values.
MarkStep lineMarkStep(const app::model::MarkParameters& item, const JobValues& job)
{
    if (const auto* angle = dynamic_cast<const app::model::AngleMarkParameters*>(&item))
        return angleMark(*angle);
    if (const auto* trim = dynamic_cast<const app::model::TrimLineParameters*>(&item))
        return trimLine(*trim);
    if (const auto* crop = dynamic_cast<const app::model::CropMarksParameters*>(&item))
        return cropMarks(*crop);
    if (const auto* gapCrop = dynamic_cast<const app::model::GapCropMarksParameters*>(&item))
        return gapMarks(*gapCrop, eGapType::Crop);
    if (const auto* folding = dynamic_cast<const app::model::FoldingMarksParameters*>(&item))
        return gapMarks(*folding, eGapType::Fold);
    if (const auto* collating = dynamic_cast<const app::model::CollatingMarksParameters*>(&item))
        return collatingMarks(*collating);
    if (const auto* perforation = dynamic_cast<const app::model::PerforationMarksParameters*>(&item))
        return perforationMarks(*perforation, job);
    // An empty step makes kindStep() ask its next row.
    return {};
}

} // namespace pdf::marks

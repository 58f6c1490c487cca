/*
 * Builds the imposition generator for a document model and, for automatic grids, fits it to the
 * sheet. makeGenerator first creates the layout with the model's own columns and rows, then lets
 * fitGeneratorToSheet offer it the usable area. That area is the sheet less its margins, reduced
 * to one step-and-repeat copy and turned with the content. All lengths are converted to points
 * before they reach the generator.
 */
#include "PDF/Jobs/GeneratorSetup.h"

#include "PDF/Imposition/Booklet/GeneratorSaddleStitch.h"
#include "PDF/Imposition/GeneratorCutStack.h"
#include "PDF/Imposition/GeneratorDutchCut.h"
#include "PDF/Imposition/GeneratorNUp.h"
#include "PDF/Imposition/GeneratorShuffle.h"
#include "PDF/Imposition/GeneratorStepAndRepeat.h"
#include "PDF/Jobs/ModelReaders.h"
#include "app/model/DocumentModel.h"

#include <stdexcept>
#include <string>

namespace pdf {

namespace {

using app::model::DocumentModel;
using namespace pdf::imposition;

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// A booklet takes no columns, rows, flip rules or rotation from the model, unlike the other
// layouts; its settings are applied one by one after construction.
std::shared_ptr<booklet::GeneratorSaddleStitch> makeBooklet(const DocumentModel& model, std::uint64_t pageCount)
{
    auto generator = std::make_shared<booklet::GeneratorSaddleStitch>(pageCount);
    // The bender belongs to the generator and is held by reference, so the settings made through
    // it take effect on the returned generator.
    booklet::SignatureBender& bender = generator->signatureBender();
    generator->setBookletType(model.bookletType());
    generator->setBookletMode(model.bookletMode());
    bender.setRightToLeft(model.bookletRightToLeft());
    generator->setPerfectBound(model.bookletPerfectBound());
    generator->setSheetsPerSignature(model.bookletSheetsInGroup());
    generator->setFillersForLastSignature(model.bookletAddExtraPages());
    bender.setManualFolding(model.bookletManualFolding());
    bender.setSheetsPerFold(model.bookletSheetsPerFold());
    generator->setCreep(model.bookletCreep());
    bender.setCreepMode(model.bookletCreepMode());
    // The shifts are read as lengths in points and narrowed to float for the generator.
    generator->setOutputCreepShift(static_cast<float>(readLengthPoints(model.bookletShiftOutsidePages())));
    generator->setInsideCreepShift(static_cast<float>(readLengthPoints(model.bookletShiftInsidePages())));
    bender.setFillersGrouping(model.bookletFillersOnTheStitch() ? booklet::eFillersGrouping::OnTheStitch
                                                                : booklet::eFillersGrouping::AtTheEnd);
    return generator;
}

IGeneratorPtr makeLayout(const DocumentModel& model, std::uint64_t pageCount)
{
    const auto pages = static_cast<std::int32_t>(pageCount);
    const std::int32_t columns = model.columns();
    const std::int32_t rows = model.rows();
    const bool duplex = model.enableDuplexPrinter();
    const std::string flipRules = utf8(model.flipRules());
    const bool rotate90 = model.rotate90();

    switch (model.layoutType()) {
    case DocumentModel::NUp:
        return std::make_shared<GeneratorNUp>(pages, columns, rows, duplex, flipRules, rotate90);
    case DocumentModel::StepAndRepeat: {
        // Zero copies stands for no override: the model's number is passed only when its override
        // switch is on.
        const std::int32_t copies = model.stepAndRepeatCopiesOverride() ? model.stepAndRepeatCopies() : 0;
        return std::make_shared<GeneratorStepAndRepeat>(pages, columns, rows, copies, duplex, flipRules, rotate90);
    }
    case DocumentModel::CutStack:
        return std::make_shared<GeneratorCutStack>(pages, columns, rows, duplex, model.cutStackRightToLeft(),
                                                   model.cutStackDownToUp(), false, model.cutStackPagesOrder(),
                                                   flipRules, rotate90);
    case DocumentModel::Booklet_SaddleStitch:
        return makeBooklet(model, pageCount);
    case DocumentModel::Shuffle:
        // Shuffle receives no flip rules, as turned pages are part of its own pattern. Duplex
        // matters only together with the setting that keeps fronts and backs together; otherwise
        // false is passed.
        return std::make_shared<GeneratorShuffle>(
            pages, columns, rows, static_cast<std::uint64_t>(model.shuffleGroupSize()), utf8(model.shuffleRules()),
            duplex && model.shuffleKeepFrontAndBacksTogetherInDuplexShuffle(), rotate90);
    case DocumentModel::DutchCut:
        return std::make_shared<GeneratorDutchCut>(pages, columns, rows, model.dutchCutExtraColumns(),
                                                   model.dutchCutExtraRows(), model.dutchCutPageCopies(), duplex,
                                                   model.dutchCutExtraBlockAlignment(), model.dutchCutCutStack(),
                                                   flipRules, utf8(model.dutchCutExtraFlipRules()), rotate90);
    }
    // Only a damaged preset gets here; every later step needs a generator.
    throw std::runtime_error("Unknown layout type " + std::to_string(static_cast<int>(model.layoutType())));
}

} // namespace

IGeneratorPtr makeGenerator(const DocumentModel& model, std::uint64_t pageCount)
{
    IGeneratorPtr generator = makeLayout(model, pageCount);
    // Fitting comes last because it works on a finished generator; without an automatic grid the
    // model's columns and rows stand.
    if (model.automaticGrid())
        fitGeneratorToSheet(*generator, model);
    return generator;
}

void fitGeneratorToSheet(IGenerator& generator, const DocumentModel& model)
{
    // Leaving here keeps the grid the generator was created with.
    if (!generator.canFitToSize())
        return;
    const SizeTemplate<double> sheet = modelSheetSize(model);
    const RectTemplate<double> margins = contentMargins(model);
    SizeTemplate<double> area(sheet.width - margins.x0 - margins.x1, sheet.height - margins.y1 - margins.y0);

    const std::int32_t gridColumns = model.gridStepAndRepeatColumns();
    // The gaps between the copies come off before the division: a width of 960 with 2 columns and
    // a gap of 10 leaves (960 - 10) / 2 = 475 for each copy. With one column or fewer the full
    // width stays, which also rules out a division by zero.
    if (gridColumns >= 2)
        area.width = (area.width - readLengthPoints(model.gridStepAndRepeatGapH()) * (gridColumns - 1)) / gridColumns;
    const std::int32_t gridRows = model.gridStepAndRepeatRows();
    if (gridRows >= 2)
        area.height = (area.height - readLengthPoints(model.gridStepAndRepeatGapV()) * (gridRows - 1)) / gridRows;

    // The swap must follow the division, since the copies' columns and gaps are measured along the
    // unturned sheet. A share of 475 by 700 is then offered as 700 by 475.
    if (contentQuarterTurned(model))
        area = area.transposed();

    // The gaps passed here lie between the pages inside one copy, not between the step-and-repeat
    // copies handled above.
    generator.fitToSize(area, sourcePageSize(model), GapsList(gapsInPoints(model.gapsHorizontal())),
                        GapsList(gapsInPoints(model.gapsVertical())));
}

} // namespace pdf

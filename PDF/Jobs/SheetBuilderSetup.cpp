#include "PDF/Jobs/SheetBuilderSetup.h"

#include "PDF/Imposition/SheetHelpers.h"
#include "PDF/Jobs/ModelReaders.h"
#include "app/model/DocumentModel.h"

namespace pdf {

namespace {

using app::model::DocumentModel;

// One axis of the content placement: the near margin, the far margin and the sheet
// length along it. Minimal is handled by the caller, as it changes the sheet.
void alignAxis(DocumentModel::eContentAlignment alignment, double sheetLength, double contentLength, double& nearMargin,
               double& farMargin)
{
    switch (alignment) {
    case DocumentModel::Center: {
        const double centre = (nearMargin + (sheetLength - farMargin)) / 2;
        nearMargin = centre - contentLength / 2;
        farMargin = sheetLength - (centre + contentLength / 2);
        break;
    }
    case DocumentModel::Far:
        nearMargin = sheetLength - farMargin - contentLength;
        break;
    case DocumentModel::Near:
    case DocumentModel::Minimal:
        break;
    }
}

SizeTemplate<double> contentSize(const SheetBuilderSetup& setup, const imposition::IGenerator& generator)
{
    const SizeTemplate<double> block = generator.computeGridSize(setup.pageSize, imposition::GapsList(setup.gapsH),
                                                                 imposition::GapsList(setup.gapsV));
    const imposition::GridStepAndRepeat& grid = setup.grid;
    return {block.width * grid.columns + grid.gapH * (grid.columns - 1),
            block.height * grid.rows + grid.gapV * (grid.rows - 1)};
}

} // namespace

std::shared_ptr<imposition::SheetBuilder> SheetBuilderSetup::makeBuilder() const
{
    return std::make_shared<imposition::SheetBuilder>(sheetSize, margins, gapsH, gapsV, pageSize, duplex, backOffset,
                                                      flipBackside, &grid);
}

SheetBuilderSetup sheetBuilderSetup(const DocumentModel& model, const imposition::IGenerator& generator)
{
    SheetBuilderSetup setup;
    setup.gapsH = gapsInPoints(model.gapsHorizontal());
    setup.gapsV = gapsInPoints(model.gapsVertical());
    setup.duplex = model.enableDuplexPrinter();
    if (setup.duplex)
        setup.backOffset = {readLengthPoints(model.backsideOffsetHorizontal()),
                            readLengthPoints(model.backsideOffsetVertical())};
    setup.flipBackside = model.flipBackside();
    setup.margins = contentMargins(model);
    setup.sheetSize = modelSheetSize(model);
    setup.pageSize = sourcePageSize(model);
    setup.grid = {model.gridStepAndRepeatColumns(), model.gridStepAndRepeatRows(),
                  readLengthPoints(model.gridStepAndRepeatGapH()), readLengthPoints(model.gridStepAndRepeatGapV())};

    const SizeTemplate<double> content = contentSize(setup, generator);
    const DocumentModel::eContentRotation rotation = model.contentRotation();
    const bool quarterTurned =
        rotation == DocumentModel::ContentRotation90 || rotation == DocumentModel::ContentRotation270;
    // A minimal sheet hugs the content as the rotation will turn it.
    const SizeTemplate<double> turnedContent = quarterTurned ? content.transposed() : content;

    RectTemplate<double>& margins = setup.margins;
    const DocumentModel::eContentAlignment alignmentH = model.contentAlignmentH();
    if (alignmentH == DocumentModel::Minimal)
        setup.sheetSize.width =
            imposition::helpers::computeMinimalSheetSize(setup.sheetSize, turnedContent, margins).width;
    else
        alignAxis(alignmentH, setup.sheetSize.width, content.width, margins.x0, margins.x1);

    // Measured from the top: the top margin is the near one.
    const DocumentModel::eContentAlignment alignmentV = model.contentAlignmentV();
    if (alignmentV == DocumentModel::Minimal)
        setup.sheetSize.height =
            imposition::helpers::computeMinimalSheetSize(setup.sheetSize, turnedContent, margins).height;
    else
        alignAxis(alignmentV, setup.sheetSize.height, content.height, margins.y1, margins.y0);
    return setup;
}

} // namespace pdf

/*
 * Gathers the document model's settings into the values a sheet builder is made from, with lengths
 * in points. The gaps, page size and grid are read first because the content size is computed from
 * them; that size then decides how the alignments change the margins or the sheet size. The
 * margins in the finished setup are therefore those that place the content, not necessarily those
 * the user entered.
 */
#include "PDF/Jobs/SheetBuilderSetup.h"

#include "PDF/Imposition/SheetHelpers.h"
#include "PDF/Jobs/ModelReaders.h"
#include "app/model/DocumentModel.h"

namespace pdf {

namespace {

using app::model::DocumentModel;

// One axis of the content placement: the sheet length along it and the margins before
// and after the content. A minimal sheet shrinks to `minimalLength`.
void placeAlong(DocumentModel::eContentAlignment alignment, double contentLength, double minimalLength,
                double& sheetLength, double& nearMargin, double& farMargin)
{
    switch (alignment) {
    case DocumentModel::Center: {
        // Centres within the space between the margins, not on the sheet. For a sheet of 1000,
        // margins 100 and 50 and content of 400, the centre is 525 and the margins become 325 and
        // 275. Together with the content they again fill the sheet. Content too long for the space
        // ends up with smaller margins, even negative ones.
        const double centre = (nearMargin + (sheetLength - farMargin)) / 2;
        nearMargin = centre - contentLength / 2;
        farMargin = sheetLength - (centre + contentLength / 2);
        break;
    }
    case DocumentModel::Far:
        // The far margin stays and the near one takes up the rest: 1000 - 50 - 400 = 550 with the
        // same numbers.
        nearMargin = sheetLength - farMargin - contentLength;
        break;
    case DocumentModel::Minimal:
        // Here the margins stay as they are and the sheet gives way.
        sheetLength = minimalLength;
        break;
    case DocumentModel::Near:
        break;
    }
}

// The size of all repeated blocks together. Gaps lie only between blocks: 3 columns of a block 200
// wide with a gap of 10 make 620, and a single column adds no gap.
SizeTemplate<double> contentSize(const SheetBuilderSetup& setup, const imposition::IGenerator& generator)
{
    const SizeTemplate<double> block =
        generator.computeGridSize(setup.pageSize, imposition::GapsList(setup.gapsH), imposition::GapsList(setup.gapsV));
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
    setup.backOffset = backsideOffset(model);
    setup.flipBackside = model.flipBackside();
    setup.margins = contentMargins(model);
    setup.sheetSize = modelSheetSize(model);
    setup.pageSize = sourcePageSize(model);
    setup.grid = {model.gridStepAndRepeatColumns(), model.gridStepAndRepeatRows(),
                  readLengthPoints(model.gridStepAndRepeatGapH()), readLengthPoints(model.gridStepAndRepeatGapV())};

    const SizeTemplate<double> content = contentSize(setup, generator);
    // A minimal sheet hugs the content as the rotation will turn it.
    const SizeTemplate<double> turnedContent = contentQuarterTurned(model) ? content.transposed() : content;

    // A reference, so the placements below write straight into the setup.
    RectTemplate<double>& margins = setup.margins;
    // Computed afresh on each call from the sheet size and margins of that moment, so the vertical
    // call sees what the horizontal placement has changed.
    const auto minimalSheet = [&] {
        return imposition::helpers::computeMinimalSheetSize(setup.sheetSize, turnedContent, margins);
    };
    placeAlong(model.contentAlignmentH(), content.width, minimalSheet().width, setup.sheetSize.width, margins.x0,
               margins.x1);
    // Measured from the top: the top margin is the near one.
    placeAlong(model.contentAlignmentV(), content.height, minimalSheet().height, setup.sheetSize.height, margins.y1,
               margins.y0);
    return setup;
}

} // namespace pdf

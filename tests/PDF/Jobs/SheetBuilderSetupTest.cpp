#include "PDF/Jobs/SheetBuilderSetup.h"

#include "PDF/Imposition/GeneratorNUp.h"

#include "tests/PDF/Jobs/JobFixture.h"
#include "tests/support/SheetText.h"

#include <gtest/gtest.h>

namespace {

using app::model::DocumentModel;
constexpr DocumentModel::eContentRotation unturned = DocumentModel::ContentRotation0;
using folvane::test::rectText;
using pdf::SizeTemplate;
using pdf::test::points;

// A 600 x 800 sheet with margins 20 left, 40 right, 10 top, 30 bottom, and a 2 x 1
// N-Up block of 150 x 200 pages without gaps: content 300 x 200.
class SheetBuilderSetup : public pdf::test::JobModel
{
protected:
    SheetBuilderSetup()
    {
        setSheet(600, 800);
        setMargins(20, 40, 10, 30);
        setNoGaps();
        model().setSourcePageSize(150, 200);
        model().setEnableDuplexPrinter(false);
    }

    pdf::SheetBuilderSetup setup(DocumentModel::eContentAlignment alignmentH,
                                 DocumentModel::eContentAlignment alignmentV)
    {
        model().setContentAlignmentH(alignmentH);
        model().setContentAlignmentV(alignmentV);
        return pdf::sheetBuilderSetup(model(), nUp);
    }

    const pdf::imposition::GeneratorNUp nUp{4, 2, 1, false, "", false};
};

TEST_F(SheetBuilderSetup, ContentPlacementPerAxis)
{
    const struct
    {
        DocumentModel::eContentAlignment h;
        DocumentModel::eContentAlignment v;
        DocumentModel::eContentRotation rotation;
        SizeTemplate<double> sheet;
        const char* margins; // left bottom right top
    } cases[] = {
        {DocumentModel::Near, DocumentModel::Near, unturned, {600, 800}, "[20 30 40 10]"},
        {DocumentModel::Center, DocumentModel::Center, unturned, {600, 800}, "[140 310 160 290]"},
        // Far keeps the right and the bottom margins.
        {DocumentModel::Far, DocumentModel::Far, unturned, {600, 800}, "[260 30 40 570]"},
        // Minimal shrinks only its own axis, to the content and the margins.
        {DocumentModel::Minimal, DocumentModel::Near, unturned, {360, 800}, "[20 30 40 10]"},
        {DocumentModel::Near, DocumentModel::Minimal, unturned, {600, 240}, "[20 30 40 10]"},
        // Turned content: its height decides the width.
        {DocumentModel::Minimal, DocumentModel::Minimal, DocumentModel::ContentRotation90, {260, 340}, "[20 30 40 10]"},
        {DocumentModel::Minimal,
         DocumentModel::Minimal,
         DocumentModel::ContentRotation180,
         {360, 240},
         "[20 30 40 10]"},
        // Centring and Far use the content as laid out, before any rotation.
        {DocumentModel::Center, DocumentModel::Far, DocumentModel::ContentRotation90, {600, 800}, "[140 30 160 570]"},
    };
    for (const auto& c : cases) {
        model().setContentRotation(c.rotation);
        const pdf::SheetBuilderSetup result = setup(c.h, c.v);
        EXPECT_EQ(result.sheetSize, c.sheet) << c.h << " " << c.v << " " << c.rotation;
        EXPECT_EQ(rectText(result.margins), c.margins) << c.h << " " << c.v << " " << c.rotation;
    }
}

TEST_F(SheetBuilderSetup, BackOffsetOnlyWithDuplex)
{
    model().setBacksideOffsetHorizontal(pdf::test::millimetres(1));
    model().setBacksideOffsetVertical(points(-3));
    model().setFlipBackside(true);
    pdf::SheetBuilderSetup result = setup(DocumentModel::Near, DocumentModel::Near);
    EXPECT_FALSE(result.duplex);
    EXPECT_EQ(result.backOffset, (pdf::PointTemplate<double>{0, 0}));
    EXPECT_TRUE(result.flipBackside);

    model().setEnableDuplexPrinter(true);
    result = setup(DocumentModel::Near, DocumentModel::Near);
    EXPECT_TRUE(result.duplex);
    EXPECT_EQ(result.backOffset, (pdf::PointTemplate<double>{2.834646, -3}));
}

TEST_F(SheetBuilderSetup, GapsAndGridInPoints)
{
    model().setGapsHorizontal(app::model::GapValues("mm;10 5", toolbox::physical::units::pt));
    model().setGapsVertical(app::model::GapValues("in;1", toolbox::physical::units::pt));
    model().setGridStepAndRepeatColumns(2);
    model().setGridStepAndRepeatRows(3);
    model().setGridStepAndRepeatGapH(pdf::test::millimetres(10));
    model().setGridStepAndRepeatGapV(points(7));
    setSheet(1000, 1000);
    const pdf::SheetBuilderSetup result = setup(DocumentModel::Minimal, DocumentModel::Minimal);
    EXPECT_EQ(result.gapsH, "28.3465 14.1732");
    EXPECT_EQ(result.gapsV, "72");
    EXPECT_EQ(result.grid.columns, 2);
    EXPECT_EQ(result.grid.rows, 3);
    EXPECT_DOUBLE_EQ(result.grid.gapH, 28.34646);
    EXPECT_EQ(result.grid.gapV, 7);
    EXPECT_EQ(result.pageSize, (SizeTemplate<double>{150, 200}));
    // Two copies of 328.3465 (two pages and one gap) with 28.34646 between them, and
    // three copies of 200 with 7 between them, plus the margins.
    EXPECT_NEAR(result.sheetSize.width, 2 * 328.3465 + 28.34646 + 60, 1e-3);
    EXPECT_EQ(result.sheetSize.height, 3 * 200 + 2 * 7 + 40);
}

} // namespace

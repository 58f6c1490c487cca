/*
 * Builds one 2 x 2 sheet with all the mark processors added by addEveryMark, turns the result into
 * text and compares it with a stored snapshot. The builder owns the processors. GenerateSheet runs
 * them over the content that the N-up generator supplies and fills the Sheet passed in. Since the
 * processors share that one sheet, the order in which they are added is part of the expected
 * result. A change in the output of one processor therefore shows up here, while the per-processor
 * tests cover the single rules.
 */
#include "PDF/Imposition/GeneratorNUp.h"
#include "PDF/Imposition/Marks/PageProcessor_AddCropmarks.h"
#include "PDF/Imposition/Marks/PageProcessor_AddPerforationMarks.h"
#include "PDF/Imposition/Marks/PageProcessor_AddTrimLine.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddAngleMark.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddAutoColorBar.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddBullEye.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddCustomMark.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddGapCropMarks.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddPDFColorBar.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddPlateNames.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddStarTarget.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddText.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddTrimBoxAroundPages.h"
#include "PDF/Imposition/Marks/SheetProcessor_FilterCropMarks.h"
#include "PDF/Imposition/PageProcessor_AddPage.h"
#include "PDF/Imposition/SheetBuilder.h"

#include "tests/PDF/Imposition/Marks/MarkRecords.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace pdf::imposition;
using pdf::eColor;
using pdf::eSheetSide;
using pdf::eSheetSideAlign;
using Rect = pdf::RectTemplate<double>;
using Size = pdf::SizeTemplate<double>;

// The checked-in snapshot of a sheet.
std::string snapshot(const QString& name)
{
    // The leading ":/" makes this a Qt resource path, so the snapshots have to be compiled into
    // the test binary; a file lying next to the test is not found.
    QFile file(":/snapshots/" + name);
    // A snapshot that cannot be opened turns into an empty text, and the caller then reports a
    // text difference instead of a missing file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The file is opened without QIODevice::Text, so the bytes are taken as stored and line
    // endings count in the comparison.
    return file.readAll().toStdString();
}

// The marks in the order a job adds them: per cell after the page placement, per sheet
// in list order, then the trim-box frame and the crop-mark filter last.
void addEveryMark(SheetBuilder& builder)
{
    const SpotColors spots = {"Gold"};
    // The first box has the same 200 x 300 size as the cells of the builder, and the second
    // reaches 9 points further on each side.
    builder.AddProcessor(std::make_unique<PageProcessor_AddPage>(4, Rect(0, 0, 200, 300), Rect(-9, -9, 209, 309)));
    // The third flag limits the marks to outer edges, so edges between two cells get none from
    // this processor.
    builder.AddProcessor(
        std::make_unique<PageProcessor_AddCropmarks>(3, 10, 0.5, false, false, true, 0, eColor::SeparationAll));
    // The single interval of 100 is measured from the left edge and so falls on the middle of a
    // 200 wide cell.
    builder.AddProcessor(std::make_unique<PageProcessor_AddPerforationMarks>(
        pdf::ePageSide::Left, std::vector<double>{100}, 3, 10, 0.5, true, true, false, eColor::CmykBlack));
    builder.AddProcessor(std::make_unique<PageProcessor_AddTrimLine>(0.25, 0, eColor::CmykCyan));

    builder.AddProcessor(std::make_unique<SheetProcessor_AddText>(
        eSheetSide::Bottom, eSheetSideAlign::Center, 0, 2,
        makeTextFormatter("{layout} sheet {sheet} of {sheets}: pages {pages}", {}), 8, eColor::CmykBlack, false,
        spots));
    builder.AddProcessor(std::make_unique<SheetProcessor_AddTextToSheet>(
        eSheetSide::Top, eSheetSideAlign::Near, 10, 10, makeTextFormatter("{columns}x{rows} {spot-colors}", {}), 6,
        eColor::CmykBlack, pdf::PointTemplate<double>(), false, spots));
    builder.AddProcessor(std::make_unique<SheetProcessor_AddPlateNames>(eSheetSide::Right, eSheetSideAlign::Center, 2,
                                                                        0, 6, false, true, spots));
    builder.AddProcessor(std::make_unique<SheetProcessor_AddPlateNamesToSheet>(
        eSheetSide::Bottom, eSheetSideAlign::Far, 10, 10, 6, pdf::PointTemplate<double>(), false, false, spots));
    builder.AddProcessor(std::make_unique<SheetProcessor_AddPDFColorBar>(
        true, eSheetSide::Left, eSheetSideAlign::Center, false, false, "Color Bars/bar.pdf", Size(200, 10), 8, 5, 0,
        pdf::PointTemplate<double>()));
    builder.AddProcessor(std::make_unique<SheetProcessor_AddAutoColorBar>(
        false, eSheetSide::Top, eSheetSideAlign::Near, false, 6, 0, 14, pdf::PointTemplate<double>(), true, spots, 1));
    builder.AddProcessor(std::make_unique<SheetProcessor_AddStarTarget>(
        "Star Targets/star.pdf", Size(20, 20), true, true, true, true, 6, 1, true, pdf::PointTemplate<double>()));
    // Centres without corners, measured from the sheet: the top one spans x 292 to 308 (300 - 8,
    // 300 + 8) and y 779 to 795 (800 - 5 - 16, 800 - 5).
    builder.AddProcessor(std::make_unique<SheetProcessor_AddBullEye>("Bull Eyes/eye.pdf", Size(16, 16), true, false, 5,
                                                                     1, false, pdf::PointTemplate<double>()));
    builder.AddProcessor(
        std::make_unique<SheetProcessor_AddAngleMark>(eCornerPosition::LeftBottom, 10, 10, 20, 1, false));
    builder.AddProcessor(std::make_unique<SheetProcessor_AddCustomMark>(
        false, eSheetSide::Right, eSheetSideAlign::Far, pdf::eRotation::Rotation90, "Custom Marks/logo.pdf",
        Size(60, 20), 1, 5, 5, pdf::PointTemplate<double>(), false, true, false));
    // Added twice with the same settings except for the gap type, so that crop and fold gaps both
    // appear in the snapshot.
    builder.AddProcessor(
        std::make_unique<SheetProcessor_AddGapCropMarks>(3, 8, 0.5, eColor::SeparationAll, true, pdf::eGapType::Crop));
    builder.AddProcessor(
        std::make_unique<SheetProcessor_AddGapCropMarks>(3, 8, 0.5, eColor::SeparationAll, true, pdf::eGapType::Fold));
    builder.AddProcessor(std::make_unique<SheetProcessor_AddTrimBoxAroundPages>(true));
    builder.AddProcessor(std::make_unique<SheetProcessor_FilterCropMarks>());
}

TEST(EveryMarkSnapshot, NUpSheetWithEveryMarkKind)
{
    // A 600 x 800 sheet, 2 x 2 cells of 200 x 300 with 20 points between them, the
    // content 50 from the left and 40 from the top edge.
    SheetBuilder builder(Size(600, 800), Rect(50, 0, 0, 40), "20", "20", Size(200, 300), false, {}, false, nullptr);
    // With y growing upwards, the columns span x 50 to 250 and 270 to 470, and the rows y 460 to
    // 760 and 140 to 440.
    addEveryMark(builder);
    const auto nUp = std::make_shared<GeneratorNUp>(4, 2, 2, false, "", false);
    Sheet sheet;
    // The sheet starts out with the same size that the builder was given; keep the two equal when
    // changing either.
    sheet.size = {600, 800};
    builder.GenerateSheet(sheet, nUp, nUp->GetSheetContent(0), 0, nUp->GetSheetCount());

    // The snapshot holds the sheet description followed directly by the mark description, so a new
    // snapshot must be written in that order.
    EXPECT_EQ(snapshot("nup-every-mark.txt"),
              folvane::test::describeSheet(sheet) + folvane::test::marks::describeMarks(sheet));
}

} // namespace

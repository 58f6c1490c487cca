#include "PDF/Imposition/Marks/SheetProcessor_AddPlateNames.h"

#include "tests/PDF/Imposition/Marks/MarkRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf::imposition;
using namespace folvane::test::marks;
using pdf::eSheetSide;
using pdf::eSheetSideAlign;
using Rect = pdf::RectTemplate<double>;

Sheet sheetWithContent()
{
    Sheet sheet;
    sheet.size = {600, 800};
    sheet.pages.push_back(placedPage(0, Rect(100, 200, 500, 500)));
    return sheet;
}

TEST(SheetProcessor_AddPlateNames, ProcessPlatesThenSpotsAllAtOnePlace)
{
    const SheetProcessor_AddPlateNames processor(eSheetSide::Top, eSheetSideAlign::Far, 0, 2, 6, false, true,
                                                 {"Gold", "Blue"});
    Sheet sheet = sheetWithContent();
    processor.Process(sheet, {0, 1}, {});
    EXPECT_EQ(describeMarks(sheet), "text \"Cyan\" font 1 size 6 [100 502 500 508] angle 0 align 2 $Cmyk::Cyan overprint\n"
                                    "text \"Magenta\" font 1 size 6 [100 502 500 508] angle 0 align 2 $Cmyk::Magenta overprint\n"
                                    "text \"Yellow\" font 1 size 6 [100 502 500 508] angle 0 align 2 $Cmyk::Yellow overprint\n"
                                    "text \"Black\" font 1 size 6 [100 502 500 508] angle 0 align 2 $Cmyk::Black overprint\n"
                                    "text \"Blue\" font 1 size 6 [100 502 500 508] angle 0 align 2 Blue overprint\n"
                                    "text \"Gold\" font 1 size 6 [100 502 500 508] angle 0 align 2 Gold overprint\n");
}

TEST(SheetProcessor_AddPlateNames, SpotsOnlyWithoutCmykAndNothingWithoutContent)
{
    const SheetProcessor_AddPlateNames processor(eSheetSide::Left, eSheetSideAlign::Near, 0, 0, 6, true, false,
                                                 {"Gold"});
    Sheet sheet = sheetWithContent();
    processor.Process(sheet, {0, 1}, {});
    EXPECT_EQ(describeMarks(sheet), "text \"Gold\" font 1 size 6 [94 200 100 500] angle 90 align 2 Gold overprint\n");

    Sheet empty;
    empty.size = {600, 800};
    processor.Process(empty, {0, 1}, {});
    EXPECT_TRUE(empty.texts.empty());
}

TEST(SheetProcessor_AddPlateNames, SheetNamesSitInsideTheEdgeAndShiftOnBacks)
{
    const SheetProcessor_AddPlateNamesToSheet processor(eSheetSide::Bottom, eSheetSideAlign::Near, 10, 4, 6,
                                                        {-2, 1}, false, false, {"Gold"});
    Sheet front = sheetWithContent();
    processor.Process(front, {0, 2}, {});
    Sheet back = sheetWithContent();
    processor.Process(back, {1, 2}, {});
    EXPECT_EQ(rectText(front.texts.at(0).rectTarget), "[10 4 610 10]");
    EXPECT_EQ(rectText(back.texts.at(0).rectTarget), "[8 5 608 11]");
}

} // namespace

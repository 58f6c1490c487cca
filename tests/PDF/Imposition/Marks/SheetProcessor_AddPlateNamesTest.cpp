/*
 * Writes the names of the colour plates as texts, each in its own colour, beside the content or
 * inside the sheet edge. The names share one rectangle: on separated output a plate carries only
 * its own colour and so shows one name, and overprinting keeps a name from knocking out those
 * beneath it. The last two arguments switch the CMYK names on and list the spot colours.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddPlateNames.h"

#include "tests/PDF/Imposition/Marks/MarkRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace pdf::imposition;
using namespace folvane::test::marks;
using pdf::eSheetSide;
using pdf::eSheetSideAlign;
using Rect = pdf::RectTemplate<double>;

Sheet sheetWithContent()
{
    return sheetWithPages({Rect(100, 200, 500, 500)});
}

TEST(SheetProcessor_AddPlateNames, ProcessPlatesThenSpotsAllAtOnePlace)
{
    // The strip starts 2 above the content and is as high as the font: 502 to 508. Spots follow
    // the four process names in sorted order, Blue before Gold, not in the order given here.
    const SheetProcessor_AddPlateNames processor(eSheetSide::Top, eSheetSideAlign::Far, 0, 2, 6, false, true,
                                                 {"Gold", "Blue"});
    Sheet sheet = sheetWithContent();
    processor.Process(sheet, {0, 1}, {});
    const char* const plates[][2] = {{"Cyan", "$Cmyk::Cyan"},
                                     {"Magenta", "$Cmyk::Magenta"},
                                     {"Yellow", "$Cmyk::Yellow"},
                                     {"Black", "$Cmyk::Black"},
                                     {"Blue", "Blue"},
                                     {"Gold", "Gold"}};
    std::string expected;
    for (const auto& [name, color] : plates)
        expected += std::string("text \"") + name + "\" font 1 size 6 [100 502 500 508] angle 0 align 2 " + color +
                    " overprint\n";
    EXPECT_EQ(describeMarks(sheet), expected);
}

TEST(SheetProcessor_AddPlateNames, SpotsOnlyWithoutCmykAndNothingWithoutContent)
{
    // The first flag flips the text, which gives 90 degrees and right alignment for Near on the
    // left side.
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
    const SheetProcessor_AddPlateNamesToSheet processor(eSheetSide::Bottom, eSheetSideAlign::Near, 10, 4, 6, {-2, 1},
                                                        false, false, {"Gold"});
    Sheet front = sheetWithContent();
    processor.Process(front, {0, 2}, {});
    Sheet back = sheetWithContent();
    processor.Process(back, {1, 2}, {});
    // at(0) throws if no text was written, where an index would read past the end. The back at
    // index 1 adds the shift to the offsets: 10 - 2 = 8 and 4 + 1 = 5.
    EXPECT_EQ(rectText(front.texts.at(0).rectTarget), "[10 4 610 10]");
    EXPECT_EQ(rectText(back.texts.at(0).rectTarget), "[8 5 608 11]");
}

} // namespace

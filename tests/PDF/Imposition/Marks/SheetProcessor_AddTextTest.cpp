/*
 * Fills a text formatter with sheet, page, colour and layout values and writes the result in a
 * strip beside the content or inside the sheet edge. Process is checked through the recorded
 * texts: target, angle, alignment and the shift on backs. formatted skips the drawing, calls
 * FormatText directly and reads the filled text back from the same formatter. A formatter is
 * shared state: the values of one sheet replace those of the sheet before, so its text must be
 * taken before the next sheet is processed.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddText.h"
#include "PDF/Imposition/Booklet/GeneratorSaddleStitch.h"

#include "tests/PDF/Imposition/Marks/MarkRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pdf::imposition;
using namespace folvane::test::marks;
using pdf::eSheetSide;
using pdf::eSheetSideAlign;
using Rect = pdf::RectTemplate<double>;

// The two pages touch at x 300, and the rectangle around both, (100 200 500 500), is the content
// box behind the expected targets.
Sheet sheetWithContent()
{
    return sheetWithPages({Rect(100, 200, 300, 500), Rect(300, 200, 500, 500)});
}

ITextFormatterPtr formatter(const std::string& format)
{
    return makeTextFormatter(format, {});
}

std::string formatted(const std::string& format, const Sheet& sheet, std::uint64_t index, std::uint64_t count,
                      bool duplex, const SpotColors& spots = {})
{
    const ITextFormatterPtr text = formatter(format);
    // Only duplex is set and the generator is left at its default, so FormatText has to fill the
    // sheet and page variables without a layout being given.
    SheetImpositionParameters parameters;
    parameters.duplex = duplex;
    SheetProcessor_AddText::FormatText(text, sheet, index, count, spots, parameters);
    return text->text();
}

TEST(SheetProcessor_AddText, WritesTheFilledTextInAStripBelowTheContent)
{
    // The strip is as high as the font size and touches the content: 200 - 8 = 192. Sheet index 1
    // is written as 2, because the text counts from 1.
    const SheetProcessor_AddText processor(eSheetSide::Bottom, eSheetSideAlign::Center, 0, 0,
                                           formatter("Sheet {sheet} of {sheets}"), 8, pdf::eColor::CmykBlack, false,
                                           {});
    Sheet sheet = sheetWithContent();
    processor.Process(sheet, {1, 4}, {});
    EXPECT_EQ(describeMarks(sheet),
              "text \"Sheet 2 of 4\" font 1 size 8 [100 192 500 200] angle 0 align 1 $Cmyk::Black\n");
}

TEST(SheetProcessor_AddText, ContentTextNeedsPlacedPagesSheetTextDoesNot)
{
    Sheet empty;
    empty.size = {600, 800};
    const SheetProcessor_AddText content(eSheetSide::Top, eSheetSideAlign::Near, 0, 0, formatter("x"), 10,
                                         pdf::eColor::CmykBlack, false, {});
    // Without placed pages there is no content box to stand beside, so nothing is added. The sheet
    // text further down needs only the sheet's size and still leaves a record on the same sheet.
    content.Process(empty, {0, 1}, {});
    EXPECT_TRUE(empty.texts.empty());

    const SheetProcessor_AddTextToSheet toSheet(eSheetSide::Top, eSheetSideAlign::Near, 0, 0, formatter(""), 10,
                                                pdf::eColor::CmykBlack, {}, false, {});
    toSheet.Process(empty, {0, 1}, {});
    EXPECT_EQ(describeMarks(empty), "text \"\" font 1 size 10 [0 790 600 800] angle 0 align 0 $Cmyk::Black\n");
}

TEST(SheetProcessor_AddText, StripAndOffsetPerSideInsideAndOutside)
{
    struct Case
    {
        eSheetSide side;
        bool toSheet;
        std::string target;
        int angle;
    };
    // Offsets (5, 7), font size 10; content (100 200 500 500) on a 600 x 800 sheet.
    const std::vector<Case> cases = {
        {eSheetSide::Left, false, "[85 207 95 507]", 270},
        {eSheetSide::Top, false, "[105 507 505 517]", 0},
        {eSheetSide::Right, false, "[505 207 515 507]", 90},
        {eSheetSide::Bottom, false, "[105 183 505 193]", 0},
        {eSheetSide::CenterVertical, false, "[300 207 310 507]", 270},
        {eSheetSide::CenterHorizontal, false, "[105 352 505 362]", 0},
        {eSheetSide::Left, true, "[5 7 15 807]", 270},
        {eSheetSide::Top, true, "[5 783 605 793]", 0},
        {eSheetSide::Right, true, "[585 -7 595 793]", 90},
        {eSheetSide::Bottom, true, "[5 7 605 17]", 0},
        {eSheetSide::CenterVertical, true, "[300 7 310 807]", 270},
    };
    for (const Case& c : cases) {
        Sheet sheet = sheetWithContent();
        std::unique_ptr<ISheetProcessor> processor;
        // The sheet version takes a back shift as an extra argument, so the constructors differ,
        // while Process runs through the common interface.
        if (c.toSheet)
            processor = std::make_unique<SheetProcessor_AddTextToSheet>(
                c.side, eSheetSideAlign::Near, 5, 7, formatter("t"), 10, pdf::eColor::CmykBlack,
                pdf::PointTemplate<double>(), false, SpotColors());
        else
            processor = std::make_unique<SheetProcessor_AddText>(c.side, eSheetSideAlign::Near, 5, 7, formatter("t"),
                                                                 10, pdf::eColor::CmykBlack, false, SpotColors());
        processor->Process(sheet, {0, 1}, {});
        // Has to be an ASSERT, since the next checks read texts[0].
        ASSERT_EQ(sheet.texts.size(), 1u);
        EXPECT_EQ(rectText(sheet.texts[0].rectTarget), c.target)
            << "side " << static_cast<int>(c.side) << " to sheet " << c.toSheet;
        EXPECT_EQ(sheet.texts[0].angle, c.angle);
    }
}

TEST(SheetProcessor_AddText, FlipTurnsTheTextAndSwapsTheEndsOfUprightSides)
{
    struct Case
    {
        eSheetSide side;
        eSheetSideAlign alignment;
        int angle;
        pdf::eTextAlign align;
    };
    // Flipping adds half a turn: 270 becomes 90, 90 becomes 270 and 0 becomes 180. On the upright
    // sides Near then maps to Right and Far to Left, while Top and Bottom keep Near as Left and
    // Far as Right. Center is the same either way.
    const std::vector<Case> cases = {
        {eSheetSide::Left, eSheetSideAlign::Near, 90, pdf::eTextAlign::Right},
        {eSheetSide::Right, eSheetSideAlign::Far, 270, pdf::eTextAlign::Left},
        {eSheetSide::CenterVertical, eSheetSideAlign::Center, 90, pdf::eTextAlign::Center},
        {eSheetSide::Top, eSheetSideAlign::Near, 180, pdf::eTextAlign::Left},
        {eSheetSide::Bottom, eSheetSideAlign::Far, 180, pdf::eTextAlign::Right},
    };
    for (const Case& c : cases) {
        Sheet sheet = sheetWithContent();
        const SheetProcessor_AddText processor(c.side, c.alignment, 0, 0, formatter("t"), 10, pdf::eColor::CmykBlack,
                                               true, {});
        processor.Process(sheet, {0, 1}, {});
        ASSERT_EQ(sheet.texts.size(), 1u);
        EXPECT_EQ(sheet.texts[0].angle, c.angle) << "side " << static_cast<int>(c.side);
        EXPECT_EQ(sheet.texts[0].align, c.align) << "side " << static_cast<int>(c.side);
    }
}

TEST(SheetProcessor_AddText, SheetTextMovesByTheBackShiftOnOddSheets)
{
    const SheetProcessor_AddTextToSheet shifted(eSheetSide::Bottom, eSheetSideAlign::Near, 0, 0, formatter("t"), 10,
                                                pdf::eColor::CmykBlack, {3, -4}, false, {});
    Sheet front = sheetWithContent();
    // Index 2 is even, a front, and stays at the sheet's edge; index 3 is a back and moves by (3,
    // -4).
    shifted.Process(front, {2, 4}, {});
    Sheet back = sheetWithContent();
    shifted.Process(back, {3, 4}, {});
    EXPECT_EQ(rectText(front.texts.at(0).rectTarget), "[0 0 600 10]");
    EXPECT_EQ(rectText(back.texts.at(0).rectTarget), "[3 -4 603 6]");

    // Content texts do not move.
    const SheetProcessor_AddText content(eSheetSide::Bottom, eSheetSideAlign::Near, 0, 0, formatter("t"), 10,
                                         pdf::eColor::CmykBlack, false, {});
    Sheet contentBack = sheetWithContent();
    content.Process(contentBack, {3, 4}, {});
    EXPECT_EQ(rectText(contentBack.texts.at(0).rectTarget), "[100 190 500 200]");
}

TEST(SheetProcessor_AddText, SheetNumbersSimplexAndDuplex)
{
    const Sheet sheet = sheetWithContent();
    const std::string format = "{current}/{total} {sheet}/{sheets} {physicalSheet}/{physicalSheets}";
    // In duplex two sides share one physical sheet: index 3 gives 3 / 2 + 1 = 2, and 8 sides make
    // 4 sheets. An odd count is rounded up, so 5 sides need 3. In simplex each side is a sheet of
    // its own and the physical numbers equal the others.
    EXPECT_EQ(formatted(format, sheet, 3, 8, true), "4/8 4/8 2/4");
    EXPECT_EQ(formatted(format, sheet, 4, 5, true), "5/5 5/5 3/3");
    EXPECT_EQ(formatted(format, sheet, 3, 8, false), "4/8 4/8 4/8");
}

TEST(SheetProcessor_AddText, PageVariablesCountPlacedPagesAndSlots)
{
    Sheet sheet;
    // Page index 2 appears twice and -1 is a blank cell. {pages} lists each page once, sorted and
    // counted from 1; {npages} counts the repeat but not the blank, and {nslots} counts all four
    // cells.
    for (std::int64_t page : {2, 0, 2, -1})
        sheet.pages.push_back(placedPage(page, Rect(0, 0, 10, 10)));
    EXPECT_EQ(formatted("[{pages}] {npages} {nslots}", sheet, 0, 1, false), "[1, 3] 3 4");
    EXPECT_EQ(formatted("[{pages}] {npages} {nslots}", Sheet(), 0, 1, false), "[] 0 0");
}

TEST(SheetProcessor_AddText, SpotColoursAreListedInByteOrder)
{
    EXPECT_EQ(formatted("[{spot-colors}]", Sheet(), 0, 1, false), "[]");
    // Capitals come before small letters in byte order, so gold comes last and stays a separate
    // name from Gold.
    EXPECT_EQ(formatted("[{spot-colors}]", Sheet(), 0, 1, false, {"Gold", "Blue", "gold"}), "[Blue, Gold, gold]");
}

TEST(SheetProcessor_AddText, TheLayoutAddsItsOwnVariables)
{
    const ITextFormatterPtr text = formatter("{layout} {columns}x{rows} {copies} {sheet}");
    SheetImpositionParameters parameters;
    // {layout}, {columns}, {rows} and {copies} get their values because a generator is set;
    // {sheet} is filled in the same call.
    parameters.generator = std::make_shared<booklet::GeneratorSaddleStitch>(8);
    SheetProcessor_AddText::FormatText(text, Sheet(), 0, 4, {}, parameters);
    EXPECT_EQ(text->text(), "Booklet 2x1 n/a 1");
}

TEST(SheetProcessor_AddText, TheSharedFormatterIsRefilledEverySheet)
{
    const ITextFormatterPtr shared = formatter("{sheet}");
    const SheetProcessor_AddText processor(eSheetSide::Top, eSheetSideAlign::Near, 0, 0, shared, 10,
                                           pdf::eColor::CmykBlack, false, {});
    Sheet first = sheetWithContent();
    processor.Process(first, {0, 2}, {});
    Sheet second = sheetWithContent();
    processor.Process(second, {1, 2}, {});
    // The first record still reads 1 after the formatter was refilled for the second sheet, so a
    // record must hold its own text and not a link to the formatter.
    EXPECT_EQ(first.texts.at(0).text, "1");
    EXPECT_EQ(second.texts.at(0).text, "2");
    EXPECT_EQ(shared->text(), "2");
}

} // namespace

/*
 * Runs the trim-line processor twice on one sheet, for a placed page and for a blank cell. Just
 * the first leaves a frame, grown by the offset of 2: 100 - 2 = 98, 300 + 2 = 302.
 */
#include "PDF/Imposition/Marks/PageProcessor_AddTrimLine.h"

#include "tests/PDF/Imposition/Marks/MarkRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf::imposition;
using namespace folvane::test::marks;
using Rect = pdf::RectTemplate<double>;

TEST(PageProcessor_AddTrimLine, FramesPlacedPagesOnly)
{
    const PageProcessor_AddTrimLine processor(0.25, 2, pdf::eColor::CmykCyan);
    Sheet sheet;
    processor.Process(sheet, cell(3), Rect(100, 200, 300, 500), Rect(0, 0, 600, 800));
    processor.Process(sheet, cell(-1), Rect(300, 200, 500, 500), Rect(0, 0, 600, 800));

    EXPECT_EQ(describeMarks(sheet), "rect [98 198 302 502] stroke $Cmyk::Cyan 0.25 fill $Null\n");
}

} // namespace

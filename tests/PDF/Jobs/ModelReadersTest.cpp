/*
 * Checks how lengths kept in mixed units are turned into points and how gap lists are written as
 * text. The first tests call the readers on values built in place; the fixture test stores
 * margins, sheet size and page size in a model and reads them back from there.
 */
#include "PDF/Jobs/ModelReaders.h"

#include "tests/PDF/Jobs/JobFixture.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using app::model::GapValues;
using pdf::test::millimetres;
using pdf::test::points;
namespace units = toolbox::physical::units;

class ModelReaders : public pdf::test::JobModel
{ };

TEST(FormatGapValues, ConvertsEveryFigureAndWritesSixSignificantDigits)
{
    const struct
    {
        const char* gaps;
        units::length unit;
        const char* text;
    } cases[] = {
        {"mm;10 5", units::pt, "28.3465 14.1732"}, {"pt;3 0.5", units::pt, "3 0.5"}, {"in;1", units::mm, "25.4"},
        {"pt;72 1234567", units::in, "1 17146.8"}, {"mm;", units::pt, ""},
    };
    // The unit named in the text wins over the constructor's pt, as "mm;10 5" shows. 1234567 / 72
    // = 17146.76 is rounded to six digits as 17146.8.
    for (const auto& c : cases)
        EXPECT_EQ(pdf::formatGapValues(GapValues(QString::fromLatin1(c.gaps), units::pt), c.unit), c.text) << c.gaps;
    EXPECT_EQ(pdf::gapsInPoints(GapValues("cm;1", units::pt)), "28.3465");
}

TEST(ReadLengthPoints, ConvertsByTheUnitsTable)
{
    EXPECT_DOUBLE_EQ(pdf::readLengthPoints(millimetres(0.5)), 1.417323);
    EXPECT_DOUBLE_EQ(pdf::readLengthPoints(points(12)), 12);
    // An unset length reads as NaN, not as zero, so it can't pass for a real figure.
    EXPECT_TRUE(std::isnan(pdf::readLengthPoints(toolbox::paper::universal_t())));

    // A sheet size without a figure in points takes another one, converted.
    toolbox::paper::multi_t width;
    width.set(units::mm, 100);
    EXPECT_DOUBLE_EQ(pdf::readLengthPoints(width), 283.4646);
    width.set(units::pt, 300);
    EXPECT_DOUBLE_EQ(pdf::readLengthPoints(width), 300);
}

TEST_F(ModelReaders, MarginsSheetAndPageInPoints)
{
    model().setContentMarginLeft(millimetres(10));
    model().setContentMarginBottom(points(2));
    model().setContentMarginRight(points(3));
    model().setContentMarginTop(points(4));
    model().setSheetWidth(pdf::test::sheetLength(600));
    model().setSheetHeight(pdf::test::sheetLength(800));
    model().setSourcePageSize(210, 297);

    // The rectangle holds four widths, not corners: x0 left, y0 bottom, x1 right, y1 top.
    const pdf::RectTemplate<double> margins = pdf::contentMargins(model());
    EXPECT_DOUBLE_EQ(margins.x0, 28.34646);
    EXPECT_EQ(margins.y0, 2);
    EXPECT_EQ(margins.x1, 3);
    EXPECT_EQ(margins.y1, 4);
    EXPECT_EQ(pdf::modelSheetSize(model()), (pdf::SizeTemplate<double>{600, 800}));
    EXPECT_EQ(pdf::sourcePageSize(model()), (pdf::SizeTemplate<double>{210, 297}));
}

} // namespace

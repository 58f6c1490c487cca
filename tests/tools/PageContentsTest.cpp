#include "tools/PageContents.h"
#include "tools/BitmapsContent.h"
#include "tools/TestPDFs.h"

#include "PDF/Jobs/PDFTextPresenterCurves.h"
#include "PDF/Objects/ColorUtility.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/Services.h"

#include "tests/tools/EnginePages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <stdexcept>

using pdf::eColor;
using Rect = pdf::RectTemplate<double>;
using test::fixtures::fillName;
using test::fixtures::load;

namespace {

class PageContents : public test::fixtures::EngineFiles
{ };

double measuredWidth(const std::string& text, double fontSize)
{
    pdf::TextDrawParams params;
    params.text = text;
    params.fontSize = fontSize;
    return pdf::PDFTextPresenterCurves(nullptr).measureText(params).width;
}

// The text at `fontSize` in the band a label of that box starts in.
void drawReferenceLabel(const pdf::IPDFOStreamPtr& stream, const Rect& box, const std::string& text, double fontSize)
{
    const double start = 0.25 * std::min(box.width(), box.height());
    const double middle = (box.y0 + box.y1) / 2;
    pdf::TextDrawParams params;
    params.text = text;
    params.fontSize = fontSize;
    params.rectTarget = {box.x0, middle - start / 2, box.x1, middle + start / 2};
    params.alignment = 1;
    params.color = pdf::ColorUtility::fromGray(0);
    pdf::PDFTextPresenterCurves(stream).drawText(params);
}

// An image whose top half is `top` and bottom half `bottom`, so a turn shows.
void writeJpeg(const QString& path, int width, int height, Qt::GlobalColor top = Qt::red,
               Qt::GlobalColor bottom = Qt::blue)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(bottom);
    for (int y = 0; y < height / 2; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, top);
    }
    ASSERT_TRUE(image.save(path, "JPG"));
}

} // namespace

TEST(TestPageContents, GridCellsRunDownEachColumnFromTheLeft)
{
    EXPECT_EQ(test::gridCells({0, 0, 595, 842}, 4, 2), (std::vector<Rect>{{0, 631.5, 297.5, 842},
                                                                          {0, 421, 297.5, 631.5},
                                                                          {0, 210.5, 297.5, 421},
                                                                          {0, 0, 297.5, 210.5},
                                                                          {297.5, 631.5, 595, 842},
                                                                          {297.5, 421, 595, 631.5},
                                                                          {297.5, 210.5, 595, 421},
                                                                          {297.5, 0, 595, 210.5}}));
    EXPECT_EQ(test::gridCells({10, 20, 2010, 3020}, 2, 2),
              (std::vector<Rect>{
                  {10, 1520, 1010, 3020}, {10, 20, 1010, 1520}, {1010, 1520, 2010, 3020}, {1010, 20, 2010, 1520}}));
}

TEST(TestPageContents, LabelTablesCoverTheBoxColorsOnly)
{
    const struct
    {
        eColor color;
        const char* name;
        eColor labelColor;
    } rows[] = {
        {eColor::Null, "Null", eColor::CmykBlack},           {eColor::SeparationAll, "Registration", eColor::CmykWhite},
        {eColor::CmykCyan, "Cyan", eColor::CmykYellow},      {eColor::CmykMagenta, "Magenta", eColor::CmykYellow},
        {eColor::CmykYellow, "Yellow", eColor::CmykMagenta}, {eColor::CmykBlack, "Black", eColor::CmykWhite},
        {eColor::CmykWhite, "White", eColor::CmykBlack},     {eColor::CmykLightGray, "LightGray", eColor::CmykBlack},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(test::colorName(row.color), row.name);
        EXPECT_EQ(test::contrastColor(row.color), row.labelColor) << row.name;
    }
    for (const eColor unknown : {eColor::SeparationNone, eColor::SeparationAllEmpty, eColor(42)}) {
        EXPECT_THROW(
            try { test::colorName(unknown); } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Unknown color constant.");
                throw;
            },
            std::runtime_error);
        EXPECT_THROW(test::contrastColor(unknown), std::runtime_error);
    }
}

// No fitted size is written down here: the measured width depends on the platform's font.
TEST_F(PageContents, LabelStartsAtAQuarterOfTheShorterSideAndShrinksToThreeQuartersOfTheWidth)
{
    const struct
    {
        Rect box;
        std::string text;
        double start;
        bool shrinks;
    } cases[] = {
        {{0, 631.5, 297.5, 842}, "Registration", 52.625, true},
        {{0, 421, 297.5, 631.5}, "Cyan", 52.625, false},
        {{0, 0, 595, 842}, "64", 148.75, false},
    };
    for (const auto& label : cases) {
        SCOPED_TRACE(label.text);
        const double width = measuredWidth(label.text, label.start);
        const double limit = 0.75 * label.box.width();
        const double fitted = width > limit ? label.start * limit / width : label.start;
        ASSERT_EQ(fitted < label.start, label.shrinks);

        // Pages: the label; the text drawn at the fitted size; at the starting size.
        test::OFileParams params;
        params.name = "label.pdf";
        params.pageCount = 3;
        params.pageBox = {0, 0, 595, 842};
        params.content = [&](pdf::IPDFOStreamPtr stream, int index, const test::OFileParams&) {
            if (index == 0)
                test::drawLabel(stream, label.box, label.text, pdf::ColorUtility::fromGray(0));
            else
                drawReferenceLabel(stream, label.box, label.text, index == 1 ? fitted : label.start);
        };
        const pdf::IPDFDocumentPtr document = load(write(params));
        const QImage drawn = test::fixtures::rendered(document->getPage(0), 1);
        EXPECT_EQ(drawn, test::fixtures::rendered(document->getPage(1), 1));
        EXPECT_EQ(drawn == test::fixtures::rendered(document->getPage(2), 1), !label.shrinks);
    }
}

TEST_F(PageContents, ColorBoxesFillEightCellsAndLeaveTheNullCellUnfilled)
{
    const test::OFileParams params = test::colorBoxesFile();
    EXPECT_EQ(params.name, "color_boxes.pdf");
    EXPECT_EQ(params.pageBox, (Rect{0, 0, 595, 842}));
    const pdf::IPDFDocumentPtr document = load(write(params));
    ASSERT_EQ(document->getPageCount(), 1u);
    const pdf::IPDFPagePtr page = document->getPage(0);
    EXPECT_EQ(page->getBox(pdf::ePageBoxType::MediaBox), (Rect{0, 0, 595, 842}));
    EXPECT_EQ(page->getRotation(), pdf::eRotation::Rotation0);

    // Cells of 297.5 × 210.5 down the left column, then down the right one;
    // each sampled near its top-left corner, clear of its label.
    const QImage image = test::fixtures::renderedOnGlass(page);
    const char* const fills[] = {"dark", "cyan", "magenta", "yellow", "dark", "white", "light gray", "unfilled"};
    for (int cell = 0; cell < 8; ++cell) {
        const int left = int(cell / 4 * 297.5);
        const int top = int(cell % 4 * 210.5);
        EXPECT_EQ(fillName(image.pixelColor(left + 10, top + 10)), fills[cell]) << "cell " << cell;
    }

    // Labels across each cell's middle: black on nothing in the Null cell, yellow on cyan.
    const auto inkAcross = [&](int cell, const std::string& fill) {
        const int y = int(cell % 4 * 210.5 + 105);
        for (int x = int(cell / 4 * 297.5); x < int((cell / 4 + 1) * 297.5); ++x) {
            if (fillName(image.pixelColor(x, y)) == fill)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(inkAcross(7, "dark"));
    EXPECT_TRUE(inkAcross(1, "yellow"));
}

// Names sort as the folder lists them; the broken file comes first and takes no cell.
TEST_F(PageContents, BitmapsPlaceTheFirstFourDecodableJpegsOnePerQuarter)
{
    const QDir folder(QDir::temp().filePath(QStringLiteral("images")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    QFile broken(folder.filePath(QStringLiteral("0-broken.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly) && broken.write("not a JPEG") > 0);
    broken.close();
    writeJpeg(folder.filePath(QStringLiteral("1-wide.jpg")), 200, 100);
    writeJpeg(folder.filePath(QStringLiteral("2-tall.jpg")), 100, 300);
    writeJpeg(folder.filePath(QStringLiteral("3-square.JPG")), 150, 150);
    writeJpeg(folder.filePath(QStringLiteral("4-square.jpeg")), 150, 150);
    writeJpeg(folder.filePath(QStringLiteral("5-green.jpg")), 150, 150, Qt::green, Qt::green);
    writeJpeg(folder.filePath(QStringLiteral("6-green.JPEG")), 150, 150, Qt::green, Qt::green);
    writeJpeg(folder.filePath(QStringLiteral("7-not-listed.png")), 150, 150, Qt::green, Qt::green);

    const test::OFileParams params = test::bitmapsFile(pdf::Services::library(), folder.path());
    EXPECT_EQ(params.name, "bitmaps.pdf");
    EXPECT_EQ(params.pageBox, (Rect{0, 0, 2000, 3000}));
    const pdf::IPDFDocumentPtr document = load(write(params));
    const QImage image = test::fixtures::rendered(document->getPage(0), 0.1);
    ASSERT_EQ(image.size(), QSize(200, 300));

    const struct
    {
        int x;
        int y;
        const char* fill;
    } probes[] = {
        // Top left: the wide image fills the cell's width, centred in its height (rows 50 to 100).
        {50, 20, "white"},
        {50, 60, "red"},
        {50, 90, "blue"},
        {50, 130, "white"},
        // Bottom left, upside down: the tall one fills the height, centred in the width (columns 25 to 75).
        {10, 225, "white"},
        {50, 160, "blue"},
        {50, 290, "red"},
        {90, 225, "white"},
        // Top right: rows 25 to 125.
        {150, 15, "white"},
        {150, 40, "red"},
        {150, 110, "blue"},
        // Bottom right, upside down: rows 175 to 275.
        {150, 190, "blue"},
        {150, 260, "red"},
        {150, 290, "white"},
    };
    for (const auto& probe : probes)
        EXPECT_EQ(fillName(image.pixelColor(probe.x, probe.y)), probe.fill) << probe.x << ", " << probe.y;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NE(fillName(image.pixelColor(x, y)), "green") << x << ", " << y;
    }
}

/*
 * Checks how page boxes, rotation, user unit and annotations are read from a page dictionary. The
 * tests build a small PDF in memory from object texts, open it through a memory stream and compare
 * what is read from page 0 with expected values. Failures are compared by their message text. The
 * PDFs come from test::pageTree, so the catalog is object 1, the page tree node object 2 and the
 * first page object 3.
 */
#include "PDF/MuPDF/PageGeometry.h"
#include "PDF/MuPDF/DocumentFile.h"
#include "PDF/MuPDF/PageAttributes.h"
#include "PDF/MuPDF/PageTree.h"
#include "PDF/MuPDF/QtMemoryStream.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "toolbox/error/exception.h"

#include <gtest/gtest.h>

using namespace mupdf;
using Rect = pdf::RectTemplate<double>;

namespace {

// Plain indices into PageGeometry::boxes, so their order has to match the order of that array.
enum { Media, Crop, Bleed, Trim, Art };

DocumentHandle open(const std::vector<std::string>& objects)
{
    return openDocument(std::make_unique<QtMemoryStream>(test::buildPdf(objects)), "test.pdf");
}

// The document handle stays alive until the geometry has been read, since the page dictionary
// belongs to it.
PageGeometry firstPage(const std::vector<std::string>& objects)
{
    DocumentHandle document = open(objects);
    return readPageGeometry(pageDictionary(document.get(), 0), 0);
}

// Returns the message of the toolbox exception, after checking that it is not fatal. When nothing
// is thrown it returns a text that matches no expected message, so the comparison fails.
// Exceptions of other types pass through to the test.
std::string failureOf(const std::vector<std::string>& objects)
{
    try {
        firstPage(objects);
    } catch (const toolbox::error::exception& e) {
        EXPECT_FALSE(e.isFatal());
        return e.what();
    }
    return "no failure";
}

const Rect letter{0, 0, 612, 792};

} // namespace

TEST(PageGeometry, BoxesAreInheritedFromThePageTree)
{
    // The page has no boxes of its own, so both can come only from object 2. The crop box is given
    // nowhere and falls back to the media box.
    const auto g = firstPage(test::pageTree({""}, "/MediaBox [0 0 612 792] /TrimBox [10 10 600 780]"));
    EXPECT_EQ(g.boxes[Media], letter);
    EXPECT_EQ(g.boxes[Trim], Rect(10, 10, 600, 780));
    EXPECT_EQ(g.boxes[Crop], letter);
}

TEST(PageGeometry, MissingBoxesFallBack)
{
    struct Case
    {
        std::string entries;
        Rect crop, bleed, trim, art;
    };
    const Rect cropped{20, 20, 500, 700};
    // A missing crop box takes the media box, and missing bleed, trim and art boxes take the crop
    // box. In the third case the trim box is given as 30 30 40 40, yet bleed and art still follow
    // the crop box, 20 20 500 700.
    const std::vector<Case> cases{
        {"", letter, letter, letter, letter},
        {"/CropBox [20 20 500 700]", cropped, cropped, cropped, cropped},
        {"/CropBox [20 20 500 700] /TrimBox [30 30 40 40]", cropped, cropped, Rect(30, 30, 40, 40), cropped},
        // Larger than the media box: reported as it stands.
        {"/CropBox [-10 -10 700 900]", Rect(-10, -10, 700, 900), Rect(-10, -10, 700, 900), Rect(-10, -10, 700, 900),
         Rect(-10, -10, 700, 900)},
        // Zero width counts as missing; a box that is not an array too.
        {"/TrimBox [50 50 50 100] /ArtBox /Foo", letter, letter, letter, letter},
    };
    for (const auto& c : cases) {
        const auto g = firstPage(test::pageTree({"/MediaBox [0 0 612 792] " + c.entries}));
        EXPECT_EQ(g.boxes[Crop], c.crop) << c.entries;
        EXPECT_EQ(g.boxes[Bleed], c.bleed) << c.entries;
        EXPECT_EQ(g.boxes[Trim], c.trim) << c.entries;
        EXPECT_EQ(g.boxes[Art], c.art) << c.entries;
    }
}

TEST(PageGeometry, BoxCornersAreNormalised)
{
    // The corners are given upper right first and must come out as 0 0 612 792.
    const auto g = firstPage(test::pageTree({"/MediaBox [612 792 0 0]"}));
    EXPECT_EQ(g.boxes[Media], letter);
}

TEST(PageGeometry, RotationIsReducedToAQuarterTurn)
{
    // Whole turns are taken off and negative angles brought into 0 to 359: -90 + 360 = 270, 450 -
    // 360 = 90, and -720 is two whole turns, so 0.
    const std::vector<std::pair<std::string, int>> cases{
        {"", 0}, {"/Rotate -90", 270}, {"/Rotate 450", 90}, {"/Rotate 180", 180}, {"/Rotate -720", 0}};
    for (const auto& [entry, expected] : cases)
        EXPECT_EQ(firstPage(test::pageTree({"/MediaBox [0 0 10 10] " + entry})).rotation, expected) << entry;
    // The angle is inherited from the page tree node when the page has none.
    EXPECT_EQ(firstPage(test::pageTree({"/MediaBox [0 0 10 10]"}, "/Rotate 90")).rotation, 90);
}

TEST(PageGeometry, BadPagesFail)
{
    EXPECT_EQ(failureOf(test::pageTree({"/MediaBox [0 0 10 10] /Rotate 45"})),
              "Page rotation angle has incorrect value, 45");
    // The angle is reduced before it is checked, so the message names -45 + 360 = 315.
    EXPECT_EQ(failureOf(test::pageTree({"/MediaBox [0 0 10 10] /Rotate -45"})),
              "Page rotation angle has incorrect value, 315");
    EXPECT_EQ(failureOf(test::pageTree({""})),
              "Page MediaBox is empty, it probably means page dictionary has been malformed and does not have "
              "MediaBox key.");
    // The first call proves that a null dictionary throws, the second reads the message, which
    // carries the page index passed in.
    EXPECT_THROW(readPageGeometry(nullptr, 4), toolbox::error::exception);
    try {
        readPageGeometry(nullptr, 4);
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "PDF is illformed, page 4 has no object dictionary");
    }
}

TEST(PageGeometry, ParentLoopEndsTheLookup)
{
    // The page's parent chain runs 2 -> 4 -> 2 outside the page tree proper.
    auto objects = test::pageTree({"/MediaBox [0 0 10 10]"});
    // Index 1 holds object 2. A tree with one page has three objects, so the node pushed next
    // becomes object 4 and closes the loop.
    objects[1] = "<< /Type /Pages /Kids [3 0 R] /Count 1 /Parent 4 0 R >>";
    objects.push_back("<< /Type /Pages /Kids [] /Count 0 /Parent 2 0 R >>");
    DocumentHandle document = open(objects);
    pdf_obj* page = pageDictionary(document.get(), 0);
    // No node has an ArtBox, so the search up the parents goes round the loop and has to stop by
    // itself. It then yields null and an empty box, and the art box falls back to the media box.
    EXPECT_EQ(api::getMutablePageAttr(page, "ArtBox"), nullptr);
    EXPECT_EQ(api::getPageBox(page, "ArtBox"), Rect());
    EXPECT_EQ(readPageGeometry(page, 0).boxes[Art], Rect(0, 0, 10, 10));
}

TEST(PageGeometry, Annotations)
{
    const std::vector<std::pair<std::string, bool>> cases{
        {"", false},
        {"/Annots []", false},
        {"/Annots 4 0 R", true},
        {"/Annots /None", false},
    };
    for (const auto& [entry, expected] : cases) {
        auto objects = test::pageTree({"/MediaBox [0 0 10 10] " + entry});
        // Becomes object 4, the target of "/Annots 4 0 R"; the other cases leave it unreferenced.
        objects.push_back("[<< /Type /Annot /Subtype /Text /Rect [0 0 5 5] >>]");
        DocumentHandle document = open(objects);
        EXPECT_EQ(api::hasAnnotations(pageDictionary(document.get(), 0)), expected) << entry;
    }
    // Not inherited from the page tree.
    auto objects = test::pageTree({"/MediaBox [0 0 10 10]"}, "/Annots [<< /Subtype /Text /Rect [0 0 5 5] >>]");
    DocumentHandle document = open(objects);
    EXPECT_FALSE(api::hasAnnotations(pageDictionary(document.get(), 0)));
}

// A page's user space unit scales its boxes to points, as every viewer shows them.
TEST(PageGeometry, UserUnitScalesTheBoxes)
{
    const auto unit = [](const std::string& entry) {
        return firstPage(test::pageTree({"/MediaBox [0 0 300 200] /TrimBox [10 10 290 190] " + entry}));
    };
    const PageGeometry twice = unit("/UserUnit 2");
    EXPECT_EQ(twice.userUnit, 2);
    // Each coordinate is doubled: 300 x 200 becomes 600 x 400. The art box is not given, and its
    // fallback is scaled once, not twice.
    EXPECT_EQ(twice.boxes[Media], (Rect{0, 0, 600, 400}));
    EXPECT_EQ(twice.boxes[Trim], (Rect{20, 20, 580, 380}));
    EXPECT_EQ(twice.boxes[Art], (Rect{0, 0, 600, 400}));
    // A unit that is missing, zero, negative or a string instead of a number counts as 1.
    for (const char* ignored : {"", "/UserUnit 0", "/UserUnit -3", "/UserUnit (2)"}) {
        const PageGeometry plain = unit(ignored);
        EXPECT_EQ(plain.userUnit, 1) << ignored;
        EXPECT_EQ(plain.boxes[Media], (Rect{0, 0, 300, 200})) << ignored;
    }
}

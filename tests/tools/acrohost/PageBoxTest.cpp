/*
 * Checks page boxes, rotation and resources against small PDFs built in memory. The helpers open
 * such a file, take its first page and read a box as left, bottom, right, top. The tests cover
 * values inherited from the page tree, missing or unusable entries and what the setters store.
 */
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/HostSession.h"

#include <gtest/gtest.h>

#include <array>

using acrohost::test::HostSession;
using acrohost::test::openPdf;
using acrohost::test::raiseMessage;

namespace {

using Box = std::array<float, 4>; // left, bottom, right, top

PDPage firstPage(const std::vector<std::string>& objects)
{
    return PDDocAcquirePage(openPdf(mupdf::test::buildPdf(objects)), 0);
}

Box boxOf(PDPage page, const char* name)
{
    // The SDK record holds its sides as left, top, right, bottom in fixed point; the result is
    // reordered to suit Box.
    ASFixedRect box;
    PDPageGetBox(page, ASAtomFromString(name), &box);
    return {ASFixedToFloat(box.left), ASFixedToFloat(box.bottom), ASFixedToFloat(box.right), ASFixedToFloat(box.top)};
}

} // namespace

TEST(PageBoxes, FallBackAndStayInsideTheMediaBox)
{
    HostSession session;
    struct Case
    {
        std::string page, tree;
        Box media, crop, bleed, trim, art;
    };
    // The size expected when a page has no usable media box, whether it is missing or empty.
    const Box letter{0, 0, 612, 792};
    const Box a4{0, 0, 595, 842};
    const Box inner{20, 30, 500, 700};
    // Each row gives page entries, page tree entries and the five boxes expected. A box is cut to
    // the media box: BleedBox [10 10 700 700] on a page 595 wide ends at 595. ArtBox [600 0 700
    // 100] lies wholly outside, so the crop box takes its place, as it does for a missing bleed,
    // trim or art box. Reversed corners are put in order.
    const Case cases[] = {
        {"/MediaBox [0 0 595 842]", "", a4, a4, a4, a4, a4},
        {"", "/MediaBox [0 0 595 842] /CropBox [20 30 500 700]", a4, inner, inner, inner, inner},
        {"/MediaBox [595 842 0 0] /CropBox [20 30 500 700] /TrimBox [25 35 400 600]",
         "",
         a4,
         inner,
         inner,
         {25, 35, 400, 600},
         inner},
        {"/MediaBox [0 0 595 842] /CropBox [-10 -10 900 900] /BleedBox [10 10 700 700]",
         "",
         a4,
         a4,
         {10, 10, 595, 700},
         a4,
         a4},
        {"/MediaBox [0 0 595 842] /CropBox [20 30 500 700] /ArtBox [600 0 700 100]", "", a4, inner, inner, inner,
         inner},
        {"/CropBox [10 10 20 20]", "", letter, {10, 10, 20, 20}, {10, 10, 20, 20}, {10, 10, 20, 20}, {10, 10, 20, 20}},
        {"/MediaBox [0 0 0 0] /TrimBox [0 0 0 0]", "", letter, letter, letter, letter, letter},
    };
    for (const Case& c : cases) {
        const PDPage page = firstPage(mupdf::test::pageTree({c.page}, c.tree));
        EXPECT_EQ(boxOf(page, "MediaBox"), c.media) << c.page << c.tree;
        EXPECT_EQ(boxOf(page, "CropBox"), c.crop) << c.page << c.tree;
        EXPECT_EQ(boxOf(page, "BleedBox"), c.bleed) << c.page << c.tree;
        EXPECT_EQ(boxOf(page, "TrimBox"), c.trim) << c.page << c.tree;
        EXPECT_EQ(boxOf(page, "ArtBox"), c.art) << c.page << c.tree;
    }
}

TEST(PageBoxes, UnknownBoxNamesRaise)
{
    HostSession session;
    const PDPage page = firstPage(mupdf::test::pageTree({"/MediaBox [0 0 10 10]"}));
    EXPECT_NE(raiseMessage([&] { boxOf(page, "BoundingBox"); }), "no raise");
    // The rectangle is empty too, but the name alone has to be refused, as the set of box names is
    // fixed.
    EXPECT_NE(raiseMessage([&] { PDPageSetBox(page, ASAtomFromString("Box"), {}); }), "no raise");
}

TEST(PageBoxes, BoxesAreWrittenNormalised)
{
    HostSession session;
    const PDPage page = firstPage(mupdf::test::pageTree({"/MediaBox [0 0 600 800]"}));
    // Top and bottom swapped.
    PDPageSetBox(page, ASAtomFromString("TrimBox"),
                 {FloatToASFixed(10), FloatToASFixed(20), FloatToASFixed(300.5), FloatToASFixed(400)});
    // The rectangle went in with 20 as top and 400 as bottom; it reads back with 20 as bottom and
    // 400 as top.
    EXPECT_EQ(boxOf(page, "TrimBox"), (Box{10, 20, 300.5, 400}));
    const CosObj trim = CosDictGetKeyString(PDPageGetCosObj(page), "TrimBox");
    // Index 1 of a PDF rectangle is its lower y, here 20.
    EXPECT_EQ(CosFloatValue(CosArrayGet(trim, 1)), 20.0f) << "stored lower-left first";
}

TEST(PageBoxes, RotationAsStated)
{
    HostSession session;
    // Quarter turns are brought into 0 to 270: -90 gives 270 and 450 gives 90. A stated 45 is
    // passed on unchanged, and a value that is no number counts as 0.
    const std::pair<std::string, PDRotate> cases[] = {
        {"/Rotate 270", 270},   {"/Rotate 45", 45}, {"/Rotate -90", 270}, {"/Rotate 450", 90}, {"", 0},
        {"/Rotate /Ninety", 0},
    };
    for (const auto& [entries, rotation] : cases) {
        const PDPage page = firstPage(mupdf::test::pageTree({"/MediaBox [0 0 10 10] " + entries}));
        EXPECT_EQ(PDPageGetRotate(page), rotation) << entries;
    }
    const PDPage inherited = firstPage(mupdf::test::pageTree({"/MediaBox [0 0 10 10]"}, "/Rotate 180"));
    EXPECT_EQ(PDPageGetRotate(inherited), 180);
    PDPageSetRotate(inherited, -90);
    EXPECT_EQ(PDPageGetRotate(inherited), 270);
    // Reading passes an odd angle on, but setting one is refused.
    EXPECT_NE(raiseMessage([&] { PDPageSetRotate(inherited, 45); }), "no raise");
}

TEST(PageBoxes, PageDictionaryAndInheritedResources)
{
    HostSession session;
    // Objects 3 and 4 are the pages, so the dictionary appended next becomes object 5, the one the
    // tree's /Resources refers to. Adding another page here would shift that number.
    auto objects = mupdf::test::pageTree({"/MediaBox [0 0 10 10]", "/MediaBox [0 0 10 10] /Resources << /Own 1 >>"},
                                         "/Resources 5 0 R");
    objects.push_back("<< /Inherited 1 >>");
    const PDDoc document = openPdf(mupdf::test::buildPdf(objects));
    const CosDoc cosDoc = PDDocGetCosDoc(document);

    const PDPage first = PDDocAcquirePage(document, 0);
    const CosObj dictionary = PDPageGetCosObj(first);
    EXPECT_TRUE(CosObjIsIndirect(dictionary));
    EXPECT_TRUE(CosObjEqual(dictionary, CosDocGetObjByID(cosDoc, 3)));
    const CosObj inherited = PDPageGetCosResources(first);
    EXPECT_TRUE(CosObjEqual(inherited, CosDocGetObjByID(cosDoc, 5)));

    const PDPage second = PDDocAcquirePage(document, 1);
    const CosObj own = PDPageGetCosResources(second);
    // The page's own resources are written inside its dictionary, so they have no object number
    // and win over the inherited ones.
    EXPECT_FALSE(CosObjIsIndirect(own));
    EXPECT_EQ(CosIntegerValue(CosDictGetKeyString(own, "Own")), 1);

    // With no resources on the page or in its tree, the result is the null object and not an empty
    // dictionary.
    const PDPage bare = PDDocAcquirePage(openPdf(mupdf::test::buildPdf(mupdf::test::pageTree({""}))), 0);
    EXPECT_EQ(CosObjGetType(PDPageGetCosResources(bare)), CosNull);
}

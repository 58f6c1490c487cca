/*
 * Renders one-page PDFs into bitmaps and compares single pixels with exact colours. markerPage
 * builds the page around a red square at a known place, render clears a new surface and draws the
 * page on it, and at reads a pixel counted from the bottom-left, so that test coordinates match
 * PDF user space. Sample points lie inside or outside a shape, not on its border, where smoothing
 * could mix colours.
 */
#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFDrawingContext.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/support/LogFile.h"
#include "toolbox/error/exception.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace {

const QColor red(255, 0, 0);
const QColor white(255, 255, 255);

// A 200 x 100 page with a red 10-point square at (10, 10) of its user space.
pdf::IPDFDocumentPtr markerPage(const mupdf::Library& library, const std::string& pageEntries = "",
                                const std::string& extraContent = "", const std::string& catalogEntries = "",
                                const std::vector<std::string>& extraObjects = {})
{
    // The page tree takes objects 1 to 3 and the content stream is object 4, so extraObjects are
    // numbered from 5 in the order given. The references in callers' page entries and catalog
    // entries rely on this.
    auto objects = mupdf::test::pageTree({"/MediaBox [0 0 200 100] /Contents 4 0 R " + pageEntries});
    objects[0] = "<< /Type /Catalog /Pages 2 0 R " + catalogEntries + " >>";
    // The fill colour set here stays in force, so extra content that wants another colour has to
    // set its own.
    objects.push_back(
        mupdf::test::streamObject("", QByteArray::fromStdString("1 0 0 rg 10 10 10 10 re f " + extraContent)));
    objects.insert(objects.end(), extraObjects.begin(), extraObjects.end());
    return library.loadDocument(mupdf::test::buildPdf(objects), "marker.pdf");
}

// The surface is cleared before the page is drawn, as clearing afterwards would wipe the drawing.
// An empty matrix argument draws one point as one pixel.
QImage render(const pdf::IPDFDocumentPtr& document, const mupdf::Library& library, pdf::SizeTemplate<int> size,
              const pdf::Transform2D& matrix, bool transparent = false, pdf::ColorRGB background = {255, 255, 255, 255})
{
    auto context = library.createDrawingContext(size, transparent);
    context->clear(background);
    context->drawPage(document->getPage(0), matrix);
    return context->getBitmap()->getImage();
}

// Pixel at x, y measured from the bottom-left corner.
QColor at(const QImage& image, int x, int y)
{
    // Image rows count from the top: in an image 100 pixels high, y = 15 is row 84.
    return image.pixelColor(x, image.height() - 1 - y);
}

} // namespace

TEST(DrawingContext, MatrixActsOnUnrotatedUserSpace)
{
    mupdf::Library library;
    // Neither the page rotation nor a crop box that starts at (5, 5) may turn or shift the
    // drawing, so the same pixels are expected for each variant.
    const std::vector<std::string> variants{
        "", "/Rotate 90", "/Rotate 180", "/Rotate 270", "/CropBox [5 5 150 90]", "/Rotate 90 /CropBox [5 5 150 90]"};
    for (const auto& variant : variants) {
        auto document = markerPage(library, variant);
        // The surface stays 200 x 100 even for a page turned by 90 degrees, which a viewer would
        // show as 100 x 200.
        const QImage identity = render(document, library, {200, 100}, {});
        EXPECT_EQ(identity.format(), QImage::Format_BGR888);
        EXPECT_EQ(at(identity, 15, 15), red) << variant;
        EXPECT_EQ(at(identity, 5, 15), white) << variant;
        EXPECT_EQ(at(identity, 15, 25), white) << variant;
        EXPECT_EQ(at(identity, 185, 85), white) << variant;

        // Doubling moves the square to 20 to 40 on both axes: 21 and 39 lie just inside, 19 and 41
        // just outside.
        const QImage doubled = render(document, library, {400, 200}, {2, 0, 0, 2, 0, 0});
        EXPECT_EQ(at(doubled, 21, 21), red) << variant;
        EXPECT_EQ(at(doubled, 39, 39), red) << variant;
        EXPECT_EQ(at(doubled, 19, 30), white) << variant;
        EXPECT_EQ(at(doubled, 41, 30), white) << variant;
    }
}

TEST(DrawingContext, TransparentSurfacesKeepStraightAlpha)
{
    mupdf::Library library;
    auto document = markerPage(library, "", "0 0 1 rg 50 50 10 10 re f");
    const QImage image = render(document, library, {200, 100}, {}, true, {0, 0, 0, 0});
    ASSERT_EQ(image.format(), QImage::Format_RGBA8888);
    // Reads the raw bytes to pin down their order, red, green, blue, alpha, at four bytes a pixel.
    // For (15, 15) that is row 84, byte offset 60.
    const uchar* marker = image.constScanLine(image.height() - 1 - 15) + 15 * 4;
    EXPECT_EQ((std::vector<int>{marker[0], marker[1], marker[2], marker[3]}), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(at(image, 55, 55), QColor(0, 0, 255, 255));
    EXPECT_EQ(at(image, 100, 80).alpha(), 0);

    // Half-transparent background stays as cleared where nothing is drawn.
    const QImage half = render(document, library, {200, 100}, {}, true, {10, 20, 30, 128});
    // If colours were stored multiplied by alpha, this pixel would hold about (5, 10, 15) and not
    // (10, 20, 30).
    EXPECT_EQ(at(half, 100, 80), QColor(10, 20, 30, 128));

    // An opaque surface ignores the alpha it is cleared with.
    const QImage opaque = render(document, library, {200, 100}, {}, false, {10, 20, 30, 0});
    EXPECT_EQ(at(opaque, 100, 80), QColor(10, 20, 30));
}

TEST(DrawingContext, HiddenOptionalContentAndAnnotationsAreNotDrawn)
{
    mupdf::Library library;
    // Object 5 is a layer that the catalog switches off, and the blue square is marked as
    // belonging to it. Object 6 is the appearance of the annotation, a black square that would
    // cover (100, 10) to (120, 30).
    auto document = markerPage(
        library,
        "/Resources << /Properties << /oc1 5 0 R >> >> "
        "/Annots [<< /Type /Annot /Subtype /Square /Rect [100 10 120 30] /AP << /N 6 0 R >> >>]",
        "/OC /oc1 BDC 0 0 1 rg 50 50 10 10 re f EMC", "/OCProperties << /OCGs [5 0 R] /D << /OFF [5 0 R] >> >>",
        {"<< /Type /OCG /Name (Hidden) >>",
         mupdf::test::streamObject("/Type /XObject /Subtype /Form /BBox [0 0 20 20]", "0 g 0 0 20 20 re f")});
    const QImage image = render(document, library, {200, 100}, {});
    // The red marker proves that the page was drawn at all; without it the two white pixels would
    // also pass on a blank image.
    EXPECT_EQ(at(image, 15, 15), red);
    EXPECT_EQ(at(image, 55, 55), white);
    EXPECT_EQ(at(image, 110, 20), white);
}

TEST(DrawingContext, BitmapsKeepWhatWasDrawnWhenTaken)
{
    mupdf::Library library;
    auto document = markerPage(library);
    auto context = library.createDrawingContext({200, 100}, false);
    context->clear({255, 255, 255, 255});
    // Each bitmap is taken between two drawing steps and examined only at the end, so one that
    // shared pixels with the surface would show the later squares.
    auto blank = context->getBitmap();
    context->drawPage(document->getPage(0), {});
    auto drawn = context->getBitmap();
    // There is no clear in between: this adds a second square 100 points to the right, at x 110 to
    // 120, beside the first.
    context->drawPage(document->getPage(0), {1, 0, 0, 1, 100, 0});
    EXPECT_EQ(at(blank->getImage(), 15, 15), white);
    EXPECT_EQ(at(drawn->getImage(), 15, 15), red);
    EXPECT_EQ(at(drawn->getImage(), 115, 15), white);
    EXPECT_EQ(at(context->getBitmap()->getImage(), 115, 15), red);
}

TEST(DrawingContext, EmptySurfaceCannotBeDrawnOn)
{
    mupdf::Library library;
    auto document = markerPage(library);
    // Making the surface stands outside the try block, so a size of zero has to be accepted here
    // and fail only on drawing.
    auto context = library.createDrawingContext({0, 0}, false);
    try {
        context->drawPage(document->getPage(0), {});
        FAIL();
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "Failed to create fz_pixmap.");
    }
}

// A broken image, whether on the page or inside a form, leaves out only itself.
TEST(DrawingContext, BrokenImagesAreLeftOutAndTheRestIsDrawn)
{
    mupdf::Library library;
    const std::string image = "/Type /XObject /Subtype /Image /Width 4 /Height 4 /ColorSpace /DeviceRGB "
                              "/BitsPerComponent 8";
    // Object 5 has data that cannot be decoded, object 6 is an image dictionary without a stream,
    // and object 7 is a form that uses object 5 again. The green and blue squares are drawn after
    // the broken images, so they appear only if drawing carries on.
    auto document = markerPage(
        library, "/Resources << /XObject << /Jpx 5 0 R /Flat 6 0 R /Form 7 0 R >> >>",
        "q 50 0 0 50 20 20 cm /Jpx Do Q q 50 0 0 50 80 20 cm /Flat Do Q /Form Do 0 0 1 rg 150 10 10 10 re f", "",
        {mupdf::test::streamObject(image + " /Filter /JPXDecode", "not a JPEG 2000 image"), "<< " + image + " >>",
         mupdf::test::streamObject("/Type /XObject /Subtype /Form /BBox [0 0 200 100] /Resources << /XObject "
                                   "<< /Inner 5 0 R >> >>",
                                   "/Inner Do 0 1 0 rg 130 10 10 10 re f")});
    folvane::test::logText(); // the log goes to a file from here on
    const QImage drawn = render(document, library, {200, 100}, {});
    EXPECT_EQ(at(drawn, 15, 15), red);
    EXPECT_EQ(at(drawn, 135, 15), QColor(0, 255, 0));
    EXPECT_EQ(at(drawn, 155, 15), QColor(0, 0, 255));
    // This point lies in the area from 20 to 70 that the first broken image would have covered.
    EXPECT_EQ(at(drawn, 45, 45), white);
    // Three drawing commands meet a broken image, but two of them name the same object 5, and the
    // warning gives 2.
    EXPECT_TRUE(
        folvane::test::logText().contains("WARNING:     Page with index = 0 drawn without its 2 broken image(s)."))
        << folvane::test::logText().toStdString();
}

// A user space unit of two points draws the page twice as large as its numbers say.
TEST(DrawingContext, UserUnitScalesTheDrawing)
{
    mupdf::Library library;
    // With the unit at 2 the square from 10 to 20 covers pixels 20 to 40, though the matrix is the
    // identity.
    auto document = markerPage(library, "/UserUnit 2");
    const QImage image = render(document, library, {400, 200}, {});
    EXPECT_EQ(at(image, 21, 21), red);
    EXPECT_EQ(at(image, 39, 39), red);
    EXPECT_EQ(at(image, 41, 30), white);
}

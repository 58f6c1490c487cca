/*
 * Checks the weight that measureRastersWeight gives a page for the images drawn on it. The tests
 * vary the page's content stream around a fixed image and form, and compare the result with a
 * number worked out by hand. An image counts with its own pixels or with its drawn size, whichever
 * is larger, and the weights of separate drawings add up.
 */
#include "PDF/MuPDF/RasterWeight.h"
#include "PDF/MuPDF/DocumentFile.h"
#include "PDF/MuPDF/QtMemoryStream.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "toolbox/error/exception.h"

#include <gtest/gtest.h>

using namespace mupdf;

namespace {

// One page drawing `content`, with a 1000 x 500 grey image /Im1 and a form
// /Fm1 that draws the image at 2000 x 1000 of its own units, scaled by half.
double weightOf(const std::string& content, const std::string& pageEntries = "")
{
    auto objects = test::pageTree({"/MediaBox [0 0 3000 3000] /Contents 4 0 R "
                                   "/Resources << /XObject << /Im1 5 0 R /Fm1 6 0 R >> "
                                   "/Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >> " +
                                   pageEntries});
    // The order of these pushes fixes the numbers that the page's resources refer to: the content
    // is object 4, the image 5 and the form 6.
    objects.push_back(test::streamObject("", QByteArray::fromStdString(content)));
    objects.push_back(test::flateStreamObject("/Type /XObject /Subtype /Image /Width 1000 /Height 500 "
                                              "/ColorSpace /DeviceGray /BitsPerComponent 8",
                                              QByteArray(1000 * 500, '\x80')));
    objects.push_back(test::streamObject("/Type /XObject /Subtype /Form /BBox [0 0 3000 3000] "
                                         "/Matrix [0.5 0 0 0.5 0 0] /Resources << /XObject << /Im1 5 0 R >> >>",
                                         "q 2000 0 0 1000 0 0 cm /Im1 Do Q"));
    DocumentHandle document = openDocument(std::make_unique<QtMemoryStream>(test::buildPdf(objects)), "weights.pdf");
    return measureRastersWeight(document.get(), 0);
}

} // namespace

TEST(RasterWeight, ImagesWeighTheirLargerExtents)
{
    // Drawn at 100 x 50, the image counts with its own 1000 x 500 = 500000 pixels. Drawn at 2000 x
    // 1000 it counts with that size, 2000000. Drawn both ways it counts twice, 2500000.
    EXPECT_DOUBLE_EQ(weightOf("q 100 0 0 50 0 0 cm /Im1 Do Q"), 500000);
    EXPECT_DOUBLE_EQ(weightOf("q 2000 0 0 1000 0 0 cm /Im1 Do Q"), 2000000);
    EXPECT_DOUBLE_EQ(weightOf("q 100 0 0 50 0 0 cm /Im1 Do Q q 2000 0 0 1000 0 0 cm /Im1 Do Q"), 2500000);
    // Measured in page space, whatever the page's rotation and crop box.
    EXPECT_DOUBLE_EQ(weightOf("q 2000 0 0 1000 0 0 cm /Im1 Do Q", "/Rotate 90 /CropBox [100 100 2900 2900]"), 2000000);
}

TEST(RasterWeight, ImagesInFormsCountWithTheirSizeOnThePage)
{
    // The form's matrix halves 2000 x 1000 to 1000 x 500, which equals the image's own pixels.
    // Scaled by 4 on the page, it becomes 4000 x 2000.
    EXPECT_DOUBLE_EQ(weightOf("/Fm1 Do"), 1000.0 * 500.0);
    EXPECT_DOUBLE_EQ(weightOf("q 4 0 0 4 0 0 cm /Fm1 Do Q"), 4000.0 * 2000.0);
}

TEST(RasterWeight, TextAndPathsWeighNothing)
{
    EXPECT_DOUBLE_EQ(weightOf("BT /F1 12 Tf 10 10 Td (Hello) Tj ET 0 0 100 100 re f"), 0);
}

TEST(RasterWeight, MissingPageFails)
{
    // The document has a single page, so index 3 is past its end.
    DocumentHandle document = openDocument(
        std::make_unique<QtMemoryStream>(test::buildPdf(test::pageTree({"/MediaBox [0 0 10 10]"}))), "one.pdf");
    try {
        measureRastersWeight(document.get(), 3);
        FAIL();
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "Page with index = 3 can not be loaded.");
    }
}

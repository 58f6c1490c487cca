#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

// The registry's page rendering on the real engine: the rendered box fills the
// bitmap the way the page is shown.
TEST(ServicesOnMuPDF, RotatedPageRendersAsShown)
{
    pdf::ServiceHooks::instance().engines["mupdf"] = [](const std::string&) {
        return std::make_shared<mupdf::Library>();
    };
    pdf::Services::instance().init(pdf::Services::inProcessEngine, "");

    // 200 x 100, a red square near the lower-left corner of its user space, turned a quarter clockwise.
    auto objects = mupdf::test::pageTree({"/MediaBox [0 0 200 100] /Rotate 90 /Contents 4 0 R"});
    objects.push_back(mupdf::test::streamObject("", "1 0 0 rg 10 10 10 10 re f"));
    const pdf::IPDFDocumentPtr document =
        pdf::Services::library()->loadDocument(mupdf::test::buildPdf(objects), "rotated.pdf");

    const pdf::IPDFBitmapPtr bitmap =
        pdf::Services::renderPage(document->getPage(0), {100, 200}, pdf::ePageBoxType::MediaBox);
    const QImage& image = bitmap->getImage();
    ASSERT_EQ(image.size(), QSize(100, 200));
    // Shown, the square sits near the top-left corner (image rows run downwards).
    EXPECT_EQ(image.pixelColor(15, 15), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(85, 15), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(15, 185), QColor(255, 255, 255));
    pdf::Services::instance().finalize();
}

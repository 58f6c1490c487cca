/*
 * Exports a two-page job with a QR code mark to a PDF, loads that file again and judges it as a
 * scanner would. The fixture supplies the job, the manager's provider hands its sheets to the
 * streamer, and the written pages are rendered to grey images. Each image is then checked twice:
 * for the place of its dark pixels and for the text the symbol decodes to.
 */
#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Jobs/Streamer.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFDrawingContext.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/Services.h"
#include "app/model/marks/BarcodeParameters.h"

#include "tests/PDF/Jobs/JobFixture.h"

#include <QDir>
#include <QImage>
#include <QRect>

#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using app::model::BarcodeParameters;

// Four pixels to a point turn the 200 x 250 sheet into an 800 x 1000 image.
constexpr int kPixelsPerPoint = 4;

// One page of the file as a reader's camera sees it: 8-bit grey on white paper.
QImage rendered(const pdf::IPDFDocumentPtr& document, std::uint64_t index, const pdf::SizeTemplate<int>& points)
{
    const pdf::IPDFDrawingContextPtr context = pdf::Services::library()->createDrawingContext(
        {points.width * kPixelsPerPoint, points.height * kPixelsPerPoint}, false);
    context->clear({255, 255, 255, 255});
    context->drawPage(document->getPage(index), {kPixelsPerPoint, 0, 0, kPixelsPerPoint, 0, 0});
    return context->getBitmap()->getImage().convertToFormat(QImage::Format_Grayscale8);
}

// The smallest pixel rectangle holding every dark pixel.
QRect darkPixels(const QImage& image)
{
    // Starts as a null rectangle, which a union ignores, so the first dark pixel sets the bounds.
    // A page without dark pixels returns it still null.
    QRect dark;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (row[x] < 128)
                dark |= QRect(x, y, 1, 1);
    }
    return dark;
}

std::string decoded(const QImage& image)
{
    // The view only borrows the pixels, so the image has to outlive the read. The line length is
    // passed along because QImage pads its rows.
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(image.bytesPerLine()));
    const ZXing::Result result =
        ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    if (!result.isValid())
        return "<none>";
    const ZXing::ByteArray& bytes = result.bytes();
    // The prefix makes a symbol printed as its mirror image fail the text comparison, although the
    // reader can decode it.
    return (result.isMirrored() ? "<mirrored> " : "") + std::string(bytes.begin(), bytes.end());
}

class BarcodeMarkExport : public pdf::test::JobOnMuPDF
{ };

TEST_F(BarcodeMarkExport, EverySheetGetsTheSymbolOfItsOwnText)
{
    setOneUp(200, 250);
    openSource(2);
    const auto barcode = addMark<BarcodeParameters>();
    barcode->set_type(BarcodeParameters::QRCode);
    barcode->set_text(QStringLiteral("{filename} {current}"));
    barcode->set_height(pdf::test::points(72));
    barcode->set_relativeToContent(false);
    barcode->set_location(pdf::eSheetSide::Bottom);
    barcode->set_alignment(pdf::eSheetSideAlign::Near);
    barcode->set_offsetHorizontal(pdf::test::points(20));
    barcode->set_offsetVertical(pdf::test::points(20));

    const QString output = QDir::temp().filePath(QStringLiteral("imposed.pdf"));
    pdf::Services::streamer()->exportToDestination(output, manager().provider(pdf::eImpositionType::ImpositionExport));
    const pdf::IPDFDocumentPtr written = pdf::Services::library()->loadDocument(output.toStdString());
    ASSERT_EQ(written->getPageCount(), 2u);

    // [20 20 92 92] on the sheet, y upwards; the pages themselves are blank.
    const QRect symbol(20 * kPixelsPerPoint, (250 - 92) * kPixelsPerPoint, 72 * kPixelsPerPoint, 72 * kPixelsPerPoint);
    for (std::uint64_t index = 0; index < 2; ++index) {
        const QImage image = rendered(written, index, {200, 250});
        const QRect dark = darkPixels(image);
        // The symbol covers 288 x 288 pixels from (80, 632). With one pixel of tolerance, the dark
        // area must fit into 290 x 290 and cover 286 x 286, so both a shifted and a wrongly scaled
        // symbol fail.
        EXPECT_TRUE(symbol.adjusted(-1, -1, 1, 1).contains(dark)) << index;
        EXPECT_TRUE(dark.contains(symbol.adjusted(1, 1, -1, -1))) << index;
        EXPECT_EQ(decoded(image), "source.pdf " + std::to_string(index + 1)) << index;
    }
}

} // namespace

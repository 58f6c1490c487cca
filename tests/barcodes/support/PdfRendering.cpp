/*
 * Puts a symbol through a full PDF round trip and returns the pixels. PdfPageCanvas turns the
 * millimetre calls of the symbol's draw into rectangles in PDF points, and renderThroughPdf
 * chooses a page of whole pixels, writes the file, then loads and rasterises it. The order
 * matters: the page must be ended and the stream finalised before the file is loaded.
 */
#include "tests/barcodes/support/PdfRendering.h"

#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/ColorUtility.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFDrawingContext.h"
#include "PDF/Objects/IPDFOStream.h"
#include "tests/barcodes/support/FixedTextMeasurement.h"

#include <QDir>

#include <atomic>
#include <cmath>

namespace BarcodesTest {

namespace {

constexpr double kPointsPerMm = 72 / 25.4;
constexpr int kQuietModules = 10;

// Millimetres from the page's top-left corner onto the PDF page, y upwards.
class PdfPageCanvas final : public BarcodesLib::ICanvas
{
public:
    PdfPageCanvas(pdf::IPDFOStream& stream, double pageHeightMm)
        : m_stream(stream)
        , m_pageHeightMm(pageHeightMm)
        , m_black(pdf::ColorUtility::fromCMYK(0, 0, 0, 1))
    {
    }

    void drawText(const std::string&, const BarcodesLib::Point&, const BarcodesLib::TextFont&, double, int,
                  int) override
    {
    }

    void fillRect(int, double x, double y, double width, double height, double) override
    {
        // PDF measures from the bottom edge: on a page 50 mm high, a rectangle at y 10 with height
        // 20 has its lower edge at 20.
        const double bottom = m_pageHeightMm - y - height;
        m_stream.addRect(
            {{x * kPointsPerMm, bottom * kPointsPerMm, (x + width) * kPointsPerMm, (bottom + height) * kPointsPerMm},
             nullptr,
             0,
             m_black});
    }

private:
    pdf::IPDFOStream& m_stream;
    double m_pageHeightMm;
    pdf::ColorPtr m_black;
};

std::string newPdfPath()
{
    // The counter is shared by all calls and atomic, so each call in the process gets its own file
    // name, even from several threads.
    static std::atomic<int> count{0};
    return QDir(QDir::tempPath()).filePath(QString("symbol-%1.pdf").arg(++count)).toStdString();
}

} // namespace

RenderedSymbol renderThroughPdf(const BarcodesLib::IDrawable& symbol, double moduleMm, int pixelsPerModule)
{
    const FixedTextMeasurement measurement(1.0, 3.0);
    const BarcodesLib::Size size = symbol.size(&measurement);
    const double pixelsPerMm = pixelsPerModule / moduleMm;
    const double quietMm = kQuietModules * moduleMm;
    // Whole pixels, so that the drawing starts exactly a quiet zone from the top.
    const pdf::SizeTemplate<int> pixels{static_cast<int>(std::ceil((size.width + 2 * quietMm) * pixelsPerMm)),
                                        static_cast<int>(std::ceil((size.height + 2 * quietMm) * pixelsPerMm))};
    // The page size is taken back from the rounded pixels. With modules of 0.5 mm at 4 pixels
    // there are 8 pixels per mm; a symbol 20.3 mm wide plus two quiet zones of 5 mm needs 242.4
    // pixels, so the page gets 243 and is 30.375 mm wide.
    const double pageWidthMm = pixels.width / pixelsPerMm;
    const double pageHeightMm = pixels.height / pixelsPerMm;

    const mupdf::Library engine;
    const std::string path = newPdfPath();
    const pdf::IPDFOStreamPtr stream = engine.createOStream(path);
    stream->beginPage({0, 0, pageWidthMm * kPointsPerMm, pageHeightMm * kPointsPerMm}, pdf::eRotation::Rotation0);
    PdfPageCanvas canvas(*stream, pageHeightMm);
    symbol.draw(&canvas, &measurement, {quietMm, quietMm});
    stream->endPage();
    stream->finalizeAndReturnDocument();

    const pdf::IPDFDocumentPtr saved = engine.loadDocument(path);
    const pdf::IPDFDrawingContextPtr context = engine.createDrawingContext(pixels, false);
    // The page paints only its bars, so the white paper has to be laid down first.
    context->clear({255, 255, 255, 255});
    // From points to pixels. The matrix has no offset, as page and bitmap cover the same area.
    const double scale = pixelsPerMm / kPointsPerMm;
    context->drawPage(saved->getPage(0), {scale, 0, 0, scale, 0, 0});

    // One byte per pixel, which barsOnPage relies on when it indexes a scan line by x, and
    // decodedBytes when it declares the view as luminance. At 4 pixels per module the quiet zone
    // is 40 pixels.
    return {context->getBitmap()->getImage().convertToFormat(QImage::Format_Grayscale8), pixelsPerModule,
            kQuietModules * pixelsPerModule};
}

} // namespace BarcodesTest

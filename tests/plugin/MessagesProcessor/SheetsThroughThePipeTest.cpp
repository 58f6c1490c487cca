// The application's own remote engine sends its output-stream calls through
// the pipe's messages to the plug-in, here in one process.

#include "PDF/Acrobat/Document.h"
#include "PDF/Acrobat/OStream.h"
#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/ColorUtility.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFDrawingContext.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/IPDFPage.h"
#include "plugin/MessagesProcessor/MessagesProcessor.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "tests/PDF/MuPDF/OutputReading.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/HostSession.h"
#include "tests/plugin/InProcessConnection.h"
#include "tests/plugin/OutputFixtures.h"
#include "tests/support/PixelDifference.h"

#include <gtest/gtest.h>

#include <QImage>

using pdf::ColorUtility;
using Element = pdf::OStreamPathElement;

namespace {

// Two squares, one inside the other and drawn the same way round: the inner
// one is a hole under the even-odd rule only; the outer one has curved sides.
std::vector<Element> nestedSquares(double x, double y)
{
    // CurveTo and the two CurveData after it form one cubic curve, two control points and the end
    // point, so the three must stay together and in this order. Called with (5, 20), the outer
    // shape runs from x 5 to 95 and the inner square covers x 35 to 65 and y 50 to 80.
    return {{Element::MoveTo, {x, y}},
            {Element::CurveTo, {x + 30, y - 15}},
            {Element::CurveData, {x + 60, y + 15}},
            {Element::CurveData, {x + 90, y}},
            {Element::LineTo, {x + 90, y + 90}},
            {Element::LineTo, {x, y + 90}},
            {Element::LineTo, {x, y}},
            {Element::MoveTo, {x + 30, y + 30}},
            {Element::LineTo, {x + 60, y + 30}},
            {Element::LineTo, {x + 60, y + 60}},
            {Element::LineTo, {x + 30, y + 60}},
            {Element::LineTo, {x + 30, y + 30}}};
}

// Blocks of flat colour, which a JPEG keeps close to their values.
pdf::IPDFBitmapPtr flatBitmap(const mupdf::Library& library)
{
    // The colours change at 8 in both directions, on the edges of JPEG's 8 by 8 blocks, so no
    // block has to hold two colours.
    QImage image(16, 16, QImage::Format_RGB888);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            image.setPixelColor(x, y,
                                x < 8 ? (y < 8 ? QColor(200, 30, 30) : QColor(20, 160, 40)) : QColor(30, 60, 210));
    }
    return library.createBitmap(image);
}

// Two sheets: the source's pages placed turned, scaled and clipped, dashed
// lines, rectangles, curved paths under both fill rules with and without
// overprint, and a bitmap.
void imposeSheets(pdf::IPDFOStream& out, const pdf::IPDFDocumentPtr& source, const pdf::IPDFBitmapPtr& bitmap)
{
    out.beginPage({0, 0, 420, 320}, pdf::eRotation::Rotation90);
    out.setPageBox(pdf::ePageBoxType::TrimBox, {10, 10, 410, 310});
    // A quarter turn: a point (x, y) of the page lands at (310 - y, x + 10), so (0, 0) goes to
    // (310, 10) and (100, 0) to (310, 110). The clip ends at y 160 and so cuts off what lies
    // beyond x 150 on the page.
    out.addPageFreeform({source->getPage(0), {0, 1, -1, 0, 310, 10}, {{10, 10}, {310, 10}, {310, 160}, {10, 160}}});
    // At half size a page of 200 by 300 fills 320 to 420 across and 20 to 170 up. The clip is a
    // triangle over that area and keeps the half at its lower left corner.
    out.addPageFreeform({source->getPage(1), {0.5, 0, 0, 0.5, 320, 20}, {{320, 20}, {420, 20}, {320, 170}}});
    out.addLine({{10, 200}, {400, 250}, ColorUtility::fromRGB(1, 0, 0), 2, {6, 3}, 1});
    out.addLine({{10, 300}, {400, 300}, ColorUtility::fromGray(0.3), 1.5, {}, 0});
    out.addRect({{20, 180, 120, 240}, ColorUtility::fromRGB(0, 0, 1), 3, ColorUtility::fromCMYK(0, 0.6, 0.2, 0)});
    out.addRect({{150, 180, 250, 240}, ColorUtility::fromGray(0), 0.5, nullptr});
    out.endPage();

    out.beginPage({0, 0, 200, 220}, pdf::eRotation::Rotation0);
    out.addPath({pdf::OStreamPathParams::EvenOdd, nestedSquares(5, 20), ColorUtility::fromCMYK(1, 0, 0, 0), {}, 0});
    // The path starts at the origin and its matrix moves it by (100, 20), while the path before
    // has its offset in its points. Both ways of placing are covered, and the shapes stand side by
    // side, from x 5 to 95 and from 100 to 190.
    out.addPath({pdf::OStreamPathParams::NonZeroWinding,
                 nestedSquares(0, 0),
                 ColorUtility::fromRGB(0, 0.5, 0),
                 {1, 0, 0, 1, 100, 20},
                 pdf::OStreamPathParams::kFillOverprint});
    // The matrix stretches the bitmap's unit square to 40 by 40 with its corner at (80, 150),
    // above both paths.
    out.addBitmap({bitmap, {40, 0, 0, 40, 80, 150}});
    out.endPage();
}

QImage render(const mupdf::Library& library, const pdf::IPDFPagePtr& page)
{
    // Two pixels per unit: a box of 200 by 220 becomes an image of 400 by 440. The scale in
    // drawPage must match this factor.
    const pdf::RectTemplate<double> box = page->getBox(pdf::ePageBoxType::MediaBox);
    const auto context = library.createDrawingContext({int(box.width() * 2), int(box.height() * 2)}, false);
    // The page is drawn over opaque white, so unpainted areas are equal in both images when they
    // are compared.
    context->clear({255, 255, 255, 255});
    context->drawPage(page, {2, 0, 0, 2, 0, 0});
    return context->getBitmap()->getImage().convertToFormat(QImage::Format_RGB888);
}

// The host document behind a handle of the remote engine's document, saved.
std::string savedOutput(const pdf::IPDFDocumentPtr& remote, const char* name)
{
    // The document must come from the remote engine, as the cast gives null for one of another
    // engine. It must also still be alive, because its handle is looked up in the registry of this
    // same process.
    const std::string& handle = std::dynamic_pointer_cast<acrobat::Document>(remote)->handle();
    return acrohost::test::savedCopy(
        acrobat::AcrobatFactory::instance().getManageable<acrobat::AcrobatDocument>(handle)->getPDDoc(), name);
}

} // namespace

TEST(SheetsThroughThePipe, BothEnginesDrawTheSameSheets)
{
    acrohost::test::HostSession session;
    mupdf::Library library;
    library.initialize();
    const std::string source = mupdf::test::writeTempFile("agreement-source.pdf", acrohost::test::twoPageSource());
    const pdf::IPDFBitmapPtr bitmap = flatBitmap(library);

    const auto local = library.createOStream("MEMORY");
    // Both engines run the same drawing function, so a difference in the results comes from the
    // engines and not from the input.
    imposeSheets(*local, library.loadDocument(source), bitmap);
    const pdf::IPDFDocumentPtr expected = local->finalizeAndReturnDocument();

    fv::MessagesProcessor processor;
    const acrobat::TransportPtr transport = acrohost::test::inProcessTransport(processor);
    acrobat::OStream remote(transport, "Sheets");
    imposeSheets(remote, std::make_shared<acrobat::Document>(transport, fvpipe::LoadDocument, source), bitmap);
    // The returned document lives until the end of this statement, which keeps its handle
    // registered while the copy is saved.
    const std::string path = savedOutput(remote.finalizeAndReturnDocument(), "agreement.pdf");
    // The tool returns 0 only for a file without errors or warnings.
    ASSERT_EQ(mupdf::test::runTool("qpdf", {"--check", QString::fromStdString(path)}), 0);
    // Read with the library that also renders the expected sheets, so one renderer draws both
    // sides.
    const pdf::IPDFDocumentPtr written = library.loadDocument(path);

    ASSERT_EQ(written->getPageCount(), 2u);
    for (std::uint64_t index = 0; index < 2; ++index) {
        const pdf::IPDFPagePtr want = expected->getPage(index);
        const pdf::IPDFPagePtr got = written->getPage(index);
        EXPECT_EQ(got->getRotation(), want->getRotation()) << "sheet " << index;
        EXPECT_EQ(got->getBox(pdf::ePageBoxType::TrimBox), want->getBox(pdf::ePageBoxType::TrimBox));
        const QImage wanted = render(library, want);
        const QImage drawn = render(library, got);
        // Must hold before the pixels are compared one by one, hence the assertion that stops the
        // test.
        ASSERT_EQ(drawn.size(), wanted.size());
        // On the first sheet, 840 by 640 pixels, this lets at most 1612 of 537600 pixels differ.
        EXPECT_LT(folvane::test::shareOfDifferentPixels(drawn, wanted), 0.003) << "sheet " << index;
    }
}

// The active document's pages imposed, the output shown, every handle freed.
TEST(SheetsThroughThePipe, AWholeImpositionLeavesOneDocumentToShow)
{
    acrohost::test::HostSession session;
    mupdf::Library library;
    library.initialize();
    session.host().openInWindow(mupdf::test::writeTempFile("active-source.pdf", acrohost::test::twoPageSource()));
    // Declared outside the block because the remote objects inside it free their handles through
    // this processor as they go, and because its show list is read afterwards.
    fv::MessagesProcessor processor;
    {
        const acrobat::TransportPtr transport = acrohost::test::inProcessTransport(processor);
        const auto active = std::make_shared<acrobat::Document>(transport, fvpipe::GetActiveDocument, std::string());
        ASSERT_EQ(active->getPageCount(), 2u);
        EXPECT_EQ(active->getPage(1)->getBox(pdf::ePageBoxType::CropBox), pdf::RectTemplate<double>(0, 0, 200, 300));
        acrobat::OStream stream(transport, "Sheets");
        imposeSheets(stream, active, flatBitmap(library));
        // The document has to be shown before the statement ends, as the last reference to it on
        // this side goes then.
        std::dynamic_pointer_cast<acrobat::Document>(stream.finalizeAndReturnDocument())->showInAcrobat();
    }
    // The active document, the stream and the stream's output, in that order.
    for (const char* handle : {"document_0", "ostream_0", "document_1"})
        EXPECT_FALSE(acrobat::AcrobatFactory::instance().isRegistered(handle)) << handle;

    // The output's handle is gone, but the list still holds the document itself, so it can be
    // saved.
    ASSERT_EQ(processor.showList().size(), 1u);
    const std::string path = acrohost::test::savedCopy(processor.showList()[0]->getPDDoc(), "shown.pdf");
    EXPECT_EQ(mupdf::test::runTool("qpdf", {"--check", QString::fromStdString(path)}), 0);
    EXPECT_EQ(library.loadDocument(path)->getPageCount(), 2u);
}

#include "PDF/MuPDF/Converter.h"
#include "PDF/MuPDF/Document.h"
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/IPDFDocumentColorManager.h"
#include "PDF/Objects/IPDFDrawingContext.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/IPDFPage.h"

#include "tests/PDF/MuPDF/OutputReading.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "toolbox/error/exception.h"

#include <mupdf/pdf.h>

#include <gtest/gtest.h>

namespace {

const int kChain = 100000;

// A page whose resources reach a chain of kChain dictionaries linked by /Next,
// and whose XObjects nest kChain forms deep.
std::shared_ptr<mupdf::Document> deepDocument()
{
    auto objects = mupdf::test::pageTree(
        {"/MediaBox [0 0 10 10] /Resources << /Properties << /a 4 0 R >> /XObject << /X 5 0 R >> >>"});
    objects.push_back("<< /Next 6 0 R >>");
    objects.push_back(mupdf::test::streamObject("/Subtype /Form /BBox [0 0 1 1] /Resources << /XObject << /X " +
                                                    std::to_string(6 + kChain) + " 0 R >> >>",
                                                ""));
    for (int i = 0; i < kChain; ++i)
        objects.push_back("<< /Next " + std::to_string(i + 7) + " 0 R >>");
    for (int i = 0; i < kChain; ++i)
        objects.push_back(mupdf::test::streamObject("/Subtype /Form /BBox [0 0 1 1] /Resources << /XObject << /X " +
                                                        std::to_string(6 + kChain + i + 1) + " 0 R >> >>",
                                                    ""));
    return std::make_shared<mupdf::Document>(mupdf::test::buildPdf(objects), "deep.pdf");
}

} // namespace

// Outside input can nest objects without end in practice; every walk over the
// object graph stops short of the stack's limit instead of crashing.
TEST(DeepNesting, WalksStopInsteadOfOverflowing)
{
    auto document = deepDocument();
    EXPECT_TRUE(document->getColorManager()->separationColors().empty());

    mupdf::ObjHandle chain(
        mupdf::guarded([&](fz_context* ctx) { return pdf_new_indirect(ctx, document->getDocument(), 4, 0); }));
    EXPECT_TRUE(mupdf::converter::convertObject(chain.get()).isValid());

    mupdf::Library library;
    const std::string refusal = "Page with index = 0 nests its content too deeply.";
    try {
        document->getPage(0)->getRastersWeight();
        ADD_FAILURE() << "measured";
    } catch (const toolbox::error::exception& e) {
        EXPECT_EQ(e.what(), refusal);
    }
    auto context = library.createDrawingContext({10, 10}, false);
    try {
        context->drawPage(document->getPage(0), {});
        ADD_FAILURE() << "rendered";
    } catch (const toolbox::error::exception& e) {
        EXPECT_EQ(e.what(), refusal);
    }

    auto stream = library.createOStream("MEMORY");
    stream->beginPage({0, 0, 10, 10}, pdf::eRotation::Rotation0);
    stream->addPageFreeform({document->getPage(0), {}, {}});
    stream->endPage();
    auto output = std::dynamic_pointer_cast<mupdf::Document>(stream->finalizeAndReturnDocument());
    // The head of the chain is carried over; its far end is not.
    EXPECT_NE(mupdf::test::pageEntry(output->getDocument(), 0, "Resources/XObject/FXX1/Resources/Properties/a"),
              nullptr);
}

// Arrays written inside one another at every link of a chain: each object
// nests no deeper than MuPDF parses, but together they reach far down.
TEST(DeepNesting, NestedValuesAlongLinksStopTheCopy)
{
    const int links = 480;
    const int levels = 200;
    auto objects = mupdf::test::pageTree({"/MediaBox [0 0 10 10] /Resources << /Properties << /a 4 0 R >> >>"});
    for (int i = 0; i < links; ++i) {
        const std::string inner = i + 1 < links ? std::to_string(i + 5) + " 0 R" : "1";
        objects.push_back(std::string(size_t(levels), '[') + inner + std::string(size_t(levels), ']'));
    }
    mupdf::Library library;
    auto source = library.loadDocument(mupdf::test::buildPdf(objects), "nested.pdf");
    auto stream = library.createOStream("MEMORY");
    stream->beginPage({0, 0, 10, 10}, pdf::eRotation::Rotation0);
    stream->addPageFreeform({source->getPage(0), {}, {}});
    stream->endPage();
    auto output = std::dynamic_pointer_cast<mupdf::Document>(stream->finalizeAndReturnDocument());
    // Too deep to carry over as a whole, the value is left out of the resources.
    EXPECT_EQ(mupdf::test::pageEntry(output->getDocument(), 0, "Resources/XObject/FXX1/Resources/Properties/a"),
              nullptr);
    EXPECT_NE(mupdf::test::pageEntry(output->getDocument(), 0, "Resources/XObject/FXX1/Resources/Properties"), nullptr);
}

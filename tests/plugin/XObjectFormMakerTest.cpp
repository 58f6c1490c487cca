/*
 * Tests turning source pages into form XObjects of an output document: what the form takes over,
 * which copies are shared, what stays in the saved file and how the form draws. Output holds the
 * session, the output document, the maker and the map of cloned ids that successive pages share. A
 * test makes a form, then either inspects it through the Cos classes or places it on a page, saves
 * the document and compares its MuPDF rendering with that of the source.
 */
#include "plugin/XObjectFormMaker/XObjectFormMaker.h"
#include "PDF/MuPDF/Document.h"
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFDrawingContext.h"
#include "plugin/AcrobatAPI/CosArray.h"
#include "plugin/AcrobatAPI/CosStream.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/ContentFixtures.h"
#include "tests/plugin/HostSession.h"
#include "tools/acrohost/document/DocumentWrite.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <mupdf/pdf.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace acrobat;
using acrohost::test::decodedStream;
using acrohost::test::HostSession;
using acrohost::test::onePage;

namespace {

AcrobatPagePtr pageOf(PDDoc document, int index)
{
    return std::make_shared<AcrobatPage>(std::make_shared<pd::page>(PDDocAcquirePage(document, index), false));
}

// The members depend on their order: the session must exist before PDDocCreate() is called, and
// the document before the wrapper and the maker that take its Cos document. They are destroyed in
// reverse, the session last.
struct Output
{
    HostSession host;
    PDDoc document = PDDocCreate();
    std::shared_ptr<cos::document> cosDocument = std::make_shared<cos::document>(PDDocGetCosDoc(document));
    XObjectFormMakerProduction maker{PDDocGetCosDoc(document)};
    // Handed to each makeXFormFromPage() call on this output, so a later page finds the objects an
    // earlier one has copied.
    cos::document::CloneMap clonedIds;

    // The maker returns the object number of the form's stream; this looks it up in the output and
    // gives its dictionary.
    std::shared_ptr<cos::dictionary> formOf(const QByteArray& source, int index = 0)
    {
        const std::uint32_t number = maker.makeXFormFromPage(pageOf(acrohost::test::openPdf(source), index), clonedIds);
        return cos::stream(cosDocument->objectById(number)->cosObject(), true).dictionary();
    }

    // A new page of the media box that draws the form at the identity.
    void placeOnNewPage(std::uint32_t form, const pdf::RectTemplate<double>& mediaBox)
    {
        // An ASFixedRect is left, top, right, bottom, so the upper edge y1 comes before y0.
        const ASFixedRect media{FloatToASFixed(mediaBox.x0), FloatToASFixed(mediaBox.y1), FloatToASFixed(mediaBox.x1),
                                FloatToASFixed(mediaBox.y0)};
        // The new page goes after the page with the given index. In a document without pages that
        // is 0 - 1 = -1, the SDK's value for a place before the first page.
        const pd::page page(PDDocCreatePage(document, PDDocGetNumPages(document) - 1, media), false);
        const auto dictionary = page.asCos();
        // Relies on the created page already having a Resources dictionary; the name Fm0 must
        // match the one in the operators below.
        dictionary->objectForKey<cos::dictionary>("Resources")
            ->newObjectForKey<cos::dictionary>("XObject", cos::direct)
            ->putObjectForKey("Fm0", *cosDocument->objectById(form));
        const std::string operators = "/Fm0 Do";
        as::stream data(operators.data(), std::uint32_t(operators.size()));
        dictionary->putObjectForKey("Contents",
                                    *cos::stream::create(cosDocument->cosDoc(), data,
                                                         *cos::dictionary::create(cosDocument->cosDoc(), cos::direct)));
    }

    // Each call writes the same temporary file anew and returns its bytes, so an earlier result
    // stays valid after a later call.
    QByteArray saved()
    {
        const std::string path = QDir::temp().filePath("forms.pdf").toStdString();
        acrohost::writeDocument(document, path);
        QFile file(QString::fromStdString(path));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
};

// The bitmap is 200 by 200 whatever the page size, and is painted white first, so that the parts a
// page leaves untouched are equal in both pictures.
QImage render(const mupdf::Library& library, const QByteArray& pdf)
{
    const auto document = library.loadDocument(pdf, "render.pdf");
    auto context = library.createDrawingContext({200, 200}, false);
    context->clear({255, 255, 255, 255});
    context->drawPage(document->getPage(0), {});
    return context->getBitmap()->getImage();
}

} // namespace

TEST(XObjectFormMaker, APageWithoutResourcesGetsAnEmptyDictionary)
{
    Output output;
    const QByteArray source =
        onePage("/MediaBox [0 0 50 50] /Contents 4 0 R", {mupdf::test::streamObject("", "0 0 9 9 re f")});
    const auto page = pageOf(acrohost::test::openPdf(source), 0);
    cos::document::CloneMap contentIds;
    const auto [contents, resources] =
        XObjectFormMakerBase::clonePageCosObjects(output.cosDocument, page, output.clonedIds, contentIds);
    ASSERT_NE(resources, nullptr);
    // The missing Resources become a direct dictionary without keys, not a null pointer, so the
    // form can take it as it is.
    EXPECT_FALSE(resources->isIndirect());
    EXPECT_TRUE(resources->allKeys().empty());
    EXPECT_EQ(decodedStream(*contents), "0 0 9 9 re f");

    // The same source through the whole maker: the form itself has the empty Resources too.
    const auto form = output.formOf(source);
    EXPECT_TRUE(form->objectForKey<cos::dictionary>("Resources")->allKeys().empty());
}

TEST(XObjectFormMaker, APageWithoutContentsGivesAnEmptyFormOfItsMediaBox)
{
    Output output;
    const auto form = output.formOf(onePage("/MediaBox [100 200 400 500] /Resources << >>"));
    // The box is taken as it is and not moved to the origin, which would make it 0, 0, 300, 300.
    // The form's content can thus keep the page's coordinates.
    EXPECT_EQ(form->objectForKey<cos::rect>("BBox")->rectangle(), (pdf::RectTemplate<double>{100, 200, 400, 500}))
        << "the offset stays";
    EXPECT_EQ(form->objectForKey<cos::name>("Subtype")->str(), "Form");
}

TEST(XObjectFormMaker, ObjectsPagesShareAreCopiedOnce)
{
    Output output;
    auto objects =
        mupdf::test::pageTree({"/MediaBox [0 0 50 50] /Contents 5 0 R /Resources << /Font << /F1 6 0 R >> >>",
                               "/MediaBox [0 0 50 50] /Contents 5 0 R /Resources << /Font << /F1 6 0 R >> >>"});
    // The order matters: the pages refer to the content stream as object 5 and to the font as
    // object 6.
    objects.push_back(mupdf::test::streamObject("", "BT /F1 9 Tf (a) Tj ET"));
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    const QByteArray source = mupdf::test::buildPdf(objects);
    // Opened once for both pages, so that they refer to the very same source objects.
    const PDDoc document = acrohost::test::openPdf(source);
    const auto fontOf = [&](int index) {
        const std::uint32_t number = output.maker.makeXFormFromPage(pageOf(document, index), output.clonedIds);
        return cos::stream(output.cosDocument->objectById(number)->cosObject(), true)
            .dictionary()
            ->objectForKeyPath<cos::dictionary>({"Resources", "Font", "F1"});
    };
    const auto first = fontOf(0);
    const auto second = fontOf(1);
    ASSERT_TRUE(first && second);
    // Checked before the ids are compared, since only an indirect object has an id of its own.
    EXPECT_TRUE(first->isIndirect());
    EXPECT_EQ(first->cosId(), second->cosId());
}

// The copied content streams are only read, to write the form: none of them,
// nor what only they reach, stays in the output.
TEST(XObjectFormMaker, TheCopiedContentsDoNotStayInTheOutput)
{
    Output output;
    // Objects 4 and 5 are the content streams and 6 is the image, which the page's resources reach
    // as well, so its copy has to stay.
    const QByteArray source = onePage(
        "/MediaBox [0 0 50 50] /Contents [4 0 R 5 0 R] /Resources << /XObject << /Im1 6 0 R >> >>",
        {mupdf::test::streamObject("", "q 10 0 0 10 0 0 cm /Im1 Do Q"), mupdf::test::streamObject("", "0 0 9 9 re f"),
         mupdf::test::streamObject("/Type /XObject /Subtype /Image /Width 2 /Height 2 "
                                   "/ColorSpace /DeviceGray /BitsPerComponent 8",
                                   QByteArray(4, '\0'))});
    output.formOf(source);
    output.formOf(source);

    mupdf::Library library;
    const auto saved = std::dynamic_pointer_cast<mupdf::Document>(library.loadDocument(output.saved(), "forms.pdf"));
    std::vector<std::string> streams;
    mupdf::guarded([&](fz_context* ctx) {
        pdf_document* doc = saved->getDocument();
        // Object 0 heads the list of free objects and is never a real one; the xref length is one
        // more than the highest number.
        for (int number = 1; number < pdf_xref_len(ctx, doc); ++number) {
            pdf_obj* object = pdf_new_indirect(ctx, doc, number, 0);
            // A stream without a Subtype, such as a copied content stream, would add an empty name
            // and so fail the comparison below.
            if (pdf_is_stream(ctx, object))
                streams.push_back(pdf_to_name(ctx, pdf_dict_get(ctx, object, PDF_NAME(Subtype))));
            pdf_drop_obj(ctx, object);
        }
    });
    // The numbers the objects get are not part of the test, so the order is taken out.
    std::sort(streams.begin(), streams.end());
    // Two runs give two forms but a single image, which both share.
    EXPECT_EQ(streams, (std::vector<std::string>{"Form", "Form", "Image"}));
}

TEST(XObjectFormMaker, TheFormDrawsLikeTheSourcePage)
{
    Output output;
    const QByteArray source = acrohost::test::everyKindOfDrawing();
    const std::uint32_t form =
        output.maker.makeXFormFromPage(pageOf(acrohost::test::openPdf(source), 0), output.clonedIds);
    output.placeOnNewPage(form, {0, 0, 200, 200});

    mupdf::Library library;
    const QImage expected = render(library, source);
    // Without this, two blank pictures would pass as equal. Image rows count from the top, so row
    // 199 - 20 = 179 lies 20 above the bottom of the page.
    EXPECT_EQ(expected.pixelColor(20, 199 - 20), QColor(255, 0, 0)) << "the source draws";
    EXPECT_TRUE(render(library, output.saved()) == expected);
}

// A form that draws itself is weighed and turned into a form like any other.
TEST(XObjectFormMaker, AFormThatDrawsItself)
{
    Output output;
    const QByteArray source =
        onePage("/MediaBox [0 0 50 50] /Contents 4 0 R /Resources << /XObject << /Fm1 5 0 R >> >>",
                {mupdf::test::streamObject("", "/Fm1 Do"),
                 mupdf::test::streamObject("/Type /XObject /Subtype /Form /BBox [0 0 50 50] "
                                           "/Resources << /XObject << /Fm1 5 0 R /Im1 6 0 R >> >>",
                                           "q 10 0 0 10 0 0 cm /Im1 Do Q q 0.5 0 0 0.5 0 0 cm /Fm1 Do Q"),
                 mupdf::test::streamObject("/Type /XObject /Subtype /Image /Width 2 /Height 2 /ColorSpace /DeviceGray "
                                           "/BitsPerComponent 8",
                                           QByteArray(4, '\0'))});
    const AcrobatPagePtr page = pageOf(acrohost::test::openPdf(source), 0);
    // The image is drawn 10 by 10, which gives 100. The form's drawing of itself at half size
    // would add 5 by 5 = 25 if it were followed once, so it is not counted.
    EXPECT_EQ(page->getRastersWeight(), 100.0);
    const std::uint32_t form = output.maker.makeXFormFromPage(page, output.clonedIds);
    // The page's content is taken over unchanged: the inner form is still called by name and not
    // written out in place.
    EXPECT_EQ(decodedStream(*output.cosDocument->objectById(form)), "/Fm1 Do");
    output.placeOnNewPage(form, {0, 0, 50, 50});
    mupdf::Library library;
    EXPECT_TRUE(render(library, output.saved()) == render(library, source));
}

/*
 * Checks how pages of a source document are placed on pages of an output stream. A placed page
 * becomes a form XObject that the output page clips, positions and draws, and the objects it
 * reaches are copied along. Sharing is proved by comparing object numbers: equal numbers mean one
 * copy. Other tests cover clip shapes, links between source objects, rendering an in-memory
 * result, and a source file cut short after it was opened.
 */
#include "PDF/MuPDF/Document.h"
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFDrawingContext.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/IPDFPage.h"
#include "toolbox/error/exception.h"

#include "tests/PDF/MuPDF/OutputReading.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"

#include <mupdf/pdf.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace mupdf;

namespace {

// Two 200 x 100 pages drawing a red square with font object 7 (shared);
// page 1's content is an array of three streams, written after page 0's.
QByteArray sourceBytes()
{
    // The catalog, the page tree and the two pages take object numbers 1 to 4, so the first object
    // pushed below is 5. The references depend on this order: inserting an object shifts all the
    // later numbers.
    auto objects = test::pageTree({"/MediaBox [0 0 200 100] /Contents 5 0 R /Resources 6 0 R",
                                   "/MediaBox [0 0 200 100] /Contents [8 0 R 9 0 R 10 0 R] /Resources 11 0 R"});
    objects.push_back(test::flateStreamObject("", "1 0 0 rg 10 10 10 10 re f"));
    objects.push_back("<< /Font << /F1 7 0 R >> >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    // Objects 8 to 10 split one drawing between operands and operator: "10 10 10 10 re" and "f"
    // sit in separate streams, compressed and plain ones mixed. They make sense only when joined
    // with white space between them.
    objects.push_back(test::streamObject("", "0 0 1 rg"));
    objects.push_back(test::flateStreamObject("", "10 10 10 10 re"));
    objects.push_back(test::streamObject("", "f"));
    objects.push_back("<< /Font << /F2 7 0 R >> >>");
    return test::buildPdf(objects);
}

pdf::IPDFDocumentPtr sourceDocument(const Library& library)
{
    return library.loadDocument(sourceBytes(), "source.pdf");
}

pdf::OStreamPageParamsEx placement(const pdf::IPDFPagePtr& page, const pdf::Transform2D& matrix,
                                   const pdf::RectTemplate<double>& clip)
{
    // Corners in order around the rectangle, starting at (x0, y0). They are in the output page's
    // space, as the clip is applied before the placement matrix.
    return {page, matrix, {{clip.x0, clip.y0}, {clip.x0, clip.y1}, {clip.x1, clip.y1}, {clip.x1, clip.y0}}};
}

std::shared_ptr<Document> asMuPDF(const pdf::IPDFDocumentPtr& document)
{
    // Gives null if the document comes from another implementation.
    return std::dynamic_pointer_cast<Document>(document);
}

} // namespace

TEST(OStreamPlacement, PlacedPagesShareOneFormXObject)
{
    Library library;
    auto source = sourceDocument(library);
    const std::string path = QDir::temp().filePath("placed.pdf").toStdString();
    auto stream = library.createOStream(path);
    // The same source page is used three times over two output pages, with different matrices and
    // clips, which must not cause further copies.
    for (int i = 0; i < 2; ++i) {
        stream->beginPage({0, 0, 400, 400}, pdf::eRotation::Rotation0);
        stream->addPageFreeform(placement(source->getPage(0), {1, 0, 0, 1, 36, 36}, {36, 36, 300, 400}));
        if (i == 1)
            stream->addPageFreeform(placement(source->getPage(0), {}, {0, 0, 200, 100}));
        stream->endPage();
    }
    auto output = asMuPDF(stream->finalizeAndReturnDocument());
    ASSERT_TRUE(output);
    pdf_document* doc = output->getDocument();

    // The clip {36, 36, 300, 400} is written as origin and size, 300 - 36 = 264 by 400 - 36 = 364.
    // It stands before "cm", so the matrix does not move it.
    EXPECT_EQ(test::pageContent(doc, 0), "q\nq 36 36 264 364 re W* n 1 0 0 1 36 36 cm /FXX1 Do Q\nQ\n");
    // The second placement has the identity matrix and therefore no "cm". It gets its own name,
    // FXX2, although it draws the same form.
    EXPECT_EQ(test::pageContent(doc, 1),
              "q\nq 36 36 264 364 re W* n 1 0 0 1 36 36 cm /FXX1 Do Q\nq 0 0 200 100 re W* n /FXX2 Do Q\nQ\n");
    const int first = test::numberOf(test::pageEntry(doc, 0, "Resources/XObject/FXX1"));
    // Guards the comparisons below: entries that are not references could have equal numbers
    // without being shared.
    EXPECT_GT(first, 0);
    EXPECT_EQ(test::numberOf(test::pageEntry(doc, 1, "Resources/XObject/FXX1")), first);
    EXPECT_EQ(test::numberOf(test::pageEntry(doc, 1, "Resources/XObject/FXX2")), first);

    pdf_obj* form = test::pageEntry(doc, 0, "Resources/XObject/FXX1");
    EXPECT_EQ(test::streamData(form), "1 0 0 rg 10 10 10 10 re f");
    pdf_obj* bbox = guarded([&](fz_context* ctx) { return pdf_dict_get(ctx, form, PDF_NAME(BBox)); });
    EXPECT_EQ(test::objectText(bbox), "[0 0 200 100]");
    // A page without scaling of its own needs no Matrix in its form; the identity is the default.
    EXPECT_EQ(guarded([&](fz_context* ctx) { return pdf_dict_get(ctx, form, PDF_NAME(Matrix)); }), nullptr);

    // Both tools must be installed, as they read the written file independently of the code under
    // test. qpdf checks its structure, and mutool renders it, replacing %d with the page number.
    EXPECT_EQ(test::runTool("qpdf", {"--check", QString::fromStdString(path)}), 0);
    EXPECT_EQ(
        test::runTool("mutool", {"draw", "-o", QDir::temp().filePath("placed-%d.png"), QString::fromStdString(path)}),
        0);
}

TEST(OStreamPlacement, SharedObjectsAreCopiedOnceAndContentArraysJoined)
{
    Library library;
    auto source = sourceDocument(library);
    auto stream = library.createOStream("MEMORY");
    stream->beginPage({0, 0, 400, 400}, pdf::eRotation::Rotation0);
    stream->addPageFreeform(placement(source->getPage(0), {}, {0, 0, 200, 100}));
    // Moved up by 200 so that the two placements do not overlap; the clip is moved along with it.
    stream->addPageFreeform(placement(source->getPage(1), {1, 0, 0, 1, 0, 200}, {0, 200, 200, 300}));
    stream->endPage();
    auto output = asMuPDF(stream->finalizeAndReturnDocument());
    pdf_document* doc = output->getDocument();
    // The two source pages name font object 7 differently, F1 and F2, from separate resource
    // dictionaries. Equal numbers show that the copies made for one page are remembered for the
    // next.
    pdf_obj* first = test::pageEntry(doc, 0, "Resources/XObject/FXX1/Resources/Font/F1");
    pdf_obj* second = test::pageEntry(doc, 0, "Resources/XObject/FXX2/Resources/Font/F2");
    EXPECT_GT(test::numberOf(first), 0);
    EXPECT_EQ(test::numberOf(first), test::numberOf(second));
    // Each stream of the array is followed by a newline, which keeps "rg" from running into the
    // next stream's "10".
    EXPECT_EQ(test::streamData(test::pageEntry(doc, 0, "Resources/XObject/FXX2")), "0 0 1 rg\n10 10 10 10 re\nf\n");
}

TEST(OStreamPlacement, OnlyRectangularClipsAreWrittenAsRectangles)
{
    Library library;
    auto source = sourceDocument(library);
    // Four points, but the last three lie on the line y = 10, so the outline encloses a triangle.
    // Counting points would take it for a rectangle.
    const std::vector<pdf::PointTemplate<double>> staircase{{0, 0}, {0, 10}, {10, 10}, {20, 10}};
    // A true rectangle that starts at its lower right corner and runs to the left.
    const std::vector<pdf::PointTemplate<double>> rectangle{{10, 0}, {0, 0}, {0, 10}, {10, 10}};
    auto stream = library.createOStream("MEMORY");
    stream->beginPage({0, 0, 400, 400}, pdf::eRotation::Rotation0);
    stream->addPageFreeform({source->getPage(0), {}, staircase});
    stream->addPageFreeform({source->getPage(0), {}, rectangle});
    stream->endPage();
    auto output = asMuPDF(stream->finalizeAndReturnDocument());
    // The rectangle keeps its starting point: from (10, 0) to (0, 0) the width is -10, hence "10 0
    // -10 10 re". The other outline is written point by point and closed with "h".
    EXPECT_EQ(test::pageContent(output->getDocument(), 0),
              "q\nq 0 0 m 0 10 l 10 10 l 20 10 l h W* n /FXX1 Do Q\nq 10 0 -10 10 re W* n /FXX2 Do Q\nQ\n");
}

TEST(OStreamPlacement, PagesWrittenIntoThePageTreeKeepTheirOwnContent)
{
    // Two page dictionaries held directly in /Kids: neither has an object number.
    const std::vector<std::string> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Count 2 /Kids [<< /Type /Page /MediaBox [0 0 10 10] /Contents 3 0 R >> "
        "<< /Type /Page /MediaBox [0 0 10 10] /Contents 4 0 R >>] >>",
        test::streamObject("", "0 0 1 1 re f"), test::streamObject("", "0 0 2 2 re f")};
    Library library;
    auto source = library.loadDocument(test::buildPdf(objects), "direct-pages.pdf");
    auto stream = library.createOStream("MEMORY");
    stream->beginPage({0, 0, 20, 10}, pdf::eRotation::Rotation0);
    stream->addPageFreeform(placement(source->getPage(0), {}, {0, 0, 10, 10}));
    stream->addPageFreeform(placement(source->getPage(1), {1, 0, 0, 1, 10, 0}, {10, 0, 20, 10}));
    // The second page is placed again to show that a page without an object number is still
    // recognised when it returns.
    stream->addPageFreeform(placement(source->getPage(1), {1, 0, 0, 1, 10, 0}, {10, 0, 20, 10}));
    stream->endPage();
    auto output = asMuPDF(stream->finalizeAndReturnDocument());
    pdf_document* doc = output->getDocument();
    EXPECT_EQ(test::streamData(test::pageEntry(doc, 0, "Resources/XObject/FXX1")), "0 0 1 1 re f");
    // If placed pages were remembered by object number alone, both would count as the same page
    // and this form would hold the first one's content.
    EXPECT_EQ(test::streamData(test::pageEntry(doc, 0, "Resources/XObject/FXX2")), "0 0 2 2 re f");
    EXPECT_EQ(test::numberOf(test::pageEntry(doc, 0, "Resources/XObject/FXX3")),
              test::numberOf(test::pageEntry(doc, 0, "Resources/XObject/FXX2")));
}

TEST(OStreamPlacement, MemoryResultRendersWithoutAFile)
{
    Library library;
    auto source = sourceDocument(library);
    // Taken before the stream exists, so an unchanged count after finalizing shows that the result
    // was built without leaving a file behind.
    const int filesBefore = QDir::temp().entryList(QDir::Files).size();
    auto stream = library.createOStream("MEMORY");
    stream->beginPage({0, 0, 200, 100}, pdf::eRotation::Rotation0);
    // Shifts the page by 100, so the red square from x 10 to 20 appears from 110 to 120.
    stream->addPageFreeform(placement(source->getPage(0), {1, 0, 0, 1, 100, 0}, {100, 0, 200, 100}));
    stream->endPage();
    auto output = stream->finalizeAndReturnDocument();
    EXPECT_EQ(QDir::temp().entryList(QDir::Files).size(), filesBefore);
    ASSERT_EQ(output->getPageCount(), 1u);
    auto context = library.createDrawingContext({200, 100}, false);
    context->clear({255, 255, 255, 255});
    context->drawPage(output->getPage(0), {});
    const QImage image = context->getBitmap()->getImage();
    // Image rows run downwards while PDF's y axis runs upwards, so y = 15 is row 100 - 1 - 15 =
    // 84. Pixel (115, 84) is in the middle of the shifted square.
    EXPECT_EQ(image.pixelColor(115, 100 - 1 - 15), QColor(255, 0, 0));
    // Where the square would be without the shift; it has to stay white.
    EXPECT_EQ(image.pixelColor(15, 100 - 1 - 15), QColor(255, 255, 255));
}

TEST(OStreamPlacement, CloningFollowsTheRulesForStructureAndPageLinks)
{
    // Page 3's resources reach: a field (11) with /Parent 12 (copied through
    // /Fields) and /Prev 13 (never copied); a link back to the page itself;
    // an array holding a link to another page; a link to the page tree; and
    // a cycle 14 <-> 15.
    auto objects = test::pageTree({"/MediaBox [0 0 10 10] /Resources 5 0 R", "/MediaBox [0 0 10 10]"});
    objects.push_back("<< /Properties << /Field 6 0 R /Self 7 0 R /Pages 8 0 R /Loop 9 0 R >> "
                      "/Extra << /Others [4 0 R 1] /Kept [1 2] >> >>");         // 5
    // Object 6, the field. Its target 10 is also reached through /Up and the kid's /First, whereas
    // 11 is reached through /Prev alone.
    objects.push_back("<< /Parent 10 0 R /Prev 11 0 R /Kids [12 0 R] /V 1 >>"); // 6
    // Leads back to page object 3, the one that is being turned into a form.
    objects.push_back("<< /Back 3 0 R >>");                                     // 7
    objects.push_back("<< /Tree 2 0 R /Keep 1 >>");                             // 8
    objects.push_back("<< /Next 13 0 R >>");                                    // 9
    objects.push_back("<< /Name (parent) >>");                                  // 10
    objects.push_back("<< /Name (previous) >>");                                // 11
    // The kid refers to the field that holds it, so copying has to cope with a link to an object
    // whose own copy is still under way.
    objects.push_back("<< /Parent 6 0 R /First 10 0 R >>");                     // 12
    objects.push_back("<< /Next 9 0 R >>");                                     // 13
    // Index 4 is object 5, the page's resources. This replaces it with one that adds /Up, an
    // ordinary link to object 10.
    objects[4] = "<< /Properties << /Field 6 0 R /Self 7 0 R /Pages 8 0 R /Loop 9 0 R /Up 10 0 R >> "
                 "/Extra << /Others [4 0 R 1] /Kept [1 2] >> >>";
    Library library;
    auto source = library.loadDocument(test::buildPdf(objects), "links.pdf");
    auto stream = library.createOStream("MEMORY");
    stream->beginPage({0, 0, 10, 10}, pdf::eRotation::Rotation0);
    stream->addPageFreeform(placement(source->getPage(0), {}, {0, 0, 10, 10}));
    stream->endPage();
    auto output = asMuPDF(stream->finalizeAndReturnDocument());
    pdf_document* doc = output->getDocument();
    auto entry = [&](const char* path) { return test::pageEntry(doc, 0, path); };
    const int form = test::numberOf(entry("Resources/XObject/FXX1"));

    // In the output the page itself exists as its form, so a link to the page becomes a link to
    // the form.
    EXPECT_EQ(test::numberOf(entry("Resources/XObject/FXX1/Resources/Properties/Self/Back")), form);
    // An array holding a link to another page is dropped whole, even its plain number, while the
    // array of plain numbers beside it stays. Otherwise the other page would be pulled into the
    // output.
    EXPECT_EQ(entry("Resources/XObject/FXX1/Resources/Extra/Others"), nullptr);
    EXPECT_NE(entry("Resources/XObject/FXX1/Resources/Extra/Kept"), nullptr);
    // In a dictionary only the key that leads to the page tree goes; its neighbour /Keep survives.
    EXPECT_EQ(entry("Resources/XObject/FXX1/Resources/Properties/Pages/Tree"), nullptr);
    EXPECT_NE(entry("Resources/XObject/FXX1/Resources/Properties/Pages/Keep"), nullptr);
    // Parent pointed at the copy of its target; Prev's target was never copied.
    const int parent = test::numberOf(entry("Resources/XObject/FXX1/Resources/Properties/Field/Parent"));
    // Both links lead to one copy of object 10, so /Parent was not given a copy of its own.
    EXPECT_EQ(parent, test::numberOf(entry("Resources/XObject/FXX1/Resources/Properties/Up")));
    EXPECT_EQ(entry("Resources/XObject/FXX1/Resources/Properties/Field/Prev"), nullptr);
    const int field = test::numberOf(entry("Resources/XObject/FXX1/Resources/Properties/Field"));
    pdf_obj* kids = entry("Resources/XObject/FXX1/Resources/Properties/Field/Kids");
    pdf_obj* kid = guarded([&](fz_context* ctx) { return pdf_array_get(ctx, kids, 0); });
    // Looks up keys on the kid directly, because it was reached through an array element and not
    // through a path of names.
    auto kidEntry = [&](const char* key) {
        return guarded([&](fz_context* ctx) { return pdf_dict_gets(ctx, kid, key); });
    };
    // The kid's link must lead to the copied field, closing the circle inside the output.
    EXPECT_EQ(test::numberOf(kidEntry("Parent")), field);
    EXPECT_EQ(test::numberOf(kidEntry("First")), parent);
    const int loop = test::numberOf(entry("Resources/XObject/FXX1/Resources/Properties/Loop"));
    // Two steps along /Next return to the starting object: the cycle of 9 and 13 is kept as it is,
    // neither unrolled nor cut.
    EXPECT_EQ(test::numberOf(entry("Resources/XObject/FXX1/Resources/Properties/Loop/Next/Next")), loop);
}

// A page's form holds only what it needs; pages of the same content share one
// content stream, and resources that source pages share through a link stay shared.
TEST(OStreamPlacement, WrappersAreSmall)
{
    Library library;
    // With three pages the pushed objects start at 6, the content, followed by 7, the resources.
    // All three pages refer to both; the third differs in width and in its UserUnit of 2.
    auto objects = test::pageTree({"/MediaBox [0 0 200 100] /Contents 6 0 R /Resources 7 0 R",
                                   "/MediaBox [0 0 200 100] /Contents 6 0 R /Resources 7 0 R",
                                   "/MediaBox [0 0 300 100] /UserUnit 2 /Contents 6 0 R /Resources 7 0 R"});
    objects.push_back(test::flateStreamObject("", "BT /F1 9 Tf (x) Tj ET"));
    objects.push_back("<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >>");
    auto source = library.loadDocument(test::buildPdf(objects), "shared.pdf");
    auto stream = library.createOStream("MEMORY");
    for (std::uint64_t i = 0; i < 3; ++i) {
        const auto page = source->getPage(i);
        // The box is in points with UserUnit applied, so the third page gives 600 x 200 and not
        // 300 x 100.
        const auto media = page->getBox(pdf::ePageBoxType::MediaBox);
        stream->beginPage(media, pdf::eRotation::Rotation0);
        stream->addPage({page, media, media});
        stream->endPage();
    }
    auto output = asMuPDF(stream->finalizeAndReturnDocument());
    pdf_document* doc = output->getDocument();

    pdf_obj* form = test::pageEntry(doc, 0, "Resources/XObject/FXX1");
    std::vector<std::string> keys;
    for (int i = 0; i < guarded([&](fz_context* ctx) { return pdf_dict_len(ctx, form); }); ++i)
        keys.push_back(guarded([&](fz_context* ctx) { return pdf_to_name(ctx, pdf_dict_get_key(ctx, form, i)); }));
    // The full key list in its written order: a /Type, a /Matrix or page entries copied along
    // would fail here.
    EXPECT_EQ(keys, (std::vector<std::string>{"Subtype", "BBox", "Resources", "Filter", "Length"}));
    // The resources must be an object of their own; if they were written into each form, there
    // would be no number to compare.
    EXPECT_GT(test::numberOf(test::pageEntry(doc, 0, "Resources/XObject/FXX1/Resources")), 0);
    EXPECT_EQ(test::numberOf(test::pageEntry(doc, 1, "Resources/XObject/FXX1/Resources")),
              test::numberOf(test::pageEntry(doc, 0, "Resources/XObject/FXX1/Resources")));
    EXPECT_EQ(test::numberOf(test::pageEntry(doc, 1, "Contents")), test::numberOf(test::pageEntry(doc, 0, "Contents")));
    // The third page is clipped to 600 x 200 where the first two are clipped to 200 x 100, so its
    // content differs and cannot be shared.
    EXPECT_NE(test::numberOf(test::pageEntry(doc, 2, "Contents")), test::numberOf(test::pageEntry(doc, 0, "Contents")));

    // Placed at its size in points: its form scales its user space, its box stays in user space units.
    EXPECT_EQ(output->getPage(2)->getBox(pdf::ePageBoxType::MediaBox), (pdf::RectTemplate<double>{0, 0, 600, 200}));
    // UserUnit 2 ends up as a scale in the form: 300 x 100 user space units become 600 x 200
    // points, and the output page needs no "cm".
    EXPECT_EQ(test::objectText(test::pageEntry(doc, 2, "Resources/XObject/FXX1/Matrix")), "[2 0 0 2 0 0]");
    EXPECT_EQ(test::objectText(test::pageEntry(doc, 2, "Resources/XObject/FXX1/BBox")), "[0 0 300 100]");
    EXPECT_EQ(test::pageContent(doc, 2), "q\nq 0 0 600 200 re W* n /FXX1 Do Q\nQ\n");
}

// The engine reads a source's objects as it places its pages, long after it
// opened the file: what another program cut meanwhile cannot be read, and a
// file is not written without it. The preview draws what there is.
TEST(OStreamPlacement, AFileIsNotWrittenWithoutTheSourceObjectsThatCouldNotBeRead)
{
    Library library;
    // The page's content beyond what the engine read of the file when it opened it.
    auto objects = test::pageTree({"/MediaBox [0 0 200 100] /Contents 5 0 R"});
    // 40000 blanks as object 4 push the page's content, object 5, far behind the start of the
    // file.
    objects.push_back(test::streamObject("", QByteArray(40000, ' ')));
    objects.push_back(test::streamObject("", "1 0 0 rg 10 10 10 10 re f"));
    const QByteArray bytes = test::buildPdf(objects);
    // Loaded from a path and not from bytes, because reading on demand needs a real file that can
    // change underneath.
    const std::string sourcePath = test::writeTempFile("cut.pdf", bytes);
    const pdf::IPDFDocumentPtr source = library.loadDocument(sourcePath);
    // Cuts the file right where object 5 begins. The document is already open, so its page can
    // still be placed although its content is gone.
    ASSERT_TRUE(QFile::resize(QString::fromStdString(sourcePath), bytes.indexOf("5 0 obj")));
    // Something must already be at the target path, to show that a failed write does not destroy
    // it.
    const std::string path = test::writeTempFile("placed.pdf", "an earlier output");

    for (const std::string& target : {path, std::string("MEMORY")}) {
        auto stream = library.createOStream(target);
        stream->beginPage({0, 0, 400, 400}, pdf::eRotation::Rotation0);
        stream->addPageFreeform(placement(source->getPage(0), {}, {0, 0, 200, 100}));
        stream->endPage();
        // An in-memory result is the preview, which is allowed to lack what could not be read.
        if (target == "MEMORY") {
            EXPECT_NO_THROW(stream->finalizeAndReturnDocument());
            continue;
        }
        try {
            // The error is expected here; placing the page and closing it must still succeed,
            // since they run outside the try block.
            stream->finalizeAndReturnDocument();
            ADD_FAILURE() << "written without the cut objects";
        } catch (const toolbox::error::exception& e) {
            EXPECT_EQ(std::string(e.what()),
                      "The source file '" + sourcePath + "' changed on disk since it was opened; reopen it.");
        }
    }
    // The earlier output has to be intact, so the target may not be opened for writing before all
    // source objects have been read.
    QFile kept(QString::fromStdString(path));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "an earlier output");
}

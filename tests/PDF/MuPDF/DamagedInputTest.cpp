/*
 * Feeds damaged PDF data to the readers and to the engine's public interface to show that bad
 * input ends in an exception or a usable result, not in a crash. Intact fixtures are cut short,
 * altered at random or replaced by noise, and readEverything() runs each version through loading,
 * measuring, copying, rendering and placing. The random numbers have fixed seeds, so a failing
 * round can be repeated. The later tests check what a document reports about its repair and the
 * objects lost by it.
 */
#include "PDF/MuPDF/DocumentFile.h"
#include "PDF/MuPDF/DocumentMetadata.h"
#include "PDF/MuPDF/Library.h"
#include "PDF/MuPDF/PageAttributes.h"
#include "PDF/MuPDF/PageGeometry.h"
#include "PDF/MuPDF/PageTree.h"
#include "PDF/MuPDF/QtMemoryStream.h"
#include "PDF/MuPDF/RasterWeight.h"

#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFDocumentColorManager.h"
#include "PDF/Objects/IPDFDrawingContext.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/IPDFPage.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace mupdf;

namespace {

// The numbers follow the pushes: 3 and 4 are the pages, 5 their content, 6 the image, 7 the form,
// 8 the resources, 9 the information dictionary and 10 the metadata. The form uses resources that
// contain the form itself, but its content draws only the image.
QByteArray goodFixture()
{
    auto objects = test::pageTree({"/Contents 5 0 R /Resources 8 0 R /Annots [<< /Subtype /Text /Rect [0 0 9 9] >>]",
                                   "/Contents 5 0 R /Resources 8 0 R /Rotate 90 /CropBox [5 5 300 400]"},
                                  "/MediaBox [0 0 612 792]");
    objects.push_back(test::flateStreamObject("", "q 100 0 0 50 0 0 cm /Im1 Do Q /Fm1 Do BT /F1 9 Tf (x) Tj ET"));
    // 40 x 20 pixels with three bytes each make 2400 bytes, exactly what the dictionary promises.
    objects.push_back(test::flateStreamObject(
        "/Type /XObject /Subtype /Image /Width 40 /Height 20 /ColorSpace /DeviceRGB /BitsPerComponent 8",
        QByteArray(40 * 20 * 3, '\x40')));
    objects.push_back(test::streamObject("/Type /XObject /Subtype /Form /BBox [0 0 100 100] /Resources 8 0 R",
                                         "q 10 0 0 10 0 0 cm /Im1 Do Q"));
    objects.push_back("<< /XObject << /Im1 6 0 R /Fm1 7 0 R >> "
                      "/Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >>");
    // The title is UTF-16 with its byte order mark FEFF, followed by 0041, the letter A.
    objects.push_back("<< /Title <FEFF0041> >>");
    // Replaces object 1, because the catalog has to point at the metadata stream that is pushed
    // next as object 10.
    objects[0] = "<< /Type /Catalog /Pages 2 0 R /Metadata 10 0 R >>";
    objects.push_back(test::streamObject(
        "/Type /Metadata /Subtype /XML",
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
        "<rdf:Description xmlns:pdfxid=\"http://www.npes.org/pdfx/ns/id/\">"
        "<pdfxid:GTS_PDFXVersion>PDF/X-4</pdfxid:GTS_PDFXVersion></rdf:Description></rdf:RDF></x:xmpmeta>"));
    return test::buildPdf(objects, "/Info 9 0 R");
}

// Every reader a caller may use on a source; failures must be exceptions.
void readEverything(const QByteArray& bytes)
{
    // Results are dropped on purpose: a test fails here only through a crash or through something
    // thrown that is not a std::exception.
    try {
        DocumentHandle document = openDocument(std::make_unique<QtMemoryStream>(bytes), "damaged.pdf");
        infoValue(document.get(), "Title");
        QByteArray xmp;
        readXMPData(document.get(), xmp);
        const std::uint64_t count = countPages(document.get());
        for (std::uint64_t i = 0; i < count; ++i) {
            // Caught for each page, so that one broken page does not keep the readers from the
            // pages after it.
            try {
                pdf_obj* page = pageDictionary(document.get(), i);
                readPageGeometry(page, i);
                api::hasAnnotations(page);
                measureRastersWeight(document.get(), i);
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception&) {
    }
    // Through the engine contract: rendering and placing every page.
    try {
        // Runs even if the first part could not open the data, as the library has its own way of
        // loading it.
        mupdf::Library library;
        auto document = library.loadDocument(bytes, "damaged.pdf");
        document->getColorManager()->separationColors();
        document->pdfStandard();
        document->missingObjects();
        auto copy = library.createDocument();
        for (std::uint64_t i = 0; i < document->getPageCount(); ++i) {
            try {
                // Index 0 is valid however many earlier insertions failed. The pages end up in
                // reverse order, which does not matter here.
                copy->insertPageAtIndex(document->getPage(i), 0);
            } catch (const std::exception&) {
            }
        }
        auto stream = library.createOStream("MEMORY");
        // At a scale of 0.1 a page of 612 x 792 becomes about 61 x 79, which keeps the rendering
        // of hundreds of damaged files quick.
        auto context = library.createDrawingContext({20, 20}, true);
        for (std::uint64_t i = 0; i < document->getPageCount(); ++i) {
            // If placing throws, endPage() is skipped and the next beginPage() or the finalizing
            // call finds a page still begun. They have to cope with that as well.
            try {
                context->drawPage(document->getPage(i), {0.1, 0, 0, 0.1, 0, 0});
                stream->beginPage({0, 0, 100, 100}, pdf::eRotation::Rotation0);
                stream->addPageFreeform({document->getPage(i), {}, {{0, 0}, {0, 9}, {9, 9}, {9, 0}}});
                stream->endPage();
            } catch (const std::exception&) {
            }
        }
        stream->finalizeAndReturnDocument();
    } catch (const std::exception&) {
    }
}

// A 32-bit xorshift generator, which gives the same sequence on each platform. The state must not
// start at 0, since it would stay 0; a state of 1 gives 270369 next.
struct Random
{
    std::uint32_t state;
    std::uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

} // namespace

TEST(DamagedInput, TruncatedFilesFailOrLoad)
{
    const QByteArray good = goodFixture();
    // The undamaged file goes through every reader without failing.
    mupdf::Library library;
    auto document = library.loadDocument(good, "good.pdf");
    // An assertion that stops the test, because the lines below use page index 1.
    ASSERT_EQ(document->getPageCount(), 2u);
    EXPECT_EQ(document->pdfStandard(), "PDF/X-4");
    auto context = library.createDrawingContext({20, 20}, true);
    context->drawPage(document->getPage(1), {0.1, 0, 0, 0.1, 0, 0});
    EXPECT_GT(document->getPage(0)->getRastersWeight(), 0);
    // Starts with no bytes at all and grows in steps of 37, so the cuts fall at varying places
    // within objects.
    for (int length = 0; length < good.size(); length += 37)
        readEverything(good.left(length));
}

TEST(DamagedInput, FlippedBytesFailOrLoad)
{
    const QByteArray good = goodFixture();
    Random random{12345};
    for (int round = 0; round < 400; ++round) {
        QByteArray damaged = good;
        // One to eight bytes are changed. A byte may be hit twice or be given the value it already
        // had, so a round can do less damage than its count says.
        const int flips = 1 + int(random.next() % 8);
        // The right side of the assignment is evaluated first, so each pass draws the new value
        // and then its position. Swapping them would change the whole sequence for the seed.
        for (int i = 0; i < flips; ++i)
            damaged[int(random.next() % damaged.size())] = char(random.next());
        readEverything(damaged);
    }
}

TEST(DamagedInput, RandomBytesFail)
{
    Random random{987};
    for (int round = 0; round < 20; ++round) {
        // Up to 4095 bytes, and possibly none.
        QByteArray noise(int(random.next() % 4096), '\0');
        for (auto& byte : noise)
            byte = char(random.next());
        // Odd rounds get a PDF header, so that the noise behind it is parsed as a file that claims
        // to be a PDF.
        if (round % 2)
            noise.prepend("%PDF-1.4\n");
        readEverything(noise);
    }
}

// An unattended run must say that what it imposed was read from a repaired file.
TEST(DamagedInput, DocumentsTellWhetherTheyWereRepaired)
{
    const QByteArray good = goodFixture();
    mupdf::Library library;
    EXPECT_FALSE(library.loadDocument(good, "good.pdf")->wasRepaired());
    // The cross-reference data stands at the end of the file, so losing the last tenth forces the
    // engine to rebuild it.
    const QByteArray cut = good.left(good.size() * 9 / 10);
    EXPECT_TRUE(library.loadDocument(cut, "cut.pdf")->wasRepaired());
    EXPECT_FALSE(library.createDocument()->wasRepaired());
}

namespace {

// Two pages sharing their resources, whose fonts share a descriptor (10);
// the second page's content goes on in 13, the first's annotation is 12.
QByteArray sharedResourcesFixture()
{
    // The pages are 3 and 4, and the pushes continue at 5. The descriptor is number 10 so that a
    // cut before it also loses 11, the form's font, 12, the annotation, and 13, the second page's
    // further content.
    auto objects = test::pageTree(
        {"/Contents 5 0 R /Resources 6 0 R /Annots [12 0 R]", "/Contents [5 0 R 13 0 R] /Resources 6 0 R"},
        "/MediaBox [0 0 200 200]");
    objects.push_back(test::streamObject("", "BT /F1 9 Tf (a) Tj /F2 9 Tf (b) Tj ET /Fm1 Do"));
    objects.push_back("<< /Font << /F1 7 0 R /F2 8 0 R >> /XObject << /Fm1 9 0 R >> >>");
    objects.push_back("<< /Type /Font /Subtype /TrueType /BaseFont /Sans /FontDescriptor 10 0 R >>");
    objects.push_back("<< /Type /Font /Subtype /TrueType /BaseFont /Sans,Bold /FontDescriptor 10 0 R >>");
    objects.push_back(
        test::streamObject("/Type /XObject /Subtype /Form /BBox [0 0 10 10] /Resources << /Font << /F3 11 0 R >> >>",
                           "BT /F3 9 Tf (c) Tj ET"));
    objects.push_back("<< /Type /FontDescriptor /FontName /Sans /Flags 32 /FontBBox [0 0 1000 1000] /ItalicAngle 0 "
                      "/Ascent 900 /Descent -200 /CapHeight 700 /StemV 80 >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    objects.push_back("<< /Type /Annot /Subtype /Text /Rect [0 0 9 9] /P 3 0 R >>");
    objects.push_back(test::streamObject("", "0 0 m 9 9 l S"));
    return test::buildPdf(objects);
}

// Everything up to the cross-reference table: the engine finds the objects
// by repairing the file.
QByteArray withoutTable(const QByteArray& pdf)
{
    // The added 1 keeps the line break that ends the last object. Without a table the search gives
    // -1, and the result is empty.
    return pdf.left(pdf.lastIndexOf("\nxref\n") + 1);
}

} // namespace

// A repaired file can lack objects its pages use, and its sheets would lose
// them without a word; what the pages do not use, such as an annotation, is
// not counted, and an object linked twice counts once.
TEST(DamagedInput, DocumentsCountTheObjectsTheirPagesUseThatTheRepairDidNotFind)
{
    const QByteArray whole = sharedResourcesFixture();
    QByteArray unreadable = whole;
    // The line break in front makes sure that the number is exactly 10 and not the end of a longer
    // one. Only this copy changes; whole stays intact.
    unreadable.replace("\n10 0 obj\n", "\n10 0 xyz\n");
    // The cut loses objects 10 to 13. Both fonts use 10, which counts once, and 11 and 13 count as
    // well, but 12 is only an annotation, which gives 3. With object 10 alone unreadable the count
    // is 1.
    const struct
    {
        const char* what;
        QByteArray bytes;
        bool repaired;
        std::uint64_t missing;
    } cases[] = {
        {"whole", whole, false, 0},
        {"without its table", withoutTable(whole), true, 0},
        {"cut before object 10", whole.left(whole.indexOf("\n10 0 obj\n") + 1), true, 3},
        {"object 10 unreadable", withoutTable(unreadable), true, 1},
    };
    mupdf::Library library;
    for (const auto& c : cases) {
        // Names the case in each failure message, as all cases share the same checks.
        SCOPED_TRACE(c.what);
        const pdf::IPDFDocumentPtr document = library.loadDocument(c.bytes, "shared.pdf");
        EXPECT_EQ(document->getPageCount(), 2u);
        EXPECT_EQ(document->wasRepaired(), c.repaired);
        EXPECT_EQ(document->missingObjects(), c.missing);
    }
    // A new document has no pages that could refer to anything, so nothing can be missing.
    EXPECT_EQ(library.createDocument()->missingObjects(), 0u);
}

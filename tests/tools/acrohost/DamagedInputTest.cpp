/*
 * Feeds damaged PDF bytes to the host and passes as long as no crash or foreign exception ends a
 * round; what the readers return is not compared. A sound fixture is cut short or altered and
 * handed to readEverything, which opens it, copies and converts its pages into a fresh document,
 * walks its indirect objects and writes the fresh document out. The reading steps run inside
 * attempt, so a raise in one does not keep the later ones from running. A HostSession has to be
 * alive around all of it.
 */
#include "plugin/AcrobatAPI/CosDocument.h"
#include "plugin/AcrobatAPI/CosStream.h"
#include "plugin/AcrobatAPI/Enumeration.h"
#include "plugin/XObjectFormMaker/XObjectFormMaker.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/HostSession.h"
#include "tools/acrohost/document/DocumentWrite.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>

using acrohost::test::HostSession;

namespace {

// Object numbers follow from the order of the list: objects[0] is object 1, the two pages are 3
// and 4, and what is pushed next becomes 5 (contents), 6 (image), 7 (form), 8 (resources), 9
// (information) and 10 (metadata). A new object belongs at the end, or the references written in
// the strings point elsewhere.
QByteArray goodFixture()
{
    auto objects =
        mupdf::test::pageTree({"/Contents 5 0 R /Resources 8 0 R /Annots [<< /Subtype /Text /Rect [0 0 9 9] >>]",
                               "/Contents 5 0 R /Resources 8 0 R /Rotate 90 /CropBox [5 5 300 400]"},
                              "/MediaBox [0 0 612 792]");
    objects.push_back(mupdf::test::flateStreamObject("", "q 100 0 0 50 0 0 cm /Im1 Do Q /Fm1 Do"));
    objects.push_back(mupdf::test::flateStreamObject(
        "/Type /XObject /Subtype /Image /Width 4 /Height 2 /ColorSpace /DeviceRGB /BitsPerComponent 8",
        QByteArray(4 * 2 * 3, '\x40')));
    objects.push_back(mupdf::test::streamObject("/Type /XObject /Subtype /Form /BBox [0 0 100 100] /Resources 8 0 R",
                                                "q 10 0 0 10 0 0 cm /Im1 Do Q"));
    objects.push_back("<< /XObject << /Im1 6 0 R /Fm1 7 0 R >> "
                      "/Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >>");
    objects.push_back("<< /Title <FEFF0041> >>");
    objects[0] = "<< /Type /Catalog /Pages 2 0 R /Metadata 10 0 R >>";
    objects.push_back(mupdf::test::flateStreamObject("/Type /Metadata /Subtype /XML", "<x:xmpmeta/>"));
    return mupdf::test::buildPdf(objects, "/Info 9 0 R");
}

// Runs one reader; a host raise (or the clone's refusal of deep nesting) is
// an answer too, a crash is not.
void attempt(const std::function<void()>& reader)
{
    // An exception of another type is not caught here and fails the test.
    try {
        reader();
    } catch (const ASException&) {
    } catch (const std::runtime_error&) {
    }
}

void readPage(PDDoc document, PDPageNumber index, acrobat::cos::document& copy, acrobat::cos::document::CloneMap& map)
{
    // Not wrapped in attempt: a raise here leaves before there is a page to release, and the
    // caller's attempt goes on to the next page. Later raises are swallowed one by one, so the
    // release at the end is reached.
    const PDPage page = PDDocAcquirePage(document, index);
    for (const char* box : {"MediaBox", "CropBox", "BleedBox", "TrimBox", "ArtBox"}) {
        ASFixedRect rect;
        attempt([&] { PDPageGetBox(page, ASAtomFromString(box), &rect); });
    }
    attempt([&] { PDPageGetRotate(page); });
    using acrobat::cos::object;
    attempt([&] { copy.recursiveClone(std::make_shared<object>(PDPageGetCosResources(page), true), map); });
    attempt([&] { copy.recursiveClone(std::make_shared<object>(PDPageGetCosObj(page), true), map); });
    const auto weighed = std::make_shared<acrobat::AcrobatPage>(std::make_shared<acrobat::pd::page>(page, true));
    attempt([&] { weighed->getRastersWeight(); });
    attempt([&] { acrobat::XObjectFormMakerProduction(copy.cosDoc()).makeXFormFromPage(weighed, map); });
    PDPageRelease(page);
}

// Every reader the plug-in may use on a source.
void readEverything(const QByteArray& bytes)
{
    PDDoc document = nullptr;
    attempt([&] { document = acrohost::test::openPdf(bytes, "damaged.pdf"); });
    // A refused file leaves document null, and there is nothing to read or close.
    if (!document)
        return;
    attempt([&] { PDDocPermRequest(document, PDPermReqObjPage, PDPermReqOprCopy, nullptr); });
    attempt([&] { ASTextDestroy(PDDocGetXAPMetadata(document)); });
    const PDDoc target = PDDocCreate();
    acrobat::cos::document copy(PDDocGetCosDoc(target));
    acrobat::cos::document::CloneMap map;
    PDPageNumber pages = 0;
    attempt([&] { pages = PDDocGetNumPages(document); });
    for (PDPageNumber i = 0; i < pages; ++i)
        attempt([&] { readPage(document, i, copy, map); });
    // Each indirect object, with its direct contents and its stream data.
    std::function<void(CosObj)> read;
    std::function<void(CosObj, CosObj)> entry = [&](CosObj first, CosObj second) {
        for (const CosObj object : {first, second}) {
            // References are left out because the enumeration of indirect objects reaches their
            // targets itself. Following them could also recurse without end, as a page's /Parent
            // leads to a node whose /Kids lead back to the page.
            if (!CosObjIsIndirect(object))
                read(object);
        }
    };
    read = [&](CosObj object) {
        // Both steps share one attempt, so a stream whose data raises does not get its dictionary
        // walked.
        attempt([&] {
            if (CosObjGetType(object) == CosStream) {
                std::ostringstream data;
                acrobat::cos::stream(object, true).readRawBytes(data);
            }
            CosObjEnum(object, &acrobat::aux::enumerateCosObjWithStdFunction, &entry);
        });
    };
    std::function<void(CosObj, CosObj)> indirect = [&](CosObj object, CosObj) { read(object); };
    attempt([&] {
        CosDocEnumIndirect(PDDocGetCosDoc(document), &acrobat::aux::enumerateCosObjWithStdFunction, &indirect);
    });
    attempt([&] { acrohost::writeDocument(target, QDir::temp().filePath("copy.pdf").toStdString()); });
    PDDocClose(target);
    PDDocClose(document);
}

} // namespace

TEST(DamagedInput, TruncatedFilesRaiseOrLoad)
{
    HostSession session;
    const QByteArray good = goodFixture();
    const PDDoc document = acrohost::test::openPdf(good);
    ASSERT_EQ(PDDocGetNumPages(document), 2);
    PDDocClose(document);
    // Tries lengths 0, 37, 74 and so on, from the empty file up to a cut of at least one byte.
    for (int length = 0; length < good.size(); length += 37)
        readEverything(good.left(length));
}

TEST(DamagedInput, FlippedBytesRaiseOrLoad)
{
    HostSession session;
    const QByteArray good = goodFixture();
    // The C++ standard fixes this generator's sequence, so with a constant seed a failing round
    // comes back on the next run.
    std::minstd_rand random(4242);
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = good;
        // Between 1 and 8 bytes are written. Two may hit one position, or a byte may get the value
        // it had, so the damage can be smaller than the count.
        const int flips = 1 + int(random() % 8);
        for (int i = 0; i < flips; ++i)
            damaged[int(random() % damaged.size())] = char(random());
        readEverything(damaged);
    }
}

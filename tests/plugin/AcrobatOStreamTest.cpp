/*
 * Tests the life of an output stream: beginning pages, placing source pages on them, finalizing,
 * and giving up an unfinished output. A stream registers its own output document when created,
 * which uses up a document number, and finds its sources by handle through the factory. Placed
 * pages become forms that are reused for the same source handle, which the tests verify by saving
 * the output and reading it back. Requests out of turn throw, while a host failure during
 * placement is reported as an event and leaves the stream usable.
 */
#include "plugin/VozaruzArorary/AcrobatOStream.h"
#include "PDF/MuPDF/Document.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatDrawingContext.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/OutputReading.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/ContentFixtures.h"
#include "tests/plugin/HostSession.h"
#include "tests/plugin/OutputFixtures.h"
#include "tests/plugin/WireValues.h"
#include "toolbox/error/event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace acrobat;
using acrohost::test::failureText;
using acrohost::test::HostSession;
using acrohost::test::placement;
using acrohost::test::rect;
using mupdf::test::objectText;
using mupdf::test::pageEntry;
using Polygon = std::vector<pdf::PointTemplate<double>>;

namespace {

AcrobatFactory& factory()
{
    return AcrobatFactory::instance();
}

// Tests may ignore the returned pointer: the registry keeps the document, and the requests refer
// to it by handle. The failure text is dropped.
AcrobatDocumentPtr load(const char* name, const QByteArray& pdf)
{
    return std::get<0>(factory().loadDocument(mupdf::test::writeTempFile(name, pdf)));
}

const pdf::Transform2D kIdentity;
// A clip outline of 200 by 300 with its corner at the origin; used with the identity matrix, it
// needs no shift.
const Polygon kSourcePage{{0, 0}, {200, 0}, {200, 300}, {0, 300}};

// Follows a path of keys separated by slashes from the page's dictionary. A missing entry becomes
// a word, so a comparison fails with readable text and no null is passed on.
std::string entryText(pdf_document* document, int page, const char* path)
{
    pdf_obj* value = pageEntry(document, page, path);
    return value ? objectText(value) : "absent";
}

// How many elements the document's page holds.
ASInt32 elementCount(AcrobatDocument& document, std::size_t index)
{
    // Counts page elements through the host, so a test can tell that nothing was added without
    // comparing operators.
    const AcrobatPagePtr page = document.getPageAtIndex(index);
    const pd::pageContent content(page->pageObject()->pdPage(), gExtensionID);
    return PDEContentGetNumElems(content.content());
}

} // namespace

TEST(AcrobatOStream, HandlesOfAFreshProcess)
{
    HostSession session;
    EXPECT_EQ(factory().newDocument("a")->handle(), "document_0");
    const auto stream = factory().createOStream("b");
    EXPECT_EQ(stream->handle(), "ostream_0");
    EXPECT_EQ(factory().getManageable<AcrobatOStream>("ostream_0"), stream);
    // Creating the stream took document_1 for its output; finalizing returns that document and
    // draws no new number, so the next one is document_2.
    EXPECT_EQ(stream->finalize()->handle(), "document_1") << "the stream's own output";
    EXPECT_EQ(factory().newDocument("c")->handle(), "document_2");
    EXPECT_EQ(factory().createDrawingContext(1, 1)->handle(), "drawingcontext_0");
}

// One source file under two handles (document_0 and document_1) placed on two
// sheets, the second begun before the first was ended.
TEST(AcrobatOStream, TwoSheetsSavedByTheHost)
{
    HostSession session;
    const std::string source = mupdf::test::writeTempFile("sheets-source.pdf", acrohost::test::twoPageSource());
    ASSERT_TRUE(std::get<0>(factory().loadDocument(source)));
    // Loading the same file again makes a second source, document_1. The stream treats it as
    // unrelated to document_0, as the checks at the end show.
    ASSERT_TRUE(std::get<0>(factory().loadDocument(source)));
    const auto stream = factory().createOStream("Sheets");

    stream->beginPage(rect(0, 0, 420, 320), fvpipe::Rotation90);
    stream->setBox(fvpipe::TrimBox, rect(10, 10, 400, 300));
    // The clip is given in sheet coordinates, after the shift: a page 200 by 300 moved by 10, 10
    // reaches from 10, 10 to 210, 310. It is therefore written before the matrix.
    stream->addPage(
        placement("document_0", 0, pdf::Transform2D(1, 0, 0, 1, 10, 10), {{10, 10}, {210, 10}, {210, 310}, {10, 310}}));
    stream->addPage(
        placement("document_0", 0, pdf::Transform2D(1, 0, 0, 1, 210, 10), {{210, 10}, {410, 10}, {410, 310}}));
    // No clip points at all: the request is still accepted and the page placed.
    stream->addPage(placement("document_0", 1, kIdentity, {}));
    // Beginning a page while another is open must finish the earlier one, so the first sheet needs
    // no endPage.
    stream->beginPage(rect(0, 0, 200, 300), fvpipe::Rotation0);
    stream->addPage(placement("document_0", 0, kIdentity, kSourcePage));
    stream->addPage(placement("document_1", 0, kIdentity, kSourcePage));
    stream->endPage();
    const std::string path = acrohost::test::savedCopy(stream->finalize()->getPDDoc(), "two-sheets.pdf");
    ASSERT_EQ(mupdf::test::runTool("qpdf", {"--check", QString::fromStdString(path)}), 0);

    const auto written = acrohost::test::readBack(path);
    pdf_document* pdf = written->getDocument();
    ASSERT_EQ(written->getPageCount(), 2u);
    EXPECT_EQ(entryText(pdf, 0, "Rotate"), "90");
    EXPECT_EQ(entryText(pdf, 0, "MediaBox"), "[0 0 420 320]");
    // Boxes are sent as origin and size but stored as corners: 10 + 400 = 410 and 10 + 300 = 310.
    EXPECT_EQ(entryText(pdf, 0, "TrimBox"), "[10 10 410 310]");
    EXPECT_EQ(entryText(pdf, 1, "Rotate"), "0");
    EXPECT_EQ(entryText(pdf, 1, "MediaBox"), "[0 0 200 300]");
    // The first two placements show the same source page and share Fm0; the other source page gets
    // Fm1. The last one has the identity matrix, so no cm is written.
    EXPECT_EQ(mupdf::test::pageContent(pdf, 0).toStdString(),
              "q\n10 10 m\n210 10 l\n210 310 l\n10 310 l\nh\nW* n\n1 0 0 1 10 10 cm\n/Fm0 Do\nQ\n"
              "q\n210 10 m\n410 10 l\n410 310 l\nh\nW* n\n1 0 0 1 210 10 cm\n/Fm0 Do\nQ\n"
              "q\nh\nW* n\n/Fm1 Do\nQ\n")
        << "a clip of no points is only the close";
    // Form names belong to one sheet: Fm1 here is the page of document_1, not the second source
    // page as on the first sheet.
    EXPECT_EQ(mupdf::test::pageContent(pdf, 1).toStdString(),
              "q\n0 0 m\n200 0 l\n200 300 l\n0 300 l\nh\nW* n\n/Fm0 Do\nQ\n"
              "q\n0 0 m\n200 0 l\n200 300 l\n0 300 l\nh\nW* n\n/Fm1 Do\nQ\n");

    // Names can repeat between sheets, so object numbers are compared to tell whether two entries
    // are the same form.
    const int formOfFirstPage = mupdf::test::numberOf(pageEntry(pdf, 0, "Resources/XObject/Fm0"));
    EXPECT_EQ(mupdf::test::numberOf(pageEntry(pdf, 1, "Resources/XObject/Fm0")), formOfFirstPage)
        << "one form for the page on both sheets";
    const int formOfSecondHandle = mupdf::test::numberOf(pageEntry(pdf, 1, "Resources/XObject/Fm1"));
    EXPECT_NE(formOfSecondHandle, formOfFirstPage) << "another handle, another source";
    const int font = mupdf::test::numberOf(pageEntry(pdf, 0, "Resources/XObject/Fm0/Resources/Font/F1"));
    // Object number 0 never names a usable object, so without this check two entries lacking a
    // number could pass as a shared font.
    EXPECT_NE(font, 0);
    EXPECT_EQ(mupdf::test::numberOf(pageEntry(pdf, 0, "Resources/XObject/Fm1/Resources/Font/F1")), font)
        << "shared within one source";
    EXPECT_NE(mupdf::test::numberOf(pageEntry(pdf, 1, "Resources/XObject/Fm1/Resources/Font/F1")), font)
        << "copied again for the second handle";
}

TEST(AcrobatOStream, RequestsOutOfTurnFail)
{
    HostSession session;
    load("turns-source.pdf", acrohost::test::twoPageSource());
    const auto stream = factory().createOStream("Turns");
    // The source took document_0, so the stream's output is document_1. It is held here so that it
    // can be inspected between requests and after finalizing.
    const AcrobatDocumentPtr output = factory().getManageable<AcrobatDocument>("document_1");
    const auto noPage = [](const char* operation) {
        return std::string("AcrobatOStream: ") + operation + " called without prior beginPage call";
    };
    fvpipe::LineParams line;
    line.mutable_color()->mutable_space()->set_type(fvpipe::Variant::PdfName);
    line.mutable_color()->mutable_space()->set_string("DeviceGray");
    fvpipe::PathParams path;
    *path.mutable_color() = line.color();
    fvpipe::BitmapParams bitmap;
    bitmap.mutable_bitmap()->set_width(1);
    bitmap.mutable_bitmap()->set_height(1);
    // Three bytes fit a bitmap of one pixel, so the size check cannot be what refuses this
    // request.
    bitmap.mutable_bitmap()->set_data("abc");
    const auto place = [&](const char* document, std::uint32_t index) {
        // The request is wrapped for a later call. The handle and index are captured by value,
        // since the parameters are gone by then, and the stream by reference.
        return [&stream, document, index] { stream->addPage(placement(document, index, kIdentity, {})); };
    };

    EXPECT_EQ(failureText([&] { stream->setBox(fvpipe::CropBox, rect(0, 0, 1, 1)); }), noPage("setBox"));
    EXPECT_EQ(failureText(place("document_0", 0)), noPage("addPage"));
    // The text carries the name addAcrobatPath, not addLine, so a caller who reads the message
    // will not find the request under its own name.
    EXPECT_EQ(failureText([&] { stream->addLine(line); }), noPage("addAcrobatPath"));
    EXPECT_EQ(failureText([&] { stream->addBitmap(bitmap); }), noPage("addBitmap"));

    // The page is made before the rotation is examined, so this failure leaves an unrotated page
    // that later requests work on.
    EXPECT_EQ(failureText([&] { stream->beginPage(rect(0, 0, 100, 50), static_cast<fvpipe::eRotation>(4)); }),
              "Provided fvpipe::eRotation value is unsupported by VozaruzArorary.");
    ASSERT_EQ(output->getPagesCount(), 1u) << "the page stays";
    EXPECT_EQ(output->getPageAtIndex(0)->getRotation(), fvpipe::Rotation0);
    stream->setBox(fvpipe::CropBox, rect(1, 1, 98, 48));
    EXPECT_EQ(output->getPageAtIndex(0)->getBox(fvpipe::CropBox).size().width(), 98) << "and is current";
    EXPECT_EQ(failureText(place("document_9", 0)),
              "AcrobatFactory: passed handle does not belong to known object: document_9");
    EXPECT_EQ(failureText(place("ostream_0", 0)), "AcrobatFactory: found object has wrong type: ostream_0");
    // The source has pages 0 and 1, so 2 is the first index past its end.
    EXPECT_EQ(failureText(place("document_0", 2)), "Requested page index is out of bounds.");
    stream->endPage();
    EXPECT_EQ(failureText([&] { stream->setBox(fvpipe::CropBox, rect(0, 0, 1, 1)); }), noPage("setBox"));
    EXPECT_EQ(elementCount(*output, 0), 0) << "no failed request added anything";

    stream->finalize();
    // No page is open at this point either, yet the text speaks of the finalized stream: that
    // check comes ahead of the one for a page. A second finalize is refused as well.
    const std::function<void()> refused[] = {
        [&] { stream->beginPage(rect(0, 0, 1, 1), fvpipe::Rotation0); },
        [&] { stream->setBox(fvpipe::CropBox, rect(0, 0, 1, 1)); },
        place("document_0", 0),
        [&] { stream->addLine(line); },
        [&] { stream->addRectangle(fvpipe::RectangleParams()); },
        [&] { stream->addPath(path); },
        [&] { stream->addBitmap(bitmap); },
        [&] { stream->finalize(); },
    };
    for (const auto& request : refused)
        EXPECT_EQ(failureText(request), "AcrobatOStream: trying to access finalized stream.");
    // Unlike the requests above, endPage is accepted after finalizing and changes nothing.
    stream->endPage();
    EXPECT_EQ(output->getPagesCount(), 1u);
}

// The registry frees the output of an unfinished stream; the application may
// have freed it already, and the stream must not throw for that.
TEST(AcrobatOStream, AnUnfinishedOutputGoesWithItsStream)
{
    HostSession session;
    factory().createOStream("unfinished");
    // The stream was not finalized, so destroying it also takes its output, document_0, out of the
    // registry.
    factory().freeManageable<AcrobatOStream>("ostream_0");
    EXPECT_FALSE(factory().isRegistered("document_0"));

    factory().createOStream("finished")->finalize();
    factory().freeManageable<AcrobatOStream>("ostream_1");
    // Finalizing hands the output over: it stays registered when the stream goes, and the
    // application has to free it.
    EXPECT_TRUE(factory().isRegistered("document_1"));

    factory().createOStream("freed first");
    factory().freeManageable<AcrobatDocument>("document_2");
    EXPECT_NO_THROW(factory().freeManageable<AcrobatOStream>("ostream_2"));
    // The missing output must not stop the removal of the stream itself.
    EXPECT_FALSE(factory().isRegistered("ostream_2"));
}

// A source whose contents are a number cannot be made a form: the failure is
// shown, the request succeeds, and the sheet keeps what it had.
TEST(AcrobatOStream, AHostFailureWhilePlacingIsReported)
{
    HostSession session;
    load("good-source.pdf", acrohost::test::twoPageSource());
    // Object 4 is the number 42 where a content stream belongs. The document still loads, so the
    // failure first appears when its page is placed.
    load("bad-source.pdf", acrohost::test::onePage("/MediaBox [0 0 50 50] /Contents 4 0 R", {"42"}));
    const auto stream = factory().createOStream("Failing");
    stream->beginPage(rect(0, 0, 200, 300), fvpipe::Rotation0);
    stream->addPage(placement("document_0", 0, kIdentity, {}));
    // Begins after the good placement, so the single event expected below belongs to the bad one.
    toolbox::error::event_context events;
    EXPECT_NO_THROW(stream->addPage(placement("document_1", 0, kIdentity, {})));
    ASSERT_EQ(events.events().size(), 1u);
    const toolbox::error::event& reported = events.events().front();
    EXPECT_EQ(reported.message(), "Failed to add page");
    EXPECT_EQ(reported.eventType(), toolbox::error::event::show);
    EXPECT_THAT(reported.description(), testing::StartsWith("Error occurred, system = "));
    EXPECT_EQ(reported.where().function, "void acrobat::AcrobatOStream::addPage(const fvpipe::PageParams &)");
    // The stream goes on after the failure: the page can be ended and the output finalized and
    // saved.
    stream->endPage();
    const auto written =
        acrohost::test::readBack(acrohost::test::savedCopy(stream->finalize()->getPDDoc(), "failed-placement.pdf"));
    // One placement is left, the good one from before the failure, with no empty q and Q pair or
    // second form name from the bad one.
    EXPECT_EQ(mupdf::test::pageContent(written->getDocument(), 0).toStdString(), "q\nh\nW* n\n/Fm0 Do\nQ\n");
}

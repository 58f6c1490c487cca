/*
 * Checks AcrobatPage against small PDFs built in memory: its boxes, its rotation, whether it has
 * annotations, and the weight getRastersWeight gives to the images drawn. The helpers assemble
 * content, images and forms as PDF text, and firstPage opens the result and wraps its first page.
 * Each test creates its HostSession first, because opening a PDF goes through host calls. Failures
 * are compared as text through failureText, or as events gathered in an event_context.
 */
#include "plugin/VozaruzArorary/AcrobatPage.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/ContentFixtures.h"
#include "tests/plugin/HostSession.h"
#include "tests/plugin/WireValues.h"
#include "toolbox/error/event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace acrobat;
using acrohost::test::failureText;
using acrohost::test::HostSession;
using acrohost::test::onePage;
using acrohost::test::rect;
using testing::StartsWith;

namespace {

AcrobatPagePtr firstPage(const QByteArray& pdf)
{
    const PDPage page = PDDocAcquirePage(acrohost::test::openPdf(pdf), 0);
    return std::make_shared<AcrobatPage>(std::make_shared<pd::page>(page, false));
}

std::string text(const fvpipe::Rect& r)
{
    // std::to_string writes six decimals, so two boxes compare equal when they agree to that
    // precision, and a mismatch prints as readable numbers.
    return std::to_string(r.point().x()) + " " + std::to_string(r.point().y()) + " " +
           std::to_string(r.size().width()) + " " + std::to_string(r.size().height());
}

std::string grayImage(int width, int height)
{
    // Gray at 8 bits takes one byte per pixel, so the data is width * height bytes long: 1000 x
    // 500 gives 500000. A change of colour space or depth has to change this length too.
    return mupdf::test::flateStreamObject("/Type /XObject /Subtype /Image /Width " + std::to_string(width) +
                                              " /Height " + std::to_string(height) +
                                              " /ColorSpace /DeviceGray /BitsPerComponent 8",
                                          QByteArray(width * height, '\x80'));
}

std::string form(const std::string& resources, const std::string& operators)
{
    return mupdf::test::streamObject("/Type /XObject /Subtype /Form /BBox [0 0 100 100] /Resources " + resources,
                                     QByteArray::fromStdString(operators));
}

// A page drawing operators with the image Im1 (object 5) and the form Fm1 (6).
QByteArray imagePage(const std::string& operators, const std::string& image, const std::string& fm1 = form("<< >>", ""))
{
    // The object numbers in this string depend on the order of the list after it. The empty
    // default form keeps the Fm1 entry pointing at a real object in cases that don't need one.
    return onePage("/MediaBox [0 0 1000 1000] /Contents 4 0 R /Resources << /XObject << /Im1 5 0 R /Fm1 6 0 R >> >>",
                   {mupdf::test::streamObject("", QByteArray::fromStdString(operators)), image, fm1});
}

} // namespace

TEST(AcrobatPage, BoxesAndRotation)
{
    HostSession session;
    const AcrobatPagePtr page = firstPage(onePage("/MediaBox [0 0 700 900] /CropBox [0 0 612 792] /Rotate 270"));
    EXPECT_EQ(text(page->getBox(fvpipe::CropBox)), text(rect(0, 0, 612, 792)));
    EXPECT_EQ(page->getRotation(), fvpipe::Rotation270);
    EXPECT_EQ(failureText([&] { page->getBox(static_cast<fvpipe::eBoxType>(5)); }), "Unknown pdf box specified.");

    page->setBox(fvpipe::TrimBox, rect(10, 20.5, 300, 400));
    EXPECT_EQ(text(page->getBox(fvpipe::TrimBox)), text(rect(10, 20.5, 300, 400)));
    page->setRotation(fvpipe::Rotation90);
    EXPECT_EQ(page->getRotation(), fvpipe::Rotation90);

    // Opening this page has to succeed, so firstPage stands outside failureText. The failure comes
    // only when the rotation is read, as 45 is not a quarter turn.
    const AcrobatPagePtr tilted = firstPage(onePage("/MediaBox [0 0 10 10] /Rotate 45"));
    EXPECT_EQ(failureText([&] { tilted->getRotation(); }), "Provided PDRotate value is unsupported by VozaruzArorary.");
}

TEST(AcrobatPage, AnnotationsCountWhenAnnotsHasAnElement)
{
    HostSession session;
    const std::string link = "<< /Type /Annot /Subtype /Link /Rect [0 0 5 5] >>";
    // Object 4 exists in all four cases, so the result turns on the Annots entry alone. A
    // reference straight to the annotation, with no array around it, counts as none.
    const struct
    {
        std::string entries;
        bool expected;
    } cases[] = {
        {"/Annots [4 0 R]", true},
        {"/Annots []", false},
        {"", false},
        {"/Annots 4 0 R", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstPage(onePage("/MediaBox [0 0 10 10] " + c.entries, {link}))->hasAnnotations(), c.expected)
            << c.entries;
}

TEST(AcrobatPage, RastersWeightCountsEveryImageDrawn)
{
    HostSession session;
    const std::string tenByTen = grayImage(10, 10);
    const std::string imageInForm = form("<< /XObject << /Im1 5 0 R >> >>", "q 10 0 0 10 0 0 cm /Im1 Do Q");
    // In these cases an image weighs the larger of its pixel count and its drawn area: 1000 x 500
    // pixels drawn at 100 x 50 give 500000, and 10 x 10 pixels drawn at 600 x 800 give 480000. The
    // matrix in force around a form is not applied, so Fm1 drawn once plain and once doubled gives
    // 100 + 100, not 100 + 400. A form that draws itself adds its image once and does not loop.
    const struct
    {
        QByteArray pdf;
        double weight;
    } cases[] = {
        {imagePage("0 0 10 10 re f BT ET", tenByTen), 0.0},
        {onePage("/MediaBox [0 0 10 10]"), 0.0},
        {imagePage("q 100 0 0 50 0 0 cm /Im1 Do Q", grayImage(1000, 500)), 500000.0},
        {imagePage("q 600 0 0 800 0 0 cm /Im1 Do Q", tenByTen), 480000.0},
        {imagePage("q /Fm1 Do Q", tenByTen, imageInForm), 100.0},
        {imagePage("/Fm1 Do q 2 0 0 2 0 0 cm /Fm1 Do Q", tenByTen, imageInForm), 200.0},
        {imagePage("/Fm1 Do", tenByTen,
                   form("<< /XObject << /Im1 5 0 R /Fm1 6 0 R >> >>", "q 10 0 0 10 0 0 cm /Im1 Do Q /Fm1 Do")),
         100.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstPage(c.pdf)->getRastersWeight(), c.weight);
    // The page's image gives 200, the same image in the nested form 900 despite the outer scale of
    // 0.5, and the inline image 800: 1900 in all.
    EXPECT_EQ(firstPage(acrohost::test::everyKindOfDrawing())->getRastersWeight(), 20 * 10 + 30 * 30 + 40 * 20);
}

// The forms nest too deeply from Fm1 on: the image before them counts, the
// one after them is never reached.
TEST(AcrobatPage, AHostErrorWhileWeighingIsAWarningAndKeepsThePartialSum)
{
    HostSession session;
    std::vector<std::string> chain;
    // chain[i] becomes object 6 + i and draws object 7 + i, so the numbering relies on exactly two
    // objects, content and image, coming before the chain.
    for (int i = 0; i < 600; ++i)
        chain.push_back(form("<< /XObject << /Fm1 " + std::to_string(7 + i) + " 0 R >> >>", "/Fm1 Do"));
    QByteArray pdf = [&] {
        std::vector<std::string> objects{mupdf::test::streamObject("", "q 10 0 0 10 0 0 cm /Im1 Do Q /Fm1 Do /Im1 Do"),
                                         grayImage(10, 10)};
        objects.insert(objects.end(), chain.begin(), chain.end());
        return onePage("/MediaBox [0 0 10 10] /Contents 4 0 R /Resources << /XObject << /Im1 5 0 R /Fm1 6 0 R >> >>",
                       objects);
    }();

    toolbox::error::event_context events;
    EXPECT_EQ(firstPage(pdf)->getRastersWeight(), 100.0);
    ASSERT_EQ(events.events().size(), 1u);
    const toolbox::error::event& warning = events.events().front();
    EXPECT_EQ(warning.eventType(), toolbox::error::event::warning);
    EXPECT_THAT(warning.message(), StartsWith("Error occurred, system = ErrSysPDFEdit, severity = ErrAlways, code = "));
    EXPECT_THAT(warning.message(), testing::EndsWith(", error text = The forms nest too deeply."));
    EXPECT_EQ(warning.description(), warning.message());
    EXPECT_EQ(warning.where().function, "double acrobat::AcrobatPage::getRastersWeight() const");
}

/*
 * Checks how the colour manager of a document finds its Separation colours and how colours are
 * converted between the neutral classes and MuPDF. The listing tests build small PDFs as text,
 * load them and compare colorant and alternate space of what was found. The conversion tests start
 * from an empty document and send colours there and back. Colours made straight from a MuPDF
 * colour space are covered last, as they have values but no PDF object.
 */
#include "PDF/MuPDF/Document.h"
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/MuPDFDocumentColorManager.h"
#include "PDF/Objects/ColorUtility.h"
#include "PDF/Objects/Name.h"
#include "PDF/Objects/Reference.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"

#include <mupdf/pdf.h>

#include <gtest/gtest.h>

namespace {

// An exponential function with N 1 is linear between C0 and C1: tint 1 gives CMYK 0 1 0 0, tint
// 0.5 gives 0 0.5 0 0.
const std::string tint = "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 1 0 0] /N 1 >>";

// The array has the order the PDF format prescribes: family, colorant, alternate space, tint
// function. The colorant is inserted as it is, so it must be a valid PDF name without its slash.
std::string separation(const std::string& colorant, const std::string& alternate = "/DeviceCMYK")
{
    return "[/Separation /" + colorant + " " + alternate + " " + tint + "]";
}

// Colorant and alternate family of every Separation space the document uses.
std::vector<std::string> separationsOf(const std::vector<std::string>& objects)
{
    auto document = std::make_shared<mupdf::Document>(mupdf::test::buildPdf(objects), "spots.pdf");
    std::vector<std::string> found;
    // Index 1 is the colorant and index 2 the alternate space. value() gives an invalid variant
    // for an index outside the list, so a short array would not crash the test.
    for (const auto& space : document->getColorManager()->separationColors()) {
        const QVariantList list = space->data().toList();
        found.push_back(pdf::Name::stdString(list.value(1)) + " " + pdf::Name::stdString(list.value(2)));
    }
    return found;
}

std::string page(const std::string& resources)
{
    return "/MediaBox [0 0 10 10] /Resources << " + resources + " >>";
}

} // namespace

TEST(ColorLayer, SeparationsAreListedByColorant)
{
    // Zeta comes first in the resources and Alpha first in the result, so the list is ordered by
    // colorant and not by discovery.
    EXPECT_EQ(separationsOf(mupdf::test::pageTree(
                  {page("/ColorSpace << /CS0 " + separation("Zeta") + " /CS1 " + separation("Alpha") + " >>")})),
              (std::vector<std::string>{"Alpha DeviceCMYK", "Zeta DeviceCMYK"}));
}

TEST(ColorLayer, SeparationsWithoutAColorantNameAreLeftOut)
{
    // A text or a missing colorant names no spot colour; the good one is still found.
    const std::string resources = "/ColorSpace << /A [/Separation (Text) /DeviceCMYK " + tint +
                                  "] /B [/Separation] /C " + separation("Spot") + " >>";
    // Three spaces go in and one comes out: the faulty entries are skipped without ending the
    // walk.
    EXPECT_EQ(separationsOf(mupdf::test::pageTree({page(resources)})), std::vector<std::string>{"Spot DeviceCMYK"});
}

// A colorant is listed once, however often it is defined. Here page 0 defines Spot over grey and
// page 2 over RGB, and the later page wins; the page without colour spaces in between changes
// nothing.
TEST(ColorLayer, LaterDefinitionsWinInWalkOrder)
{
    // Pages in order, and within a resource dictionary the keys in byte order.
    EXPECT_EQ(separationsOf(mupdf::test::pageTree(
                  {page("/ColorSpace << /CS0 " + separation("Spot", "/DeviceGray") + " >>"), page(""),
                   page("/ColorSpace << /CS0 " + separation("Spot", "/DeviceRGB") + " >>")})),
              std::vector<std::string>{"Spot DeviceRGB"});
    // /B is written first but visited after /A, so its DeviceGray replaces the DeviceRGB of /A.
    // Going by the order in the file would give the opposite result.
    EXPECT_EQ(separationsOf(mupdf::test::pageTree({page("/ColorSpace << /B " + separation("Spot", "/DeviceGray") +
                                                        " /A " + separation("Spot", "/DeviceRGB") + " >>")})),
              std::vector<std::string>{"Spot DeviceGray"});
}

TEST(ColorLayer, ImagesAndFormsAreWalkedButNotNestedSpacesOrInheritedResources)
{
    // The tree with one page takes the numbers 1 to 3, so the image pushed next is object 4 and
    // the form object 5, as the references expect.
    auto objects = mupdf::test::pageTree({page("/XObject << /Im0 4 0 R /Fm0 5 0 R >>")},
                                         "/Resources << /ColorSpace << /CS0 " + separation("Inherited") + " >> >>");
    // One pixel with one component of 8 bits needs exactly one byte of data.
    objects.push_back(mupdf::test::streamObject(
        "/Type /XObject /Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8 /ColorSpace " + separation("Image"),
        QByteArray(1, '\0')));
    // A form that contains itself, and an Indexed space over a Separation.
    objects.push_back(mupdf::test::streamObject(
        "/Type /XObject /Subtype /Form /BBox [0 0 1 1] /Resources << /XObject << /Self 5 0 R >> "
        "/ColorSpace << /Ix [/Indexed " +
            separation("Nested") + " 0 <00>] /CS0 " + separation("Form") + " >> >>",
        ""));
    // "Nested" and "Inherited" must be absent. That the call returns at all shows that the form's
    // reference to itself does not trap the walk.
    EXPECT_EQ(separationsOf(objects), (std::vector<std::string>{"Form DeviceCMYK", "Image DeviceCMYK"}));
}

TEST(ColorLayer, NeutralColoursBecomeColoursOfTheDocument)
{
    auto document = std::make_shared<mupdf::Document>();
    auto manager = std::static_pointer_cast<mupdf::MuPDFDocumentColorManager>(document->getColorManager());

    // No colour is a valid value and survives the way back as a null pointer. Only asking for its
    // colour space object is an error.
    const mupdf::MuPDFColor none = manager->colorFromPDFColor(nullptr);
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(manager->pdfColorFromMuPDFColor(none), nullptr);
    EXPECT_THROW(none.getColorSpaceObject(), std::runtime_error);

    const mupdf::MuPDFColor magenta = manager->colorFromPDFColor(pdf::ColorUtility::fromCMYK(0, 1, 0, 0));
    EXPECT_EQ(magenta.family(), "DeviceCMYK");
    EXPECT_EQ(magenta.getValues(), (std::vector<float>{0, 1, 0, 0}));
    pdf_obj* space = magenta.getColorSpaceObject();
    // The space has to be an indirect object, so that it can be referred to instead of being
    // written out again.
    EXPECT_TRUE(mupdf::guarded([&](fz_context* ctx) { return pdf_is_indirect(ctx, space) != 0; }));
    // toRGB() keeps red in the lowest byte, then green, blue and alpha. The mask leaves green and
    // blue out, because their values depend on the conversion from CMYK.
    EXPECT_EQ(magenta.toRGB() & 0xFF0000FFu, 0xFF0000FFu); // opaque, full red channel

    const pdf::ColorPtr back = manager->pdfColorFromMuPDFColor(magenta);
    EXPECT_EQ(back->components(), (std::vector<float>{0, 1, 0, 0}));
    EXPECT_EQ(pdf::Name::stdString(pdf::Reference::dereference(back->colorSpace()->data())), "DeviceCMYK");

    // At full tint the spot shows its alternate colour, blue. The bounds are loose to allow for
    // rounding and colour conversion.
    const mupdf::MuPDFColor spot = manager->colorFromPDFColor(
        pdf::ColorUtility::fromSeparationColor("Spot", pdf::ColorUtility::fromRGB(0, 0, 1), 1));
    EXPECT_EQ(spot.family(), "Separation");
    const std::uint32_t rgb = spot.toRGB();
    EXPECT_LT(rgb & 0xFF, 0x40u);         // red
    EXPECT_GT((rgb >> 16) & 0xFF, 0xC0u); // blue

    // A space MuPDF cannot load is refused.
    auto bogus = std::make_shared<pdf::Color>(
        std::make_shared<pdf::ColorSpace>(pdf::Name::variant(pdf::Name("Nonsense"))), std::vector<float>{1});
    EXPECT_THROW(manager->colorFromPDFColor(bogus), std::runtime_error);
}

TEST(ColorLayer, ShallowColoursKnowTheirSpaceButNoObject)
{
    auto document = std::make_shared<mupdf::Document>();
    auto manager = std::static_pointer_cast<mupdf::MuPDFDocumentColorManager>(document->getColorManager());
    // The arrays hold as many components as their space has: three for RGB, four for CMYK.
    const float red[] = {1, 0, 0};
    const float cyan[] = {1, 0, 0, 0};
    const mupdf::MuPDFColor rgb =
        mupdf::MuPDFColor::fromFzColor(mupdf::guarded([](fz_context* ctx) { return fz_device_rgb(ctx); }), red);
    const mupdf::MuPDFColor cmyk =
        mupdf::MuPDFColor::fromFzColor(mupdf::guarded([](fz_context* ctx) { return fz_device_cmyk(ctx); }), cyan);

    EXPECT_FALSE(rgb.isNull());
    EXPECT_EQ(rgb.family(), "DeviceRGB");
    EXPECT_EQ(rgb.getValues(), (std::vector<float>{1, 0, 0}));
    // Red needs no conversion, so the value can be compared exactly; cyan below gets only a lower
    // bound for blue.
    EXPECT_EQ(rgb.toRGB(), 0xFF0000FFu);
    EXPECT_EQ(cmyk.family(), "DeviceCMYK");
    EXPECT_EQ(cmyk.getValues(), (std::vector<float>{1, 0, 0, 0}));
    EXPECT_GT((cmyk.toRGB() >> 16) & 0xFF, 0xC0u); // blue

    // Both ways to the space's object must be refused for both colours. The failure after read()
    // is reached only if nothing was thrown, and the exact text tells this refusal from other
    // runtime errors.
    for (const mupdf::MuPDFColor& shallow : {rgb, cmyk}) {
        for (const std::function<void()>& read : std::vector<std::function<void()>>{
                 [&] { shallow.getColorSpaceObject(); }, [&] { manager->pdfColorFromMuPDFColor(shallow); }}) {
            try {
                read();
                ADD_FAILURE() << "no exception";
            } catch (const std::runtime_error& refused) {
                EXPECT_STREQ(refused.what(), "Requesting internal array of a shallow MuPDFColor object.");
            }
        }
    }
}

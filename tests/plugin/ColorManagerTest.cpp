/*
 * Checks how ColorManager finds the Separation colour spaces of a document and turns colour
 * descriptions into host colours. Most tests send a fvpipe::Color through createColor, read it
 * back with convertColor and compare the two. Components pass through the host's fixed-point
 * numbers, so expected values are rounded the same way before an exact comparison. Managers come
 * from a PDF written to a temporary file or from a new document, and a HostSession has to exist
 * before either is made.
 */
#include "plugin/AcrobatColor/ColorManager.h"
#include "PDF/Acrobat/PipeValues.h"
#include "PDF/Acrobat/TestingPDFL_Colors.h"
#include "PDF/Objects/ColorUtility.h"
#include "plugin/AcrobatAPI/CosArray.h"
#include "plugin/AcrobatDataConverter/ToFvpipe.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/ContentFixtures.h"
#include "tests/plugin/HostSession.h"
#include "toolbox/error/event.h"

#include <google/protobuf/util/message_differencer.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace acrobat;
using acrohost::test::failureText;
using acrohost::test::HostSession;

namespace {

std::shared_ptr<ColorManager> managerOf(const QByteArray& pdf, const char* name)
{
    // loadDocument returns a tuple with the document in first place. The local document pointer is
    // dropped on return, and the caller keeps only the manager.
    const auto document = std::get<0>(AcrobatFactory::instance().loadDocument(mupdf::test::writeTempFile(name, pdf)));
    return document->colorManager();
}

std::shared_ptr<ColorManager> newDocumentManager()
{
    return AcrobatFactory::instance().newDocument("colours")->colorManager();
}

// The colorant and the alternate space of a Separation.
std::string describe(const ColorSpace& separation)
{
    // Reads elements 1 and 2 of the array, as element 0 is the family name. [/Separation /Gold
    // /DeviceGray 5 0 R] gives "Gold in DeviceGray". The alternate space has to be a plain name
    // for this to work.
    const cos::array array(separation.getCosObj(), true);
    return array.getStringAt(1) + " in " + array.getStringAt(2);
}

std::vector<std::string> separationsOf(const ColorManager& manager)
{
    // Keeps the manager's own order, so comparing the result checks the sorting as well as the
    // contents.
    std::vector<std::string> result;
    for (const ColorSpacePtr& space : manager.separationColors())
        result.push_back(describe(*space));
    return result;
}

fvpipe::Variant name(const std::string& text)
{
    fvpipe::Variant value;
    value.set_type(fvpipe::Variant::PdfName);
    value.set_string(text);
    return value;
}

fvpipe::Color wireColor(const fvpipe::Variant& space, const std::vector<double>& components)
{
    fvpipe::Color color;
    *color.mutable_space() = space;
    for (const double component : components)
        color.add_components(component);
    return color;
}

double rounded(double component)
{
    // Goes to 16.16 fixed point and back, which gives the nearest multiple of 1/65536: 0.1 * 65536
    // is 6553.6, so 0.1 becomes 6554 / 65536, about 0.100006.
    return ASFixedToFloat(FloatToASFixed(component));
}

// The value with every Reference replaced by what it wraps.
fvpipe::Variant withoutReferences(const fvpipe::Variant& value)
{
    // Recursing on the wrapped value also resolves a reference inside a reference. Below this, the
    // work is done on a copy, so the caller's value keeps its references.
    if (value.type() == fvpipe::Variant::Reference)
        return withoutReferences(value.reference());
    fvpipe::Variant result = value;
    if (result.has_list()) {
        for (fvpipe::Variant& element : *result.mutable_list()->mutable_values())
            element = withoutReferences(element);
    }
    if (result.has_map()) {
        for (auto& entry : *result.mutable_map()->mutable_data())
            entry.second = withoutReferences(entry.second);
    }
    if (result.has_stream()) {
        for (auto& entry : *result.mutable_stream()->mutable_dictionary()->mutable_data())
            entry.second = withoutReferences(entry.second);
    }
    return result;
}

// Blends linearly from C0 to C1 because N is 1: a tint of 0.5 gives 0, 0.1, 0.5, 0.
const std::string tint = "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 0.2 1 0] /N 1 >>";

} // namespace

TEST(ColorManager, ADocumentWithoutSpotColoursHasNone)
{
    HostSession session;
    EXPECT_TRUE(managerOf(acrohost::test::everyKindOfDrawing(), "plain.pdf")->separationColors().empty());
    EXPECT_TRUE(newDocumentManager()->separationColors().empty());
}

// Objects 4 and on: an image, the tint function, a dictionary with both
// kinds of entry, an indirect Separation array.
TEST(ColorManager, SeparationsAreFoundWhereverAColourSpaceIsNamed)
{
    HostSession session;
    // Each entry covers one case. CS0 and the image both name Gold with different alternate
    // spaces, CS2 reaches its array through a reference, CS5 and CS6 are of other families, and
    // CS7 is cut short. Object 6 is referenced from nowhere, so Own turns up only if the scan
    // looks beyond what the page uses.
    const QByteArray pdf = acrohost::test::onePage(
        "/MediaBox [0 0 10 10] /Resources << /XObject << /Im1 4 0 R >> /ColorSpace << "
        "/CS1 [/Separation /Silver /DeviceCMYK 5 0 R] /CS0 [/Separation /Gold /DeviceCMYK 5 0 R] "
        "/CS2 7 0 R /CS3 [/Separation /All /DeviceCMYK 5 0 R] /CS4 [/Separation /None /DeviceCMYK 5 0 R] "
        "/CS5 [/DeviceN [/Cyan] /DeviceCMYK 5 0 R] /CS6 /DeviceCMYK /CS7 [/Separation] >> >>",
        {mupdf::test::streamObject("/Type /XObject /Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8 "
                                   "/ColorSpace [/Separation /Gold /DeviceGray 5 0 R]",
                                   QByteArray(1, '\x80')),
         tint,
         "<< /ColorSpace [/Separation /Own /DeviceRGB 5 0 R] /Resources << /ColorSpace << "
         "/CS0 [/Separation /Hidden /DeviceRGB 5 0 R] >> >> >>",
         "[/Separation /Indirect /DeviceCMYK 5 0 R]"});
    const std::shared_ptr<ColorManager> manager = managerOf(pdf, "spots.pdf");
    // The list is sorted by colorant, with one entry for each name. For Gold the image's
    // DeviceGray version is the one kept, not the CMYK one of CS0. Own is listed but Hidden is
    // not: where a dictionary has a ColorSpace entry of its own, the one in its Resources adds
    // nothing.
    EXPECT_EQ(separationsOf(*manager),
              (std::vector<std::string>{"All in DeviceCMYK", "Gold in DeviceGray", "Indirect in DeviceCMYK",
                                        "None in DeviceCMYK", "Own in DeviceRGB", "Silver in DeviceCMYK"}));
    const ColorSpacePtr gold = manager->getKnownSeparation("Gold");
    EXPECT_EQ(gold->name(), "Separation");
    EXPECT_EQ(gold->componentCount(), 1);
    EXPECT_EQ(manager->getKnownSeparation("Hidden"), nullptr);
    EXPECT_EQ(manager->getKnownSeparation("Cyan"), nullptr);

    // A second scan must replace or match what is already known, not add to it, so the count stays
    // at six.
    manager->scanSeparationColors();
    EXPECT_EQ(manager->separationColors().size(), 6u);
}

TEST(ColorManager, AColourComesBackRoundedToTheHostsFixedPoint)
{
    HostSession session;
    const std::shared_ptr<Color> color =
        newDocumentManager()->createColor(wireColor(name("DeviceCMYK"), {0.1, 0.2, 0.3, 0.4}));
    const fvpipe::Color back = converter::to_fvpipe::convertColor(*color);
    EXPECT_EQ(back.space().type(), fvpipe::Variant::PdfName);
    EXPECT_EQ(back.space().string(), "DeviceCMYK");
    EXPECT_THAT(back.components(), testing::ElementsAre(rounded(0.1), rounded(0.2), rounded(0.3), rounded(0.4)));
    // rounded() uses the host's own conversions, so these two lines check the result without it:
    // the value is no longer 0.1, and it is exactly 6554 steps of 1/65536.
    EXPECT_NE(back.components(0), 0.1);
    EXPECT_EQ(back.components(0) * 65536, std::round(0.1 * 65536));

    const fvpipe::Color fewer =
        converter::to_fvpipe::convertColor(*newDocumentManager()->createColor(wireColor(name("DeviceRGB"), {1})));
    EXPECT_THAT(fewer.components(), testing::ElementsAre(1.0, 0.0, 0.0)) << "unset components are 0";
}

// Marks draw every line in the same few colours: each distinct description is
// one colour space of the document, a different one another.
TEST(ColorManager, EachDistinctDescriptionIsOneColourSpace)
{
    HostSession session;
    const std::shared_ptr<ColorManager> manager = newDocumentManager();
    const fvpipe::Variant registration = acrobat::toPipeColor(pdf::ColorUtility::registration()).space();
    // Pointers are compared here, not contents: asking again with an equal description has to
    // return the same object, and createColor has to use that object's host colour space as well.
    const ColorSpacePtr first = manager->getColorSpace(registration);
    EXPECT_EQ(manager->getColorSpace(registration), first);
    EXPECT_EQ(manager->createColor(wireColor(registration, {0.5}))->colorSpec().space, first->pdeColorSpace());
    const ColorSpacePtr none = manager->getColorSpace(acrobat::toPipeColor(pdf::ColorUtility::colorNone()).space());
    EXPECT_NE(none, first);
    EXPECT_EQ(describe(*none), "None in DeviceCMYK");
    EXPECT_EQ(describe(*first), "All in DeviceCMYK");
}

// A DeviceN of six colorants: more than the host's colour value holds.
TEST(ColorManager, AColourWithMoreComponentsThanItsSpaceIsRefused)
{
    HostSession session;
    fvpipe::Variant deviceN;
    deviceN.set_type(fvpipe::Variant::List);
    fvpipe::Variant colorants;
    colorants.set_type(fvpipe::Variant::List);
    for (const char* colorant : {"A", "B", "C", "D", "E", "F"})
        *colorants.mutable_list()->add_values() = name(colorant);
    fvpipe::Variant function;
    function.set_type(fvpipe::Variant::Stream);
    // Takes the six colorant values off the stack and leaves four zeros, one for each component of
    // the DeviceCMYK alternate. The Domain and Range below have to match these counts.
    function.mutable_stream()->set_stream("{pop pop pop pop pop pop 0 0 0 0}");
    auto& entries = *function.mutable_stream()->mutable_dictionary()->mutable_data();
    entries["FunctionType"].set_type(fvpipe::Variant::Int32);
    entries["FunctionType"].set_int32(4);
    // Every bound pair is 0 1, produced by i % 2, so Domain gets 12 numbers for six inputs and
    // Range gets 8 for four outputs.
    for (const auto& [key, count] : {std::pair<const char*, int>{"Domain", 6}, {"Range", 4}}) {
        entries[key].set_type(fvpipe::Variant::List);
        for (int i = 0; i < count * 2; ++i) {
            fvpipe::Variant bound;
            bound.set_type(fvpipe::Variant::Int32);
            bound.set_int32(i % 2);
            *entries[key].mutable_list()->add_values() = bound;
        }
    }
    // The order is fixed by the array form of a DeviceN space: family, colorants, alternate space,
    // tint function.
    for (const fvpipe::Variant& element : {name("DeviceN"), colorants, name("DeviceCMYK"), function})
        *deviceN.mutable_list()->add_values() = element;

    const std::shared_ptr<ColorManager> manager = newDocumentManager();
    const std::string refused = "Color has more components than its color space.";
    EXPECT_EQ(failureText([&] { manager->createColor(wireColor(name("DeviceCMYK"), {0, 0, 0, 0, 1})); }), refused);
    EXPECT_EQ(failureText([&] { manager->createColor(wireColor(name("DeviceGray"), {0.5, 0.5})); }), refused);
    // Five components are fewer than the six of this space but are still refused, because the
    // limit is also set by what the host's colour value holds. Four, as in the next call, are
    // accepted.
    EXPECT_EQ(failureText([&] { manager->createColor(wireColor(deviceN, {0, 0, 0, 0, 1})); }), refused);
    const std::shared_ptr<Color> four = manager->createColor(wireColor(deviceN, {0.25, 0, 0, 1}));
    // The space still reports all six components, while the colour gives back only the four it can
    // store.
    EXPECT_EQ(four->colorSpace()->componentCount(), 6);
    EXPECT_THAT(four->components(), testing::ElementsAre(0.25, 0.0, 0.0, 1.0)) << "read no further than held";
}

// A refused description does not make createColor fail. getColorSpace reports the host's error as
// an event to be shown, and the caller still gets a colour, which converts to a Null space with no
// components even though 0.5 was sent.
TEST(ColorManager, ADescriptionTheHostRefusesGivesAColourWithoutSpace)
{
    HostSession session;
    toolbox::error::event_context events;
    const std::shared_ptr<Color> color = newDocumentManager()->createColor(wireColor(name("Bogus"), {0.5}));
    ASSERT_EQ(events.events().size(), 1u);
    const toolbox::error::event& shown = events.events().front();
    EXPECT_EQ(shown.eventType(), toolbox::error::event::show);
    EXPECT_EQ(shown.message(), "PDEColorSpaceCreateFromCosObj failed");
    EXPECT_THAT(shown.description(), testing::StartsWith("Error occurred, system = ErrSysPDFEdit"));
    EXPECT_EQ(shown.where().function, "ColorSpacePtr acrobat::ColorManager::getColorSpace(const fvpipe::Variant &)");

    const fvpipe::Color back = converter::to_fvpipe::convertColor(*color);
    EXPECT_EQ(back.space().type(), fvpipe::Variant::Null);
    EXPECT_EQ(back.components_size(), 0);
}

// The developer self-test's colours, one of every family, sent as the
// application sends them.
TEST(ColorManager, TheSelfTestColoursComeBackUnchanged)
{
    HostSession session;
    const std::shared_ptr<ColorManager> manager = newDocumentManager();
    const std::vector<pdf::ColorPtr>& colors = test::pdfl::testColors();
    // Pins the size of the shared list, so that a colour added or removed there is noticed here.
    ASSERT_EQ(colors.size(), 15u);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const fvpipe::Color sent = acrobat::toPipeColor(colors[i]);
        const fvpipe::Color back = converter::to_fvpipe::convertColor(*manager->createColor(sent));
        std::string difference;
        google::protobuf::util::MessageDifferencer differencer;
        // Has to be set before Compare, which fills the string as it finds differences. The text
        // then explains a failure next to the colour's index.
        differencer.ReportDifferencesToString(&difference);
        // Only the sent side is stripped of references: what comes back is expected to hold its
        // values directly.
        EXPECT_TRUE(differencer.Compare(withoutReferences(sent.space()), back.space())) << "#" << i << difference;
        // Stops the test when the counts differ, since the loop below uses the sent count to index
        // into the colour that came back.
        ASSERT_EQ(back.components_size(), sent.components_size()) << "#" << i;
        for (int c = 0; c < sent.components_size(); ++c)
            EXPECT_EQ(back.components(c), rounded(sent.components(c))) << "#" << i << " component " << c;
    }
}

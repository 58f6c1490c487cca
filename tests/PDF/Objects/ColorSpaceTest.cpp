/*
 * Checks how colour space descriptions, held as QVariant trees of names, lists, references and
 * streams, are built by the ColorUtility factories and parsed into a ColorSpaceInfo. A ColorSpace
 * keeps its description and parses it when info() is first asked for, so bad data shows up there
 * and not in the constructor. The tests cover each step of that path: the shape of the built
 * arrays, parsing through references, error texts, the dropping of a parsed view on assignment,
 * and the way through a data stream.
 */
#include "tests/PDF/Objects/Streamed.h"

#include "PDF/Objects/ColorSpace.h"
#include "PDF/Objects/ColorUtility.h"
#include "PDF/Objects/MetaTypes.h"
#include "PDF/Objects/Name.h"
#include "PDF/Objects/Reference.h"
#include "PDF/Objects/Stream.h"

#include <QDataStream>
#include <QVariantList>

#include <gtest/gtest.h>

#include <functional>

using pdf::ColorSpace;
using pdf::ColorSpaceInfo;
using pdf::ColorUtility;
using pdf::eColorSpaceType;
using pdf::Name;
using pdf::Reference;
using pdf::Stream;
using pdf::test::streamed;

namespace {

// Turns a failure into its text so that it can be compared in one line. "no error" marks an action
// that returned normally. Exceptions not derived from std::exception pass through and fail the
// test.
std::string errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

// Builds the array form [ICCBased, reference to stream]. The stream's bytes are only the text
// "icc", so a component count can come from the dictionary's N entry but not from a real profile.
QVariant iccDescription(const QVariantMap& dictionary)
{
    return QVariantList{Name::variant("ICCBased"),
                        Reference::variant(Stream::variant(std::make_shared<Stream>("icc", dictionary)))};
}

} // namespace

TEST(ColorSpaces, DeviceSpacesAreSingleNames)
{
    struct Case
    {
        pdf::ColorSpacePtr space;
        const char* family;
        eColorSpaceType type;
        int components;
        // Expected isInkType(); of the three device families only DeviceCMYK counts as ink.
        bool ink;
    };
    const Case cases[] = {
        {ColorUtility::csDeviceGray(), "DeviceGray", eColorSpaceType::DeviceGray, 1, false},
        {ColorUtility::csDeviceRGB(), "DeviceRGB", eColorSpaceType::DeviceRGB, 3, false},
        {ColorUtility::csDeviceCMYK(), "DeviceCMYK", eColorSpaceType::DeviceCMYK, 4, true},
    };
    for (const Case& test : cases) {
        // A device space is described by a bare name and not by an array, so the name is checked
        // first and a mismatch ends the test before the text is read from it.
        ASSERT_TRUE(Name::isName(test.space->data())) << test.family;
        EXPECT_EQ(Name::stdString(test.space->data()), test.family);
        const auto info = test.space->info();
        EXPECT_EQ(info->type(), test.type);
        EXPECT_EQ(info->componentCount(), test.components);
        EXPECT_EQ(info->isInkType(), test.ink);
        EXPECT_STREQ(info->typeName(), test.family);
    }
}

TEST(ColorSpaces, ParsingFollowsReferencesAndKeepsTheDirectDescription)
{
    const QVariant separation = ColorUtility::csSeparationAll()->data();
    // The description is wrapped in a reference here, yet the parsed info has to expose the list
    // behind it, since separationName() and other readers index into that list.
    const ColorSpace viaReferences(Reference::variant(separation));
    const auto info = viaReferences.info();
    EXPECT_EQ(info->type(), eColorSpaceType::Separation);
    EXPECT_EQ(info->componentCount(), 1);
    EXPECT_TRUE(info->isInkType());
    EXPECT_EQ(info->description().userType(), QMetaType::QVariantList);
    EXPECT_EQ(info->separationName(), "All");

    // Two references deep: the outer one points to a variant that is itself a reference. Resolving
    // a single level would leave a reference where the array is expected.
    const QVariant chain = QVariant::fromValue(std::make_shared<Reference>(Reference::variant(separation)));
    EXPECT_EQ(ColorSpaceInfo::create(chain)->separationName(), "All");

    // A list of plain strings is a different QVariant type from a list of Name objects, and the
    // parser accepts both.
    const QVariant asStrings = QStringList{"DeviceRGB"};
    EXPECT_EQ(ColorSpaceInfo::create(asStrings)->type(), eColorSpaceType::DeviceRGB);
}

TEST(ColorSpaces, IccSpacesCountTheirProfileComponents)
{
    // N decides both answers: 4 components count as ink, 3 do not. A dictionary without N is not
    // an error and gives 0 components, so callers must be ready for a zero count.
    EXPECT_EQ(ColorSpaceInfo::create(iccDescription({{"N", 4}}))->componentCount(), 4);
    EXPECT_TRUE(ColorSpaceInfo::create(iccDescription({{"N", 4}}))->isInkType());
    EXPECT_FALSE(ColorSpaceInfo::create(iccDescription({{"N", 3}}))->isInkType());
    EXPECT_EQ(ColorSpaceInfo::create(iccDescription({}))->componentCount(), 0);

    const auto rgb =
        ColorUtility::csICCBased({{"N", 3}}, ColorUtility::csDeviceRGB(), ColorUtility::Profiles::sRGB2014());
    const auto profile = rgb->data().toList().at(1).value<pdf::StreamPtr>();
    EXPECT_EQ(profile->data(), ColorUtility::Profiles::sRGB2014());
    // The caller passed only N. The factory added Alternate, as a reference to the given space,
    // and Length, which equals the number of profile bytes.
    EXPECT_TRUE(Reference::isReference(profile->dictionary().value("Alternate")));
    EXPECT_EQ(profile->dictionary().value("Length"), QVariant(profile->data().size()));
    EXPECT_EQ(rgb->info()->componentCount(), 3);
}

TEST(ColorSpaces, BuiltInProfileIsAnIccDisplayProfile)
{
    const QByteArray profile = ColorUtility::Profiles::sRGB2014();
    // The header fields checked below lie at fixed offsets within the first 128 bytes, so the size
    // is asserted before at(8) indexes into the array.
    ASSERT_GT(profile.size(), 128);
    EXPECT_EQ(profile.mid(36, 4), "acsp");
    EXPECT_EQ(profile.mid(12, 4), "mntr");
    EXPECT_EQ(profile.mid(16, 4), "RGB ");
    EXPECT_EQ(profile.at(8), 2); // major version
}

TEST(ColorSpaces, CieSpacesHoldTheirDictionaries)
{
    const auto lab = ColorUtility::csLab({0.9505f, 1.0f, 1.089f}, {0, 0, 0}, {-100, 100, -100, 100});
    const QVariantList array = lab->data().toList();
    ASSERT_EQ(array.size(), 2);
    EXPECT_EQ(Name::stdString(array.at(0)), "Lab");
    const QVariantMap dictionary = array.at(1).toMap();
    // QVariantMap keeps its keys sorted, so this comparison does not depend on the order in which
    // the factory inserts them.
    EXPECT_EQ(dictionary.keys(), (QStringList{"BlackPoint", "Range", "WhitePoint"}));
    EXPECT_EQ(dictionary.value("Range").toList().size(), 4);
    // The numbers stay floats and are not widened to double; the type matters to code that tells
    // variants apart by their type.
    EXPECT_EQ(dictionary.value("Range").toList().at(0).userType(), QMetaType::Float);
    EXPECT_EQ(lab->info()->componentCount(), 3);

    const auto calRGB = ColorUtility::csCalRGB({0.9505f, 1, 1.089f}, {0, 0, 0}, {2.2f, 2.2f, 2.2f});
    const QVariantMap rgbDictionary = calRGB->data().toList().at(1).toMap();
    EXPECT_EQ(rgbDictionary.value("Gamma").toList().size(), 3);
    // An argument that was not given leaves no entry behind, so the absence of Matrix is the
    // expected result and not an empty list.
    EXPECT_FALSE(rgbDictionary.contains("Matrix"));

    const auto calGray = ColorUtility::csCalGray({0.9505f, 1, 1.089f}, {0, 0, 0}, 1.8f);
    // CalGray has one channel and stores Gamma as a single number, while CalRGB above stores a
    // list of three.
    EXPECT_EQ(calGray->data().toList().at(1).toMap().value("Gamma").userType(), QMetaType::Float);
    EXPECT_EQ(calGray->info()->type(), eColorSpaceType::CalGray);
    EXPECT_FALSE(calGray->info()->isInkType());
}

TEST(ColorSpaces, SeparationAllAndNoneCarryASampledTintFunction)
{
    const QVariantList all = ColorUtility::csSeparationAll()->data().toList();
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(Name::stdString(all.at(0)), "Separation");
    EXPECT_EQ(Name::stdString(all.at(1)), "All");
    // The alternate space is held by reference and has to be dereferenced before its name can be
    // read.
    ASSERT_TRUE(Reference::isReference(all.at(2)));
    EXPECT_EQ(Name::stdString(Reference::dereference(all.at(2))), "DeviceCMYK");

    const auto function = all.at(3).value<pdf::StreamPtr>();
    ASSERT_TRUE(function);
    // Two samples of four 8-bit channels make 8 bytes: tint 0 maps to 00000000, no ink, and tint 1
    // to FFFFFFFF, full ink in all four channels. Size 2, BitsPerSample 8 and the four 0 to 1
    // pairs of Range must agree with this layout.
    EXPECT_EQ(function->data(), QByteArray::fromHex("00000000FFFFFFFF"));
    const QVariantMap dictionary = function->dictionary();
    EXPECT_EQ(dictionary.value("FunctionType"), QVariant(0));
    EXPECT_EQ(dictionary.value("Size"), QVariant(QVariantList{2}));
    EXPECT_EQ(dictionary.value("BitsPerSample"), QVariant(8));
    EXPECT_EQ(dictionary.value("Domain"), QVariant(QVariantList{0.0f, 1.0f}));
    EXPECT_EQ(dictionary.value("Range"), QVariant(QVariantList{0, 1, 0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(dictionary.value("Length"), QVariant(8));
    // Guards against extra entries: the six keys checked above are the whole dictionary.
    EXPECT_EQ(dictionary.size(), 6);

    const QVariantList none = ColorUtility::csSeparationNone()->data().toList();
    EXPECT_EQ(Name::stdString(none.at(1)), "None");
    // For None both samples are zero, so the tint has no effect on the alternate colour.
    EXPECT_EQ(none.at(3).value<pdf::StreamPtr>()->data(), QByteArray(8, '\0'));

    const auto first = ColorUtility::csSeparationAll();
    const auto second = ColorUtility::csSeparationAll();
    // The first comparison is between pointers and the second between contents: each call makes a
    // new space, yet the two are equal.
    EXPECT_NE(first, second);
    EXPECT_EQ(*first, *second);
    EXPECT_NE(*first, *ColorUtility::csSeparationNone());
}

TEST(ColorSpaces, TintOfAnAdditiveTargetStartsWhite)
{
    const QVariant function = ColorUtility::createTintFunction(ColorUtility::fromRGB(1, 0.5f, 0));
    const auto stream = function.value<pdf::StreamPtr>();
    // In RGB no ink is white, so the sample for tint 0 is FFFFFF and not zeros. The second sample
    // is the target: 1 gives FF, 0.5 times 255 is 127.5 and rounds up to 80, 0 gives 00. Range
    // holds a pair for each of the three channels, hence 6 numbers.
    EXPECT_EQ(stream->data(), QByteArray::fromHex("FFFFFFFF8000"));
    EXPECT_EQ(stream->dictionary().value("Range").toList().size(), 6);

    const auto spot = ColorUtility::csSeparationWithTargetColor("Gold", ColorUtility::fromRGB(1, 0.5f, 0));
    EXPECT_EQ(spot->info()->separationName(), "Gold");
    EXPECT_EQ(Name::stdString(Reference::dereference(spot->data().toList().at(2))), "DeviceRGB");
}

TEST(ColorSpaces, FamilyTexts)
{
    EXPECT_EQ(ColorUtility::colorSpaceTypeFromString("ICCBased"), eColorSpaceType::ICCBased);
    // The two directions differ on purpose in this test: Pattern and DeviceN can be turned into
    // text, but the loop below expects their texts to be refused when read. The short forms G and
    // RGB are refused too, and the match is case-sensitive.
    EXPECT_EQ(ColorUtility::colorSpaceTypeString(eColorSpaceType::Pattern), "Pattern");
    EXPECT_EQ(ColorUtility::colorSpaceTypeString(eColorSpaceType::DeviceN), "DeviceN");
    for (const char* text : {"DeviceN", "Indexed", "Pattern", "G", "RGB", "devicergb", ""})
        EXPECT_EQ(errorOf([&] { ColorUtility::colorSpaceTypeFromString(text); }), "Unsupported color space type.")
            << text;
    // A value without a family name. The three-argument ColorSpaceInfo constructor takes the type
    // as given, without parsing, which is how such a value reaches typeName() and isInkType().
    const auto beyond = static_cast<eColorSpaceType>(11);
    EXPECT_EQ(errorOf([&] { ColorUtility::colorSpaceTypeString(beyond); }), "Unsupported color space type.");
    EXPECT_EQ(errorOf([&] { ColorSpaceInfo(QVariant(), beyond, 1).typeName(); }), "Unsupported color space type.");
    EXPECT_EQ(errorOf([&] { ColorSpaceInfo(QVariant(), beyond, 1).isInkType(); }), "Unsupported color space type.");
}

TEST(ColorSpaces, ParseErrors)
{
    const auto parse = [](const QVariant& description) {
        return errorOf([&] { ColorSpaceInfo::create(description); });
    };
    EXPECT_EQ(parse(QVariant()), "ColorSpaceInfo::view() - data is null.");
    EXPECT_EQ(parse(QVariant(5)), "ColorSpace has unsupported QVariant data type");
    EXPECT_EQ(parse(Name::variant("Indexed")), "Unsupported color space type.");
    // The family name is looked up before the rest of the array matters, so the message is the
    // same as for a bare unsupported name.
    EXPECT_EQ(parse(QVariantList{Name::variant("DeviceN"), 1}), "Unsupported color space type.");
    EXPECT_EQ(errorOf([] { ColorUtility::csDeviceCMYK()->info()->separationName(); }),
              "ColorSpaceInfo::separationName() - color space is not a Separation.");
    // The 6 in the text is the numeric value of ICCBased, so renumbering eColorSpaceType changes
    // this message.
    EXPECT_EQ(errorOf([] { ColorUtility::csCIE(eColorSpaceType::ICCBased, {}); }),
              "Unsupported CIE-based color space family '6'");
}

TEST(ColorSpaces, MalformedDescriptionsFailInsteadOfReadingPastTheirEnd)
{
    // Accepts whatever message comes, as long as a std::exception with a non-empty text was
    // thrown. The cases below therefore leave open which check reports the fault, and for a
    // Separation whether create() or separationName() does.
    const auto fails = [](const std::function<void()>& action) {
        const std::string error = errorOf(action);
        return error != "no error" && !error.empty();
    };
    EXPECT_TRUE(fails([] { ColorSpaceInfo::create(QVariantList{}); }));
    EXPECT_TRUE(fails([] { ColorSpaceInfo::create(QVariantList{Name::variant("ICCBased")}); }));
    EXPECT_TRUE(fails([] { ColorSpaceInfo::create(QVariantList{Name::variant("ICCBased"), 3}); }));
    EXPECT_TRUE(fails([] { ColorSpaceInfo::create(QVariantList{Name::variant("Separation")})->separationName(); }));
    EXPECT_TRUE(fails([] {
        ColorSpaceInfo::create(QVariantList{Name::variant("Separation"), QVariant(7)})->separationName();
    }));
    // Built directly because create() refuses Indexed. The base space is missing from the list,
    // and asking for the ink type needs it.
    EXPECT_TRUE(
        fails([] { ColorSpaceInfo(QVariantList{Name::variant("Indexed")}, eColorSpaceType::Indexed, 1).isInkType(); }));
    // An Indexed space has one component, the index, but takes its ink type from its base, here
    // DeviceCMYK.
    const ColorSpaceInfo indexedCmyk(QVariantList{Name::variant("Indexed"), Name::variant("DeviceCMYK"), 1},
                                     eColorSpaceType::Indexed, 1);
    EXPECT_TRUE(indexedCmyk.isInkType());
}

TEST(ColorSpaces, FailedParseLeavesTheViewEmpty)
{
    // Constructing from an unsupported variant succeeds; the failure comes from info(). The
    // assignment afterwards shows that a failed parse does not block a later good one.
    ColorSpace space(QVariant(5));
    EXPECT_THROW(space.info(), std::runtime_error);
    space = ColorSpace(Name::variant("DeviceGray"));
    EXPECT_EQ(space.info()->type(), eColorSpaceType::DeviceGray);
}

TEST(ColorSpaces, AssignmentDropsTheParsedView)
{
    ColorSpace space(Name::variant("DeviceGray"));
    // This call is needed to fill the parsed view. Without it the assignment would have nothing
    // stale to drop and the next check would prove little.
    EXPECT_EQ(space.info()->type(), eColorSpaceType::DeviceGray);
    space = *ColorUtility::csDeviceCMYK();
    EXPECT_EQ(space.info()->type(), eColorSpaceType::DeviceCMYK);
    const ColorSpace copy(space);
    EXPECT_EQ(copy, space);
    EXPECT_EQ(copy.info()->type(), eColorSpaceType::DeviceCMYK);
}

TEST(ColorSpaces, DataStreamRoundTripMakesANewEqualSpace)
{
    // The description contains Name, Reference and Stream values inside variants, and QDataStream
    // can only handle such custom types once they are registered.
    pdf::registerObjectMetaTypes();
    const pdf::ColorSpacePtr original = ColorUtility::csSeparationAll();
    const QByteArray bytes = streamed(original);
    pdf::ColorSpacePtr read = ColorUtility::csDeviceGray();
    // A second holder of the old space. Reading must replace the pointer and leave the shared
    // object alone, so this one still has to say DeviceGray at the end. Colours behave
    // differently: reading into a held ColorPtr changes the object itself.
    const pdf::ColorSpacePtr before = read;
    QDataStream in(bytes);
    in >> read;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_NE(read, original);
    EXPECT_EQ(*read, *original);
    EXPECT_EQ(before->info()->type(), eColorSpaceType::DeviceGray);
}

/*
 * Checks colours, each a list of float components tied to a ColorSpace, from the standard colour
 * table and the ColorUtility factories through to comparison, streaming and text. The text form is
 * the Base64 of the binary stream form, so the tests on bytes, on malformed texts and on QVariant
 * conversion all lean on the same layout. Tests that read a colour back register the meta types
 * first, since the space travels as variants holding custom types. Much of the checking separates
 * object identity, compared by pointer, from equality of contents.
 */
#include "tests/PDF/Objects/Streamed.h"

#include "PDF/Objects/Color.h"
#include "PDF/Objects/ColorUtility.h"
#include "PDF/Objects/MetaTypes.h"
#include "PDF/Objects/Name.h"
#include "toolbox/error/exception.h"

#include <QColor>
#include <QDataStream>

#include <gtest/gtest.h>

using pdf::Color;
using pdf::ColorPtr;
using pdf::ColorUtility;
using pdf::eColor;
using pdf::eColorSpaceType;
using pdf::test::streamed;

namespace {

} // namespace

// Runs each table row in both directions, enum to text and back, and then through the factory. The
// debug text gives family and components together, which shows that All and AllEmpty differ only
// in their tint, 1 against 0.
TEST(Colors, StandardColorsAndTheirTexts)
{
    struct Case
    {
        eColor color;
        const char* text;
        const char* debug;
    };
    const Case cases[] = {
        {eColor::SeparationNone, "$Separation::None", "Color: Separation [1]"},
        {eColor::SeparationAll, "$Separation::All", "Color: Separation [1]"},
        {eColor::SeparationAllEmpty, "$Separation::AllEmpty", "Color: Separation [0]"},
        {eColor::CmykCyan, "$Cmyk::Cyan", "Color: DeviceCMYK [1, 0, 0, 0]"},
        {eColor::CmykMagenta, "$Cmyk::Magenta", "Color: DeviceCMYK [0, 1, 0, 0]"},
        {eColor::CmykYellow, "$Cmyk::Yellow", "Color: DeviceCMYK [0, 0, 1, 0]"},
        {eColor::CmykBlack, "$Cmyk::Black", "Color: DeviceCMYK [0, 0, 0, 1]"},
        {eColor::CmykWhite, "$Cmyk::White", "Color: DeviceCMYK [0, 0, 0, 0]"},
        {eColor::CmykLightGray, "$Cmyk::LightGray", "Color: DeviceCMYK [0, 0, 0, 0.098]"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ColorUtility::standardColorToString(test.color), test.text);
        EXPECT_EQ(ColorUtility::stringToStandardColor(test.text), test.color);
        const ColorPtr color = ColorUtility::fromStandardColor(test.color);
        ASSERT_TRUE(color) << test.text;
        EXPECT_EQ(color->debugString(), test.debug);
    }
    // Compares the stored float exactly, since the debug text above could hide a difference by
    // rounding.
    EXPECT_EQ(ColorUtility::fromCMYK(0, 0, 0, 0.098f)->components().at(3), 0.098f);
    EXPECT_STREQ(ColorUtility::Constants::kColorSeparationAll, "$Separation::All");
}

TEST(Colors, NullStandsForNoColorAndForUnknownTexts)
{
    EXPECT_FALSE(ColorUtility::fromStandardColor(eColor::Null));
    EXPECT_EQ(ColorUtility::standardColorToString(eColor::Null), "$Null");
    EXPECT_EQ(ColorUtility::stringToStandardColor("$Null"), eColor::Null);
    // Text that matches no constant gives Null and does not throw: a missing prefix, wrong case
    // and a null pointer all end there. A caller therefore cannot tell an unknown text from
    // "$Null" by the result alone.
    EXPECT_EQ(ColorUtility::stringToStandardColor("Cyan"), eColor::Null);
    EXPECT_EQ(ColorUtility::stringToStandardColor("$cmyk::cyan"), eColor::Null);
    EXPECT_EQ(ColorUtility::stringToStandardColor(nullptr), eColor::Null);
}

TEST(Colors, UnknownStandardColorsThrow)
{
    // A value without a constant. Unlike unknown texts, unknown enum values throw; giving eColor a
    // member with the value 10 would break this test.
    const auto beyond = static_cast<eColor>(10);
    try {
        ColorUtility::fromStandardColor(beyond);
        FAIL();
    } catch (const toolbox::error::exception& error) {
        EXPECT_STREQ(error.what(), "Provided color enum is not recognized by pdf::PDFColor::standardColor().");
        // The factory reports through the toolbox exception and marks it as not fatal, while the
        // text conversion below is only required to throw a std::runtime_error.
        EXPECT_FALSE(error.isFatal());
    }
    try {
        ColorUtility::standardColorToString(beyond);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "pdf::standardColorToString() - unknown pdf::eColor constant, can't convert to string");
    }
}

TEST(Colors, RegistrationAndNone)
{
    const ColorPtr registration = ColorUtility::registration();
    const ColorPtr allEmpty = ColorUtility::fromStandardColor(eColor::SeparationAllEmpty);
    // Same space but a different tint, so the colours are unequal. Below, registration and None
    // differ already in their spaces.
    EXPECT_EQ(*registration->colorSpace(), *allEmpty->colorSpace());
    EXPECT_NE(*registration, *allEmpty);
    EXPECT_EQ(*registration, *ColorUtility::registration());
    EXPECT_NE(*registration->colorSpace(), *ColorUtility::colorNone()->colorSpace());
    EXPECT_NE(*registration, *ColorUtility::colorNone());
    EXPECT_EQ(registration->colorSpace()->info()->separationName(), "All");
}

// Marks ask for the standard colours on every sheet: each standard family is
// one space object for the process, which an output knows again by its
// address, while every colour stays an object of its own.
TEST(Colors, StandardColorsShareOneSpacePerFamily)
{
    const ColorPtr registration = ColorUtility::registration();
    const ColorPtr again = ColorUtility::fromStandardColor(eColor::SeparationAll);
    // These checks compare pointers, not contents: two registration colours are separate objects
    // that hold the same space object. AllEmpty belongs to the same family and shares it too.
    EXPECT_NE(registration, again);
    EXPECT_EQ(registration->colorSpace(), again->colorSpace());
    EXPECT_EQ(registration->colorSpace(), ColorUtility::fromStandardColor(eColor::SeparationAllEmpty)->colorSpace());
    EXPECT_EQ(ColorUtility::colorNone()->colorSpace(),
              ColorUtility::fromStandardColor(eColor::SeparationNone)->colorSpace());
    EXPECT_EQ(ColorUtility::fromStandardColor(eColor::CmykCyan)->colorSpace(),
              ColorUtility::fromStandardColor(eColor::CmykLightGray)->colorSpace());
    EXPECT_NE(registration->colorSpace(), ColorUtility::colorNone()->colorSpace());
    // The builders still make a new space on every call.
    EXPECT_NE(ColorUtility::csSeparationAll(), ColorUtility::csSeparationAll());
}

TEST(Colors, EqualityToleratesSmallDifferences)
{
    // The tolerance lies between the two differences tried here: 0.00001 still counts as equal,
    // 0.0002 does not. Tightening or widening it beyond these bounds breaks a check.
    EXPECT_EQ(*ColorUtility::fromCMYK(0, 0, 0, 0.09999f), *ColorUtility::fromCMYK(0, 0, 0, 0.1f));
    EXPECT_NE(*ColorUtility::fromCMYK(0, 0, 0, 0.0998f), *ColorUtility::fromCMYK(0, 0, 0, 0.1f));
    // Colours of different spaces are unequal even where the components are all zero.
    EXPECT_NE(*ColorUtility::fromRGB(0, 0, 0), *ColorUtility::fromCMYK(0, 0, 0, 0));

    // An empty component list on the left equals a colour with three components in the same space,
    // while three components against one are unequal. Keep the operand order when changing this,
    // because the reverse comparisons are not checked.
    const Color noComponents(ColorUtility::csDeviceRGB(), {});
    const Color shorter(ColorUtility::csDeviceRGB(), {0.5f});
    const ColorPtr rgb = ColorUtility::fromRGB(0.5f, 0.2f, 0.1f);
    EXPECT_EQ(noComponents, *rgb);
    EXPECT_NE(*rgb, shorter);
}

TEST(Colors, CopiesShareTheColorSpace)
{
    const ColorPtr cyan = ColorUtility::fromCMYK(1, 0, 0, 0);
    const ColorPtr copy = cyan->clone();
    EXPECT_NE(copy, cyan);
    EXPECT_EQ(copy->colorSpace(), cyan->colorSpace());
    EXPECT_EQ(*copy, *cyan);
    // A factory colour brings its own new space on each call, so only clone() gives a shared one
    // here. The standard colours are the exception, with one space per family.
    EXPECT_NE(ColorUtility::fromCMYK(1, 0, 0, 0)->colorSpace(), cyan->colorSpace());
}

TEST(Colors, FactoriesUseTheirFamilies)
{
    EXPECT_EQ(ColorUtility::fromGray(0.5f)->colorSpace()->info()->type(), eColorSpaceType::DeviceGray);
    const ColorPtr calRGB = ColorUtility::fromCalRGB(0.1f, 0.2f, 0.3f, {0.95f, 1, 1.09f}, {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(calRGB->components(), (std::vector<float>{0.1f, 0.2f, 0.3f}));
    EXPECT_EQ(calRGB->colorSpace()->info()->type(), eColorSpaceType::CalRGB);
    EXPECT_EQ(ColorUtility::fromCalGray(0.4f, {0.95f, 1, 1.09f}, {0, 0, 0}, 1)->debugString(), "Color: CalGray [0.4]");
    EXPECT_EQ(ColorUtility::fromLab(50, 10, -10, {0.95f, 1, 1.09f}, {0, 0, 0}, {-128, 127, -128, 127})->debugString(),
              "Color: Lab [50, 10, -10]");
    // The component count comes from the stream's N entry, 3, and matches the three components
    // given.
    const auto profile = std::make_shared<pdf::Stream>(ColorUtility::Profiles::sRGB2014(), QVariantMap{{"N", 3}});
    const ColorPtr icc = ColorUtility::fromICCBased({0.2f, 0.4f, 0.6f}, profile);
    EXPECT_EQ(icc->colorSpace()->info()->componentCount(), 3);

    // The CMYK colour only describes how the spot looks at full tint. The colour itself has one
    // component, the tint 0.5, and not four.
    const ColorPtr gold = ColorUtility::fromSeparationColor("Gold", ColorUtility::fromCMYK(0, 0.2f, 1, 0), 0.5f);
    EXPECT_EQ(gold->colorSpace()->info()->separationName(), "Gold");
    EXPECT_EQ(gold->components(), std::vector<float>{0.5f});
}

TEST(Colors, FromQColor)
{
    // Alpha 0 and an invalid QColor both mean no colour, given back as a null pointer.
    EXPECT_FALSE(ColorUtility::fromQColor(QColor(10, 20, 30, 0)));
    EXPECT_FALSE(ColorUtility::fromQColor(QColor()));

    // A partial alpha is dropped, so 128 leaves no trace in the result. The channels are scaled by
    // 255: 51 / 255 = 0.2.
    const ColorPtr rgb = ColorUtility::fromQColor(QColor(255, 0, 51, 128));
    EXPECT_EQ(*rgb, *ColorUtility::fromRGB(1, 0, 0.2f));

    // QColor keeps its channels as 16-bit integers, so 0.1 does not come back exactly and the
    // comparison relies on the tolerance of colour equality.
    const ColorPtr cmyk = ColorUtility::fromQColor(QColor::fromCmykF(0.1, 0.2, 0.3, 0.4));
    EXPECT_EQ(*cmyk, *ColorUtility::fromCMYK(0.1f, 0.2f, 0.3f, 0.4f));

    // HSV input becomes CMYK, not RGB. Hue 0 at full saturation and value is pure red, which is no
    // cyan, full magenta, full yellow and no black.
    const ColorPtr fromHsv = ColorUtility::fromQColor(QColor::fromHsv(0, 255, 255));
    EXPECT_EQ(fromHsv->colorSpace()->info()->type(), eColorSpaceType::DeviceCMYK);
    EXPECT_EQ(*fromHsv, *ColorUtility::fromCMYK(0, 1, 1, 0));
}

TEST(Colors, StreamFormLayout)
{
    const QByteArray bytes = streamed(*ColorUtility::fromCMYK(1, 0, 0, 0));
    EXPECT_EQ(bytes.left(4), QByteArray::fromHex("00010000"));
    // The tail is a 4-byte big-endian count followed by one 8-byte double per component: 4 + 4 * 8
    // = 36 bytes. 3FF0000000000000 is 1.0, the cyan. The bytes between prefix and tail belong to
    // the colour space.
    EXPECT_EQ(bytes.right(36), QByteArray::fromHex("00000004"
                                                   "3FF0000000000000"
                                                   "0000000000000000"
                                                   "0000000000000000"
                                                   "0000000000000000"));
}

TEST(Colors, TextFormRoundTripMakesANewEqualColor)
{
    pdf::registerObjectMetaTypes();
    for (const ColorPtr& original :
         {ColorUtility::fromCMYK(0, 0, 0, 0.098f), ColorUtility::registration(),
          ColorUtility::fromSeparationColor("Gold", ColorUtility::fromRGB(1, 0.5f, 0), 0.25f)}) {
        const QString text = Color::asQString(original);
        // Ties the text to the stream form, so a change of the binary layout also changes texts
        // that were saved earlier.
        EXPECT_EQ(QByteArray::fromBase64(text.toLatin1()), streamed(*original));
        const ColorPtr read = Color::fromQString(text);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, *original) << original->debugString();
        // Reading builds a new space, so a colour that has been through text no longer shares the
        // address of a standard family's space, though it still compares equal.
        EXPECT_NE(read->colorSpace(), original->colorSpace());
        EXPECT_EQ(read->debugString(), original->debugString());
    }
}

TEST(Colors, NoColorHasAnEmptyText)
{
    // A null colour and the null text stand for each other, so no colour survives the round trip
    // without an error.
    EXPECT_EQ(Color::asQString(ColorPtr()), QString());
    EXPECT_FALSE(Color::fromQString(QString()));
}

TEST(Colors, MalformedTextsAreClearErrors)
{
    pdf::registerObjectMetaTypes();
    const QByteArray good = streamed(*ColorUtility::registration());
    // With no components the count is the last thing in the stream, so replacing the final four
    // bytes changes just the count. 7FFFFFFF promises 2147483647 components with no data behind
    // them, and FFFFFFFF reads as -1.
    QByteArray hugeCount = streamed(Color(ColorUtility::csDeviceGray(), {}));
    hugeCount.replace(hugeCount.size() - 4, 4, QByteArray::fromHex("7FFFFFFF"));
    QByteArray negativeCount = hugeCount;
    negativeCount.replace(negativeCount.size() - 4, 4, QByteArray::fromHex("FFFFFFFF"));

    // Besides the two bad counts: characters outside the Base64 alphabet, a stream cut inside its
    // last component, one shorter than the four-byte prefix, and the prefix with nothing after it.
    const QString texts[] = {
        QStringLiteral("not base64 !"),
        QString::fromLatin1(good.left(good.size() - 3).toBase64()),
        QString::fromLatin1(good.left(3).toBase64()),
        QString::fromLatin1(hugeCount.toBase64()),
        QString::fromLatin1(negativeCount.toBase64()),
        QString::fromLatin1(QByteArray::fromHex("00010000").toBase64()),
    };
    // Any std::exception will do, because the failures come from different stages of reading.
    for (const QString& text : texts)
        EXPECT_THROW(Color::fromQString(text), std::exception) << text.toStdString();
}

TEST(Colors, NegativeCountKeepsTheOldComponents)
{
    pdf::registerObjectMetaTypes();
    QByteArray bytes = streamed(Color(ColorUtility::csDeviceCMYK(), {}));
    bytes.replace(bytes.size() - 4, 4, QByteArray::fromHex("FFFFFFFF"));
    Color color(ColorUtility::csDeviceGray(), {0.5f});
    QDataStream in(bytes);
    // The space is read before the count is refused, so the failed read leaves a mixed colour: the
    // new DeviceCMYK space with the old single component 0.5. Code that catches this error must
    // not go on using the object as if it were unchanged.
    EXPECT_THROW(color.deserialize(in), std::length_error);
    EXPECT_EQ(color.colorSpace()->info()->type(), eColorSpaceType::DeviceCMYK);
    EXPECT_EQ(color.components(), std::vector<float>{0.5f});
}

TEST(Colors, ReadingIntoAHeldPointerChangesTheSharedColor)
{
    pdf::registerObjectMetaTypes();
    ColorPtr target = ColorUtility::fromGray(0.5f);
    // Reading writes into the object the pointer already holds, so this second holder turns
    // magenta along with the target. To keep other holders unchanged, read into an empty pointer,
    // which is given a new colour as shown below.
    const ColorPtr otherHolder = target;
    const QByteArray bytes = streamed(ColorUtility::fromCMYK(0, 1, 0, 0));
    QDataStream in(bytes);
    in >> target;
    EXPECT_EQ(target, otherHolder);
    EXPECT_EQ(*otherHolder, *ColorUtility::fromCMYK(0, 1, 0, 0));

    ColorPtr empty;
    QDataStream again(bytes);
    again >> empty;
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, *ColorUtility::fromCMYK(0, 1, 0, 0));
}

TEST(Colors, MetaTypeRegistrationConvertsToAndFromText)
{
    pdf::registerObjectMetaTypes();
    // The second call checks that registering again does no harm.
    pdf::registerObjectMetaTypes();
    const int id = QMetaType::type("pdf::ColorPtr");
    ASSERT_NE(id, QMetaType::UnknownType);
    // The registered text name and the C++ type must lead to the same id, or a lookup by name
    // would find a type that variants made by fromValue() do not carry.
    EXPECT_EQ(id, qMetaTypeId<ColorPtr>());

    const ColorPtr cyan = ColorUtility::fromStandardColor(eColor::CmykCyan);
    QVariant variant = QVariant::fromValue(cyan);
    // canConvert, toString and the convert call below go through the registered converters, so a
    // property editor or settings text can hold a colour as a string.
    ASSERT_TRUE(variant.canConvert<QString>());
    const QString text = variant.toString();
    EXPECT_EQ(text, Color::asQString(cyan));

    QVariant back(text);
    ASSERT_TRUE(back.convert(id));
    EXPECT_EQ(*back.value<ColorPtr>(), *cyan);

    // Here the whole variant is streamed, not just the colour. For custom types QDataStream stores
    // the type's name and looks it up again when reading, so this also depends on the
    // registration.
    const QByteArray bytes = streamed(variant);
    QDataStream in(bytes);
    QVariant read;
    in >> read;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(*read.value<ColorPtr>(), *cyan);
    for (const char* name : {"pdf::NamePtr", "pdf::ReferencePtr", "pdf::StreamPtr"})
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
}

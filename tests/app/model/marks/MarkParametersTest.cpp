/*
 * Drives mark items through a document and checks how they treat writes: clamping to bounds,
 * keeping enumeration types, raising change signals and recording undo steps. The parameterized
 * suite takes one class, property and value at a time, writes through the generic store interface
 * and compares the text of what was stored. The remaining tests use typed items and mix handles,
 * setters and Qt properties, which have to lead to the same stored value. Each test gets its own
 * fixture, so undo counts start from zero and describe that test alone.
 */
#include "tests/app/model/marks/MarksFixture.h"
#include "tests/support/PrintedParamName.h"
#include "tests/support/QStringPrinting.h"

#include "app/model/marks/MarkKinds.h"
#include "toolbox/units/multi_unit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace app::model;
using toolbox::paper::universal_t;

// Takes the number_unit form, such as "40_cm", and wraps the parsed length so that the store
// receives the length type and not a string.
QVariant lengthOf(const char* text)
{
    return QVariant::fromValue(universal_t::fromString(QString::fromLatin1(text)));
}

// A write outside the bounds is stored as the nearer bound, in the bound's unit.
struct ClampCase
{
    // Class name without its namespace; the test puts "app::model::" in front before asking the
    // fixture for an item.
    const char* className;
    const char* property;
    // Must hold the type the property expects: a length from lengthOf, a double for scale and
    // fontSize, a QString for text.
    QVariant written;
    // Expected text in the form describe() gives. The unit is part of the comparison, so a clamp
    // that gave the right size in another unit would fail.
    const char* stored;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ClampCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ClampCase& c, std::ostream* out)
{
    *out << c.className << "." << c.property << " <- " << marks_test::describe(c.written).toStdString();
}

class MarkClamping : public ::testing::TestWithParam<ClampCase>
{
protected:
    marks_test::MarksFixture fixture;
};

// Writes and reads by property name, so one body serves all classes. The value is read back from
// the store after the write, which shows what was kept and not merely what was accepted.
TEST_P(MarkClamping, StoresTheClampedValue)
{
    const ClampCase& c = GetParam();
    const auto item = fixture.make(QString::fromLatin1("app::model::") + c.className);
    item->set_dataProperty(QString::fromLatin1(c.property), c.written);
    EXPECT_EQ(marks_test::describe(item->get_dataProperty(QString::fromLatin1(c.property))), c.stored);
}

// Cases come in contrasting groups. A margin of -5_pt becomes 0_pt on crop marks but stays on gap,
// folding and perforation marks, whose lower bound is negative. 40_cm is about 1134 pt, so width
// falls back to 1000_pt, while 1_in is 72 pt, lies inside and keeps its inch unit. -5_mm for a
// colour bar size turns into 0_pt because that bound is in points; the barcode height bounds are
// in centimetres, so 0.1_cm becomes 0.2_cm.
INSTANTIATE_TEST_SUITE_P(
    Bounds, MarkClamping,
    ::testing::Values(ClampCase{"CropMarksParameters", "margin", lengthOf("-5_pt"), "0_pt"},
                      ClampCase{"GapCropMarksParameters", "margin", lengthOf("-5_pt"), "-5_pt"},
                      ClampCase{"FoldingMarksParameters", "margin", lengthOf("-5_pt"), "-5_pt"},
                      ClampCase{"PerforationMarksParameters", "margin", lengthOf("-5_pt"), "-5_pt"},
                      ClampCase{"CropMarksParameters", "width", lengthOf("2000_pt"), "1000_pt"},
                      ClampCase{"GapCropMarksParameters", "width", lengthOf("2000_pt"), "1000_pt"},
                      ClampCase{"FoldingMarksParameters", "width", lengthOf("2000_pt"), "1000_pt"},
                      ClampCase{"PerforationMarksParameters", "width", lengthOf("2000_pt"), "1000_pt"},
                      ClampCase{"TrimLineParameters", "width", lengthOf("2000_pt"), "1000_pt"},
                      ClampCase{"CropMarksParameters", "width", lengthOf("40_cm"), "1000_pt"},
                      ClampCase{"CropMarksParameters", "width", lengthOf("1_in"), "1_in"},
                      ClampCase{"CollatingMarksParameters", "size", lengthOf("0.5_pt"), "1_pt"},
                      ClampCase{"CollatingMarksParameters", "size", lengthOf("150_pt"), "100_pt"},
                      ClampCase{"AngleMarkParameters", "width", lengthOf("200_pt"), "100_pt"},
                      ClampCase{"AngleMarkParameters", "length", lengthOf("200_pt"), "200_pt"},
                      ClampCase{"StarTargetParameters", "scale", 0.0, "0.001"},
                      ClampCase{"BullEyeParameters", "scale", 5000.0, "1000"},
                      ClampCase{"StarTargetParameters", "distance", lengthOf("20000_pt"), "14400_pt"},
                      ClampCase{"BullEyeParameters", "distance", lengthOf("-1_pt"), "0_pt"},
                      ClampCase{"CustomTextParameters", "fontSize", 100.0, "72"},
                      ClampCase{"PlateNamesParameters", "fontSize", 2.0, "4"},
                      ClampCase{"CustomTextParameters", "offsetHorizontal", lengthOf("15000_pt"), "14400_pt"},
                      ClampCase{"CustomTextParameters", "offsetVertical", lengthOf("12000_pt"), "12000_pt"},
                      ClampCase{"BarcodeParameters", "scale", 0.0, "0.001"},
                      ClampCase{"BarcodeParameters", "height", lengthOf("0.1_cm"), "0.2_cm"},
                      ClampCase{"BarcodeParameters", "height", lengthOf("200_cm"), "100_cm"},
                      ClampCase{"ColorBarParameters", "size", lengthOf("-5_mm"), "0_pt"},
                      ClampCase{"ColorBarParameters", "offsetVertical", lengthOf("12000_pt"), "10000_pt"},
                      ClampCase{"ColorBarAutoParameters", "spacing", lengthOf("20000_pt"), "10000_pt"},
                      ClampCase{"CustomMarkParameters", "scale", 0.0, "0.001"},
                      ClampCase{"CustomMarkParameters", "scale", 2000.0, "1000"},
                      ClampCase{"CustomMarkParameters", "offsetHorizontal", lengthOf("-11000_pt"), "-10000_pt"},
                      // Text is never clamped; an empty text is accepted.
                      ClampCase{"CustomTextParameters", "text", QString(), ""}),
    folvane::test::PrintedParamName());

class MarkItems : public ::testing::Test
{
protected:
    marks_test::MarksFixture fixture;
};

// The name includes the namespace and is the same text that the fixture accepts to construct an
// item, so it can be used to create another item of that class.
TEST_F(MarkItems, TypeNameIsTheMostDerivedClass)
{
    EXPECT_EQ(fixture.make<BullEyeParameters>()->typeName(), "app::model::BullEyeParameters");
    EXPECT_EQ(fixture.make<GapCropMarksParameters>()->typeName(), "app::model::GapCropMarksParameters");
}

TEST_F(MarkItems, HandlesReadAndWriteTheStore)
{
    const auto crop = fixture.make<CropMarksParameters>();
    EXPECT_EQ(crop->color.get(), FVMetaStore::eMarksColor::Registration);
    EXPECT_EQ(crop->margin.get(), universal_t::fromString("2_mm"));
    EXPECT_TRUE(crop->skipEmptyPages.get());

    // A write through the handle is clamped just like a write by name: 2000_pt exceeds the 1000_pt
    // limit, and the getter then sees 1000_pt.
    crop->length.set(universal_t::fromString("2000_pt"));
    EXPECT_EQ(crop->get_length().toString(), "1000_pt");

    const auto perforation = fixture.make<PerforationMarksParameters>();
    EXPECT_EQ(perforation->side.get(), pdf::ePageSide::Top);
    EXPECT_EQ(perforation->intervals.get().toString(), "mm;10");
}

// Loading a preset writes the stored numbers of enumerations: they must keep
// the enumeration's type, so that the handles and QML read them.
TEST_F(MarkItems, EnumerationWrittenAsNumberKeepsItsType)
{
    const auto crop = fixture.make<CropMarksParameters>();
    // The plain int 3 has to arrive as the enumerator with value 3, Magenta. Checking userType as
    // well matters, because a stored int would describe itself as the same number.
    crop->set_dataProperty("color", 3);
    EXPECT_EQ(crop->get_dataProperty("color").userType(), qMetaTypeId<FVMetaStore::eMarksColor>());
    EXPECT_EQ(crop->color.get(), FVMetaStore::eMarksColor::Magenta);

    const auto barcode = fixture.make<BarcodeParameters>();
    // This write takes the route through the Qt property system, as QML does, and not the store's
    // own setter.
    barcode->setProperty("type", BarcodeParameters::QRCode);
    EXPECT_EQ(barcode->type.get(), BarcodeParameters::QRCode);
    // Choosing another barcode type leaves the scale at its default of 2.
    EXPECT_EQ(barcode->get_scale(), 2.0);
}

TEST_F(MarkItems, WriteRaisesOnlyItsOwnChangeSignal)
{
    const auto text = fixture.make<CustomTextParameters>();
    int fontSizeChanges = 0;
    int otherChanges = 0;
    QObject::connect(text.get(), &CustomTextParameters::fontSizeChanged, [&] { ++fontSizeChanges; });
    QObject::connect(text.get(), &CustomTextParameters::textChanged, [&] { ++otherChanges; });
    QObject::connect(text.get(), &CustomTextParameters::flipChanged, [&] { ++otherChanges; });

    // QObject::setProperty returns true for a declared property and false when it merely adds a
    // dynamic one, so the result proves that the name reaches the real property.
    EXPECT_TRUE(text->setProperty("fontSize", 12.0));
    EXPECT_EQ(fontSizeChanges, 1);
    // Writing the value already held must be a no-op: the signal count stays at 1, and the undo
    // count checked at the end stays at 1 too.
    text->set_fontSize(12.0);
    EXPECT_EQ(fontSizeChanges, 1);
    EXPECT_EQ(otherChanges, 0);
    EXPECT_EQ(fixture.stack->count(), 1);
}

TEST_F(MarkItems, StarTargetLocations)
{
    const auto star = fixture.make<StarTargetParameters>();
    // A new star target starts with mask 15, so each of the four corner bits has to report as
    // shown.
    for (bitmask_t corner : {StarTargetParameters::TopLeft, StarTargetParameters::TopRight,
                             StarTargetParameters::BottomLeft, StarTargetParameters::BottomRight})
        EXPECT_TRUE(star->location(corner)) << corner;

    // TopRight is the bit with value 2, so clearing it takes the mask from 15 to 13 and records
    // one undo step.
    star->setLocation(StarTargetParameters::TopRight, false);
    EXPECT_EQ(star->get_mask(), 13u);
    EXPECT_EQ(fixture.stack->count(), 1);
    // Hiding a corner that is already hidden changes no bit and must not add a second undo step,
    // or the user would have to undo twice for one visible change.
    star->setLocation(StarTargetParameters::TopRight, false);
    EXPECT_EQ(star->get_mask(), 13u);
    EXPECT_EQ(fixture.stack->count(), 1);

    // The single undo has to bring back the whole earlier mask, 15.
    fixture.stack->undo();
    EXPECT_EQ(star->get_mask(), 15u);
}

// Pins down how a location made of several bits behaves when the mask holds just some of them.
// Sharing one bit is enough to count as shown, so the test is an overlap and not a full match.
TEST_F(MarkItems, OneSharedBitCountsAsShown)
{
    const auto star = fixture.make<StarTargetParameters>();
    star->set_mask(StarTargetParameters::TopRight);
    const bitmask_t topCorners = StarTargetParameters::TopLeft | StarTargetParameters::TopRight;
    EXPECT_TRUE(star->location(topCorners));
    // The combined location already counts as shown through TopRight, so showing it again leaves
    // the mask at 2 and does not fill in TopLeft.
    star->setLocation(topCorners, true);
    EXPECT_EQ(star->get_mask(), 2u);
    // Hiding clears all bits of the combined location, which takes the mask from 2 to 0.
    star->setLocation(topCorners, false);
    EXPECT_EQ(star->get_mask(), 0u);
}

TEST_F(MarkItems, BullEyeLocations)
{
    const auto bullEye = fixture.make<BullEyeParameters>();
    EXPECT_EQ(bullEye->get_mask(), 3u);
    // Corners is a single switch here, unlike the four separate corners of the star target. Hiding
    // it leaves Center alone, and showing it again returns the mask to 3.
    bullEye->setLocation(BullEyeParameters::Corners, false);
    EXPECT_EQ(bullEye->get_mask(), static_cast<bitmask_t>(BullEyeParameters::Center));
    bullEye->setLocation(BullEyeParameters::Corners, true);
    EXPECT_EQ(bullEye->get_mask(), 3u);
}

TEST_F(MarkItems, NewMarksPrintOnBothSidesExceptTheAngleMark)
{
    // The argument is a tag whose nested type names the mark class; the generic lambda is
    // instantiated once per kind. A kind added to that list is therefore checked here without a
    // change to this test.
    forEachMarkKind([this](auto kind) {
        using Kind = typename decltype(kind)::type;
        const auto item = fixture.make<Kind>();
        const auto expected =
            std::is_same_v<Kind, AngleMarkParameters> ? MarkParameters::FrontsOnly : MarkParameters::BothSides;
        EXPECT_EQ(item->get_printOn(), expected) << item->typeName().toStdString();
        EXPECT_TRUE(item->get_enabled());
    });
    // Creating items, including the angle mark with its different start value, must leave nothing
    // on the undo stack.
    EXPECT_EQ(fixture.stack->count(), 0);
}

TEST_F(MarkItems, AngleMarkStartsOnFrontsWithoutUndoStep)
{
    const auto angle = fixture.make<AngleMarkParameters>();
    EXPECT_EQ(angle->get_printOn(), MarkParameters::FrontsOnly);
    EXPECT_EQ(fixture.stack->count(), 0);
    // Creation must also leave undo recording switched on when it was on before.
    EXPECT_TRUE(fixture.document.isUndoEnabled());

    // Reset goes to the registered default, BothSides, and not to the FrontsOnly value that a new
    // angle mark starts with. The two differ for this class.
    angle->resetProperty("printOn");
    EXPECT_EQ(angle->get_printOn(), MarkParameters::BothSides);
}

// Counterpart to the previous test: creating an angle mark has to restore the undo state it found,
// and not simply switch undo on.
TEST_F(MarkItems, AngleMarkLeavesUndoOffWhenItWasOff)
{
    fixture.document.setUndoEnabled(false);
    // The item is dropped at once, since what counts is the effect of its creation on the
    // document.
    fixture.make<AngleMarkParameters>();
    EXPECT_FALSE(fixture.document.isUndoEnabled());
}

TEST_F(MarkItems, AngleMarkLoadedWithoutPrintOn)
{
    const auto angle = fixture.make<AngleMarkParameters>();
    QVariantMap stored = angle->serialize();
    // Imitates a stored angle mark that has no printOn entry.
    stored.remove("printOn");

    const auto kept = fixture.make<AngleMarkParameters>();
    // With false, a property absent from the map keeps its current value, so the start value
    // FrontsOnly survives.
    kept->deserialize(stored, false);
    EXPECT_EQ(kept->get_printOn(), MarkParameters::FrontsOnly);

    const auto reset = fixture.make<AngleMarkParameters>();
    // With true, a property absent from the map goes back to its registered default, so the same
    // map yields BothSides.
    reset->deserialize(stored, true);
    EXPECT_EQ(reset->get_printOn(), MarkParameters::BothSides);
}

} // namespace

/*
 * Sends mark items through the preset XML form and back, and compares the type and text of each
 * stored property before and after. One test covers the defaults of all kinds, the other covers
 * edited values that are easy to lose in text, such as enumerations, units and markup characters.
 */
#include "tests/app/model/marks/MarksFixture.h"
#include "tests/support/QStringPrinting.h"

#include "app/model/marks/MarkKinds.h"
#include "toolbox/units/multi_unit.h"

#include <gtest/gtest.h>

namespace {

using namespace app::model;
using toolbox::paper::universal_t;

class MarkXmlRoundTrip : public ::testing::Test
{
protected:
    // Stores the item as a preset does and loads the text into a new item of its class.
    toolbox::qt::model::DataStorePtr reload(const toolbox::qt::model::DataStorePtr& item)
    {
        const QVariantMap stored = marks_test::throughXml(item->serialize());
        // The class comes from the stored map itself, so this also proves that model_type survives
        // the XML.
        const auto loaded = fixture.make(stored.value("model_type").toString());
        // With true, a property lost on the way falls back to its registered default instead of
        // keeping the new item's start value. For the angle mark's printOn these differ, so a loss
        // would show.
        loaded->deserialize(stored, true);
        return loaded;
    }

    marks_test::MarksFixture fixture;
};

TEST_F(MarkXmlRoundTrip, EveryKindReadsBackItsDefaults)
{
    // Runs for each kind in the shared list, so a new kind is covered without a change here.
    forEachMarkKind([this](auto kind) {
        const auto item = fixture.make<typename decltype(kind)::type>();
        EXPECT_EQ(marks_test::typedValues(reload(item)), marks_test::typedValues(item))
            << item->typeName().toStdString();
    });
}

TEST_F(MarkXmlRoundTrip, EditedValuesKeepTypesAndUnits)
{
    const auto perforation = fixture.make<PerforationMarksParameters>();
    perforation->set_side(pdf::ePageSide::Right);
    // Inch gaps with a fraction: both the unit and the 2.5 have to come back unchanged.
    perforation->set_intervals(GapValues(QStringLiteral("in;1 2.5"), toolbox::physical::units::pt));
    perforation->set_margin(universal_t::fromString("1_in"));
    perforation->set_color(FVMetaStore::eMarksColor::Yellow);
    perforation->set_label(QStringLiteral("Perforation Marks #2"));
    perforation->set_enabled(false);
    perforation->set_printOn(MarkParameters::BacksOnly);

    const auto custom = fixture.make<CustomMarkParameters>();
    custom->set_angle(pdf::eRotation::Rotation270);
    custom->set_location(pdf::eSheetSide::CenterHorizontal);
    custom->set_scale(0.25);
    // The ampersand and angle brackets have meaning in XML and come back intact only if they are
    // escaped on writing.
    custom->set_image(QStringLiteral("Logo & <Stamp>.pdf"));

    const auto star = fixture.make<StarTargetParameters>();
    // Sets two of the four bits, so a reload that fell back to the default of 15 would be noticed.
    star->set_mask(StarTargetParameters::BottomLeft | StarTargetParameters::TopRight);

    const auto barcode = fixture.make<BarcodeParameters>();
    barcode->set_type(BarcodeParameters::DataMatrix);
    barcode->set_text(QStringLiteral("{filename} {sheet}"));

    const auto plates = fixture.make<PlateNamesParameters>();
    plates->set_colorsToUse(PlateNamesParameters::Spot);

    const auto angle = fixture.make<AngleMarkParameters>();
    angle->set_position(pdf::imposition::eCornerPosition::RightBottom);

    // The element type is spelled out because the items are shared pointers to different classes,
    // from which no common list type could be deduced.
    for (const toolbox::qt::model::DataStorePtr& item :
         std::initializer_list<toolbox::qt::model::DataStorePtr>{perforation, custom, star, barcode, plates, angle}) {
        const auto loaded = reload(item);
        EXPECT_EQ(marks_test::typedValues(loaded), marks_test::typedValues(item)) << item->metaObject()->className();
    }
}

} // namespace

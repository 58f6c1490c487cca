// Every registered property of every mark kind, compared with the tables that
// stored presets and the imposition engine rely on.
#include "tests/app/model/marks/MarksFixture.h"
#include "tests/support/QStringPrinting.h"

#include "app/model/marks/MarkParameters.h"

#include <QMetaObject>
#include <QSet>

#include <gtest/gtest.h>

#include <vector>

namespace {

using toolbox::qt::model::DataStore;

// One expected property, with everything held as text so that the same row shape fits lengths,
// numbers, flags and enumerations. The texts follow describe(): "none" means that no bound is
// registered, and an enumeration default is its number.
struct PropertyRow
{
    const char* name;
    // Compared character by character with the name known to QMetaType, so it must be fully
    // qualified and match the registered spelling.
    const char* type;
    // Includes the unit as registered: "0_mm" and "0_pt" are the same length but different texts,
    // and a row with the wrong one fails.
    const char* defaultValue;
    const char* minimum;
    const char* maximum;
};

// Rows hold what a kind adds to the common ones; RegistersExactlyTheTable puts markBaseRows in
// front.
struct KindTable
{
    const char* className;
    std::vector<PropertyRow> rows;
};

// These four constants are type names for the second column. They share words with some property
// names, so {"length", length, ...} is a property called length whose type is the length type.
const char* const color = "FVMetaStore::eMarksColor";
const char* const length = "toolbox::paper::universal_t";
const char* const sheetSide = "pdf::eSheetSide";
const char* const sideAlign = "pdf::eSheetSideAlign";

// Properties common to all kinds. The printOn default is 0 for the angle mark as well, although a
// new angle mark starts with another value: the row describes the registered default and not the
// value of a fresh item.
const std::vector<PropertyRow> markBaseRows = {
    {"enabled", "bool", "true", "none", "none"},
    {"label", "QString", "", "none", "none"},
    {"printOn", "app::model::MarkParameters::ePrintMarkOn", "0", "none", "none"},
};

// The two registration targets differ just in their starting mask and image. The mask is passed as
// text: "15" has four bits set for the star target, "3" has two for the bull's eye.
std::vector<PropertyRow> registrationTarget(const char* mask, const char* image)
{
    return {
        {"mask", "uint", mask, "none", "none"},
        {"image", "QString", image, "none", "none"},
        {"distance", length, "0_pt", "0_pt", "14400_pt"},
        {"scale", "double", "1", "0.001", "1000"},
        {"relativeToContent", "bool", "true", "none", "none"},
    };
}

// Shared by gap crop marks and folding marks. The margin may go down to -1000_pt here, whereas the
// crop marks table starts at 0_pt.
const std::vector<PropertyRow> gapMarkRows = {
    {"color", color, "1", "none", "none"},
    {"margin", length, "2_mm", "-1000_pt", "1000_pt"},
    {"length", length, "3_mm", "0_pt", "1000_pt"},
    {"width", length, "0.07_mm", "0_pt", "1000_pt"},
    {"outsideOnly", "bool", "false", "none", "none"},
};

// Has to stay below gapMarkRows and registrationTarget's constants. Objects in one source file are
// initialized from top to bottom, and this table copies gapMarkRows while it is being built, so
// moving it up would copy a vector that is not yet constructed.
const std::vector<KindTable> kindTables = {
    {"app::model::StarTargetParameters", registrationTarget("15", "Star.pdf")},
    {"app::model::BullEyeParameters", registrationTarget("3", "BullEye.pdf")},
    {"app::model::CropMarksParameters",
     {
         {"color", color, "1", "none", "none"},
         {"margin", length, "2_mm", "0_pt", "1000_pt"},
         {"length", length, "3_mm", "0_pt", "1000_pt"},
         {"width", length, "0.07_mm", "0_pt", "1000_pt"},
         {"offset", length, "0_mm", "-1000_pt", "1000_pt"},
         {"inverted", "bool", "false", "none", "none"},
         {"skipEmptyPages", "bool", "true", "none", "none"},
         {"outsideOnly", "bool", "false", "none", "none"},
     }},
    {"app::model::GapCropMarksParameters", gapMarkRows},
    {"app::model::FoldingMarksParameters", gapMarkRows},
    {"app::model::PerforationMarksParameters",
     {
         {"side", "pdf::ePageSide", "1", "none", "none"},
         {"intervals", "app::model::GapValues", "mm;10", "none", "none"},
         {"color", color, "1", "none", "none"},
         {"margin", length, "2_mm", "-1000_pt", "1000_pt"},
         {"length", length, "3_mm", "0_pt", "1000_pt"},
         {"width", length, "0.07_mm", "0_pt", "1000_pt"},
         {"outsideOnly", "bool", "false", "none", "none"},
         {"dashedLine", "bool", "false", "none", "none"},
         {"flipOnBacks", "bool", "true", "none", "none"},
     }},
    {"app::model::TrimLineParameters",
     {
         {"width", length, "0.07_mm", "0_pt", "1000_pt"},
         {"offset", length, "0_pt", "-1000_pt", "1000_pt"},
         {"color", color, "3", "none", "none"},
     }},
    {"app::model::CollatingMarksParameters",
     {
         {"size", length, "9_pt", "1_pt", "100_pt"},
         {"color", color, "1", "none", "none"},
         {"addNumbers", "bool", "true", "none", "none"},
     }},
    {"app::model::AngleMarkParameters",
     {
         {"position", "pdf::imposition::eCornerPosition", "0", "none", "none"},
         {"offsetHorizontal", length, "5_mm", "0_pt", "1000_pt"},
         {"offsetVertical", length, "5_mm", "0_pt", "1000_pt"},
         {"length", length, "5_mm", "0_pt", "1000_pt"},
         {"width", length, "0.4_mm", "0_pt", "100_pt"},
     }},
    {"app::model::CustomTextParameters",
     {
         {"relativeToContent", "bool", "true", "none", "none"},
         {"location", sheetSide, "0", "none", "none"},
         {"alignment", sideAlign, "0", "none", "none"},
         {"offsetHorizontal", length, "0_pt", "-14400_pt", "14400_pt"},
         {"offsetVertical", length, "0_pt", "-14400_pt", "14400_pt"},
         {"text", "QString", "File {filename}, imposed on {date} {time}", "none", "none"},
         {"fontSize", "double", "9", "4", "72"},
         {"color", color, "1", "none", "none"},
         {"flip", "bool", "false", "none", "none"},
     }},
    {"app::model::PlateNamesParameters",
     {
         {"relativeToContent", "bool", "true", "none", "none"},
         {"location", sheetSide, "0", "none", "none"},
         {"alignment", sideAlign, "0", "none", "none"},
         {"offsetHorizontal", length, "0_pt", "-14400_pt", "14400_pt"},
         {"offsetVertical", length, "0_pt", "-14400_pt", "14400_pt"},
         {"fontSize", "double", "9", "4", "72"},
         {"flip", "bool", "false", "none", "none"},
         {"colorsToUse", "app::model::PlateNamesParameters::eColorsToUse", "1", "none", "none"},
     }},
    {"app::model::BarcodeParameters",
     {
         {"relativeToContent", "bool", "false", "none", "none"},
         {"location", sheetSide, "1", "none", "none"},
         {"alignment", sideAlign, "1", "none", "none"},
         {"type", "app::model::BarcodeParameters::eType", "0", "none", "none"},
         {"offsetHorizontal", length, "0_pt", "-14400_pt", "14400_pt"},
         {"offsetVertical", length, "0.5_cm", "-14400_pt", "14400_pt"},
         {"text", "QString", "123", "none", "none"},
         {"scale", "double", "2", "0.001", "1000"},
         {"height", length, "0.5_cm", "0.2_cm", "100_cm"},
         {"color", color, "1", "none", "none"},
     }},
    {"app::model::ColorBarParameters",
     {
         {"tiled", "bool", "false", "none", "none"},
         {"relativeToContent", "bool", "true", "none", "none"},
         {"location", sheetSide, "0", "none", "none"},
         {"alignment", sideAlign, "0", "none", "none"},
         {"size", length, "10_mm", "0_pt", "10000_pt"},
         {"offsetHorizontal", length, "0_pt", "-10000_pt", "10000_pt"},
         {"offsetVertical", length, "0_pt", "-10000_pt", "10000_pt"},
         {"image", "QString", "default.pdf", "none", "none"},
     }},
    {"app::model::ColorBarAutoParameters",
     {
         {"tiled", "bool", "false", "none", "none"},
         {"relativeToContent", "bool", "true", "none", "none"},
         {"location", sheetSide, "0", "none", "none"},
         {"alignment", sideAlign, "0", "none", "none"},
         {"size", length, "10_mm", "0_pt", "10000_pt"},
         {"offsetHorizontal", length, "0_pt", "-10000_pt", "10000_pt"},
         {"offsetVertical", length, "0_pt", "-10000_pt", "10000_pt"},
         {"spacing", length, "1_mm", "0_pt", "10000_pt"},
         {"colorsToUse", "app::model::ColorBarAutoParameters::eColorsToUse", "1", "none", "none"},
     }},
    {"app::model::CustomMarkParameters",
     {
         {"relativeToContent", "bool", "true", "none", "none"},
         {"beforePages", "bool", "false", "none", "none"},
         {"location", sheetSide, "0", "none", "none"},
         {"alignment", sideAlign, "0", "none", "none"},
         {"angle", "pdf::eRotation", "0", "none", "none"},
         {"multipageMark", "bool", "false", "none", "none"},
         {"flipOnBacks", "bool", "false", "none", "none"},
         {"scale", "double", "1", "0.001", "1000"},
         {"offsetHorizontal", length, "0_pt", "-10000_pt", "10000_pt"},
         {"offsetVertical", length, "0_pt", "-10000_pt", "10000_pt"},
         {"image", "QString", "Approved.pdf", "none", "none"},
     }},
};

// Shows the class name in place of a dump of the whole table when a case fails.
void PrintTo(const KindTable& table, std::ostream* out)
{
    *out << table.className;
}

class MarkPropertyTables : public ::testing::TestWithParam<KindTable>
{
protected:
    marks_test::MarksFixture fixture;
};

// Checks both directions. The loop proves that each listed property exists with the expected type,
// default and bounds; the key comparison at the end proves that the item stores nothing beyond the
// list. A property added to a mark class therefore fails here until its row is added.
TEST_P(MarkPropertyTables, RegistersExactlyTheTable)
{
    const KindTable& table = GetParam();
    const toolbox::qt::model::DataStorePtr item = fixture.make(QString::fromLatin1(table.className));
    // Ends the test if the class name could not be constructed, before the item is dereferenced.
    ASSERT_TRUE(item);
    // The std::string makes this a comparison of characters; two const char pointers would be
    // compared by address.
    EXPECT_EQ(item->metaObject()->className(), std::string(table.className));

    // Works on a copy, because the base rows are shared by all kinds.
    std::vector<PropertyRow> rows = markBaseRows;
    rows.insert(rows.end(), table.rows.begin(), table.rows.end());

    QSet<QString> expectedKeys;
    for (const PropertyRow& row : rows) {
        // Adds the property name to any failure inside this pass of the loop, since the checks
        // below would otherwise not say which row they belong to.
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        expectedKeys.insert(name);
        // Must come before the lookup of the property's info. A missing property ends the test for
        // this kind, so later rows are not examined until it is fixed.
        ASSERT_TRUE(item->hasDataProperty(name));
        const DataStore::sDataPropertyInfo& info = item->get_dataPropertyInfo(name);
        EXPECT_STREQ(QMetaType::typeName(info.valueType), row.type);
        // The type the property was declared with and the type of its stored values must be the
        // same one.
        EXPECT_EQ(info.declaredType, info.valueType);
        EXPECT_EQ(info.type, DataStore::Value);
        // An absent minimum or maximum is an invalid QVariant, which describe() turns into "none",
        // so bounded and unbounded properties go through the same three comparisons.
        EXPECT_EQ(marks_test::describe(info.defaultValue), row.defaultValue);
        EXPECT_EQ(marks_test::describe(info.minimum), row.minimum);
        EXPECT_EQ(marks_test::describe(info.maximum), row.maximum);

        // The Qt property of the same name reads the stored value and has its change signal.
        EXPECT_EQ(item->property(row.name).userType(), info.valueType);
        // The lookup needs the full signature with its empty argument list, for example
        // "maskChanged()" for mask. It gives -1 when there is no such signal.
        const QByteArray signal = QByteArray(row.name) + "Changed()";
        EXPECT_GE(item->metaObject()->indexOfSignal(signal.constData()), 0);
    }

    QVariantMap stored = item->serialize();
    // The class name that a store writes next to its properties is not a registered property, so
    // it is taken out before the keys are compared.
    stored.remove(QStringLiteral("model_type"));
    const QStringList storedKeys = stored.keys();
    // Sets are used because the map yields its keys sorted, while the rows follow the order of the
    // tables.
    EXPECT_EQ(QSet<QString>(storedKeys.begin(), storedKeys.end()), expectedKeys);
}

// Compares the values a fresh item holds, where the test above looked at the registered defaults.
// These are separate things, as a class may set a start value of its own.
TEST_P(MarkPropertyTables, NewItemHoldsTheDefaults)
{
    const KindTable& table = GetParam();
    const auto item = fixture.make(QString::fromLatin1(table.className));
    // Goes through the kind's own rows without the base rows, because printOn of a new angle mark
    // does not equal its registered default. The other two base properties are checked after the
    // loop.
    for (const PropertyRow& row : table.rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(marks_test::describe(item->get_dataProperty(QString::fromLatin1(row.name))), row.defaultValue);
    }
    EXPECT_EQ(item->property("enabled"), true);
    EXPECT_EQ(item->property("label"), QString());
}

// Turns "app::model::CropMarksParameters" into "CropMarksParameters". GoogleTest accepts just
// letters, digits and underscores in a parameter name, so the colons have to go, and the remaining
// names must differ from each other.
std::string kindName(const ::testing::TestParamInfo<KindTable>& info)
{
    return QString::fromLatin1(info.param.className).section(QStringLiteral("::"), -1).toStdString();
}

// ValuesIn reads the table during static initialization, so this has to follow the definition of
// kindTables in the same file.
INSTANTIATE_TEST_SUITE_P(EveryKind, MarkPropertyTables, ::testing::ValuesIn(kindTables), kindName);

} // namespace

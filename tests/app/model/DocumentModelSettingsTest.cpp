// The settings of a job as stored presets and the imposition engine expect
// them: key, type, default and bounds of every one, in registration order.
#include "tests/app/model/DocumentFixture.h"
#include "tests/app/model/marks/MarksFixture.h"
#include "tests/support/QStringPrinting.h"

#include "PDF/Types/Enums.h"
#include "toolbox/error/event.h"
#include "toolbox/units/multi_unit.h"

#include <QMetaProperty>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

using marks_test::describe;

// One setting, with its values as text. The tests compare them with what describe() makes of the
// QVariants, so each must match that form to the letter, units included; "none" is the text
// expected where a setting has no bound.
struct SettingRow
{
    const char* key;
    const char* type;
    const char* defaultValue;
    const char* minimum;
    const char* maximum;
};

// Compared as strings with both the meta type name and the Qt property's type name, so the
// namespaces must be written out in full.
const char* const universal = "toolbox::paper::universal_t";
const char* const sheet = "toolbox::paper::multi_t";

// 57 rows, one for each value setting. The two lists and the class name are left out here and make
// up the 60 keys counted in StoredMapHoldsEveryKeyAndTheClassName, so a new setting needs a row
// here and a higher count there.
const std::vector<SettingRow> settingsTable = {
    {"sheetWidth", sheet, "842_pt;297_mm;11.693_in", "1_pt;", "14400_pt;"},
    {"sheetHeight", sheet, "1190_pt;420_mm;16.535_in", "1_pt;", "14400_pt;"},
    {"contentAlignmentH", "app::model::DocumentModel::eContentAlignment", "1", "none", "none"},
    {"contentAlignmentV", "app::model::DocumentModel::eContentAlignment", "1", "none", "none"},
    {"contentRotation", "app::model::DocumentModel::eContentRotation", "0", "none", "none"},
    {"contentMarginLeft", universal, "0_pt", "-14400_pt", "14400_pt"},
    {"contentMarginTop", universal, "0_pt", "-14400_pt", "14400_pt"},
    {"contentMarginRight", universal, "0_pt", "-14400_pt", "14400_pt"},
    {"contentMarginBottom", universal, "0_pt", "-14400_pt", "14400_pt"},
    {"enableDuplexPrinter", "bool", "true", "none", "none"},
    {"flipBackside", "bool", "false", "none", "none"},
    {"trimBoxAroundPages", "bool", "false", "none", "none"},
    {"backsideOffsetHorizontal", universal, "0_pt", "-14400_pt", "14400_pt"},
    {"backsideOffsetVertical", universal, "0_pt", "-14400_pt", "14400_pt"},
    {"sheetsOrder", "pdf::imposition::eReorderMode", "0", "none", "none"},
    {"columns", "int", "2", "1", "100"},
    {"rows", "int", "2", "1", "100"},
    {"automaticGrid", "bool", "false", "none", "none"},
    {"layoutType", "app::model::DocumentModel::eLayout", "0", "none", "none"},
    {"gapsHorizontal", "app::model::GapValues", "pt;10", "none", "none"},
    {"gapsVertical", "app::model::GapValues", "pt;10", "none", "none"},
    {"flipRules", "QString", "", "none", "none"},
    {"rotate90", "bool", "false", "none", "none"},
    {"dutchCutExtraColumns", "int", "1", "0", "100"},
    {"dutchCutExtraRows", "int", "1", "0", "100"},
    {"dutchCutPageCopies", "int", "1", "1", "100000"},
    {"dutchCutExtraFlipRules", "QString", "", "none", "none"},
    {"dutchCutExtraBlockAlignment", "pdf::imposition::eDutchCutExtraBlockAlignment", "0", "none", "none"},
    {"dutchCutCutStack", "bool", "false", "none", "none"},
    {"gridStepAndRepeatColumns", "int", "1", "1", "16"},
    {"gridStepAndRepeatRows", "int", "1", "1", "16"},
    {"gridStepAndRepeatGapH", universal, "1_cm", "0_pt", "1000_pt"},
    {"gridStepAndRepeatGapV", universal, "1_cm", "0_pt", "1000_pt"},
    {"cutStackPagesOrder", "pdf::imposition::eCutStackOrder", "0", "none", "none"},
    {"cutStackRightToLeft", "bool", "false", "none", "none"},
    {"cutStackDownToUp", "bool", "false", "none", "none"},
    {"stepAndRepeatCopiesOverride", "bool", "false", "none", "none"},
    {"stepAndRepeatCopies", "int", "8", "1", "100000"},
    {"shuffleGroupSize", "int", "1", "1", "2147483647"},
    {"shuffleRules", "QString", "1", "none", "none"},
    {"shuffleKeepFrontAndBacksTogetherInDuplexShuffle", "bool", "false", "none", "none"},
    {"bookletType", "pdf::imposition::booklet::eType", "0", "none", "none"},
    {"bookletMode", "pdf::imposition::booklet::eMode", "0", "none", "none"},
    {"bookletRightToLeft", "bool", "false", "none", "none"},
    {"bookletPerfectBound", "bool", "false", "none", "none"},
    {"bookletSheetsInGroup", "int", "1", "1", "10000"},
    {"bookletAddExtraPages", "bool", "false", "none", "none"},
    {"bookletManualFolding", "bool", "false", "none", "none"},
    {"bookletSheetsPerFold", "int", "1", "1", "10000"},
    {"bookletCreep", "bool", "false", "none", "none"},
    {"bookletCreepMode", "pdf::imposition::booklet::eCreepMode", "2", "none", "none"},
    {"bookletShiftOutsidePages", universal, "0_pt", "-1000_pt", "1000_pt"},
    {"bookletShiftInsidePages", universal, "0_pt", "-1000_pt", "1000_pt"},
    {"bookletCreepCalculatorMode", "int", "0", "0", "1"},
    {"bookletCreepCalculatorScale", "double", "1", "0.01", "100"},
    {"paperThickness", universal, "0.1_mm", "0_mm", "10_mm"},
    {"bookletFillersOnTheStitch", "bool", "false", "none", "none"},
};

// GoogleTest builds a new object of this class for each test, so a setting written in one test is
// back at its default in the next.
class DocumentModelSettings : public ::testing::Test
{
protected:
    model_test::DocumentFixture fixture;
};

TEST_F(DocumentModelSettings, EverySettingHasItsTypeDefaultAndBounds)
{
    const app::model::DocumentModel& model = fixture.model();
    for (const SettingRow& row : settingsTable) {
        SCOPED_TRACE(row.key);
        // A missing key ends the test here, before its info is looked up.
        ASSERT_TRUE(model.hasDataProperty(row.key));
        const auto& info = model.get_dataPropertyInfo(row.key);
        EXPECT_EQ(info.type, toolbox::qt::model::DataStore::Value);
        EXPECT_STREQ(QMetaType::typeName(info.defaultValue.userType()), row.type);
        EXPECT_EQ(describe(info.defaultValue), row.defaultValue);
        EXPECT_EQ(describe(info.minimum), row.minimum);
        EXPECT_EQ(describe(info.maximum), row.maximum);
        // Text alone doesn't show the type: a bound held as the string "100" could read like the
        // int 100. Where a bound exists, its type is therefore compared with the default's as
        // well.
        for (const QVariant& bound : {info.minimum, info.maximum}) {
            if (bound.isValid()) {
                EXPECT_EQ(bound.userType(), info.defaultValue.userType());
            }
        }
        // Nothing has been written yet, so the current value has to equal the default.
        EXPECT_EQ(info.value, info.defaultValue);
    }
}

// QML and the data store reach every setting through a Qt property of the
// same name and type.
TEST_F(DocumentModelSettings, EverySettingIsAQtPropertyOfItsType)
{
    const QMetaObject* meta = fixture.model().metaObject();
    for (const SettingRow& row : settingsTable) {
        SCOPED_TRACE(row.key);
        const int index = meta->indexOfProperty(row.key);
        // indexOfProperty gives -1 for an unknown name, and properties inherited from base classes
        // sit below propertyOffset. This one check refuses both, so the property must be declared
        // by the model's own class.
        ASSERT_GE(index, meta->propertyOffset());
        const QMetaProperty property = meta->property(index);
        EXPECT_STREQ(property.typeName(), row.type);
        EXPECT_TRUE(property.isWritable());
        EXPECT_TRUE(property.hasNotifySignal());
        // The signal is named after the key: "columns" needs columnsChanged.
        EXPECT_EQ(property.notifySignal().name(), QByteArray(row.key) + "Changed");
    }
}

// The two lists are registered as submodels, not values: they have no bounds, can't be written as
// properties and start empty. The model's accessors, the document's pointer lookup and the Qt
// properties are each checked for them.
TEST_F(DocumentModelSettings, TheListsAreSubmodelsOfTheirClasses)
{
    const app::model::DocumentModel& model = fixture.model();
    const QMetaObject* meta = model.metaObject();
    for (const char* key : {"marksList", "preprocessorsList"}) {
        SCOPED_TRACE(key);
        const auto& info = model.get_dataPropertyInfo(key);
        EXPECT_EQ(info.type, toolbox::qt::model::DataStore::Submodel);
        EXPECT_FALSE(info.minimum.isValid());
        EXPECT_FALSE(info.maximum.isValid());
        const QMetaProperty property = meta->property(meta->indexOfProperty(key));
        EXPECT_FALSE(property.isWritable());
        EXPECT_EQ(property.notifySignal().name(), QByteArray(key) + "Changed");
    }
    const auto marks = model.marksList();
    const auto preprocessors = model.preprocessorsList();
    ASSERT_TRUE(marks);
    ASSERT_TRUE(preprocessors);
    EXPECT_EQ(marks->count(), 0);
    EXPECT_EQ(preprocessors->count(), 0);
    EXPECT_EQ(marks->document(), fixture.document.get());
    // Going from the raw pointer back through the document must lead to the same list the model
    // hands out.
    EXPECT_EQ(fixture.document->smartPtrFor(marks.get()), marks);
    EXPECT_EQ(fixture.document->smartPtrFor(preprocessors.get()), preprocessors);
    // The Qt properties expose the lists as raw pointers, although the C++ accessors return smart
    // ones.
    EXPECT_STREQ(meta->property(meta->indexOfProperty("marksList")).typeName(), "app::model::MarksList*");
    EXPECT_STREQ(meta->property(meta->indexOfProperty("preprocessorsList")).typeName(),
                 "app::model::PreprocessorsList*");
}

// A value of another user type than the setting's is converted when Qt can,
// else refused: the setting takes its default and the wrong-type event is raised.
TEST_F(DocumentModelSettings, ValuesOfAnotherUserTypeAreConvertedOrRefused)
{
    // One write to a new model: the text the setting must read as afterwards, and whether the
    // write must raise an event.
    struct Case
    {
        const char* key;
        QVariant written;
        const char* stored;
        bool wrongType;
    };
    const QVariant length = QVariant::fromValue(toolbox::paper::universal_t::fromString("5_mm"));
    const QVariant gaps = QVariant::fromValue(app::model::GapValues(QStringLiteral("mm;5"), toolbox::paper::units::pt));
    // Being a length isn't enough: a universal_t is refused for sheetWidth, which holds a multi_t,
    // and the read gives 842_pt;297_mm;11.693_in. The string "mm;5 6" does convert to GapValues,
    // so it is stored and raises no event.
    const std::vector<Case> cases = {
        {"gapsHorizontal", length, "pt;10", true},
        {"gapsHorizontal", QVariant::fromValue(pdf::eRotation::Rotation90), "pt;10", true},
        {"gapsHorizontal", QStringLiteral("mm;5 6"), "mm;5 6", false},
        {"sheetWidth", length, "842_pt;297_mm;11.693_in", true},
        {"contentMarginLeft", gaps, "0_pt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " <- " + QMetaType::typeName(c.written.userType()));
        // Each case gets its own document, because three of them write gapsHorizontal and must not
        // see each other's result.
        model_test::DocumentFixture job;
        toolbox::error::event_context events;
        job.model().set_dataProperty(c.key, c.written);
        const QVariant stored = job.model().get_dataProperty(c.key);
        // Whether converted or refused, the value read back must have the setting's own type,
        // never that of the variant written.
        EXPECT_EQ(stored.userType(), job.model().get_dataPropertyInfo(c.key).defaultValue.userType());
        EXPECT_EQ(describe(stored), c.stored);
        // This has to be an ASSERT: front() below needs at least one event.
        ASSERT_EQ(events.events().size(), c.wrongType ? 1u : 0u);
        if (c.wrongType) {
            EXPECT_EQ(events.events().front().eventType(), 9);
        }
    }
}

TEST_F(DocumentModelSettings, StoredMapHoldsEveryKeyAndTheClassName)
{
    QStringList expected{QStringLiteral("model_type"), QStringLiteral("marksList"),
                         QStringLiteral("preprocessorsList")};
    for (const SettingRow& row : settingsTable)
        expected.append(QString::fromLatin1(row.key));
    // QVariantMap returns its keys in ascending order, so the expected list has to be sorted to
    // match.
    expected.sort();
    const QVariantMap stored = fixture.model().serialize();
    EXPECT_EQ(stored.keys(), expected);
    // 57 table rows, two lists and model_type. The expected keys above come from the table, so
    // this number is what notices a setting dropped from the model and the table together.
    EXPECT_EQ(stored.size(), 60);
    EXPECT_EQ(stored.value("model_type").toString(), "app::model::DocumentModel");
}

} // namespace

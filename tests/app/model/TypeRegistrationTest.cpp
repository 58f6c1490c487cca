/*
 * Checks what the application's type registration makes known to Qt: type names, converters,
 * comparisons and pointer aliases. Presets, QML and queued signals find types by these names, so a
 * changed spelling breaks them at run time and not at compile time. The fixture registers before
 * each test, which works because repeated calls add nothing. The last test covers hooks through
 * which later layers add their own types in a fixed order.
 */
#include "app/model/TypeRegistration.h"
#include "PDF/Types/BookletEnums.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/ImpositionEnums.h"
#include "app/model/DocumentModel.h"
#include "app/model/FVMetaStore.h"
#include "app/model/GapValues.h"
#include "app/model/marks/MarkParameters.h"
#include "app/model/preprocessors/RotatorParameters.h"
#include "toolbox/units/multi_unit.h"

#include <QMetaEnum>
#include <QVariant>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace units = toolbox::physical::units;
using app::model::GapValues;

class TypeRegistration : public ::testing::Test
{
protected:
    void SetUp() override { app::model::registerMetaTypes(); }
};

TEST_F(TypeRegistration, InterfaceEnumerationsKnownByName)
{
    // The lookup goes by text alone, so the names must match the registered spelling, including
    // the namespace.
    for (const char* name :
         {"FVMetaStore::eCutStackOrder", "FVMetaStore::eBookletType", "FVMetaStore::eBookletMode",
          "FVMetaStore::eReorderMode", "FVMetaStore::eSheetSide", "FVMetaStore::eSheetSideAlign",
          "FVMetaStore::AngleMarkPosition", "FVMetaStore::eMarksColor", "pdf::eRotation",
          "pdf::imposition::eCutStackOrder", "app::model::GapValues", "toolbox::paper::universal_t"}) {
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
    }
    const QMetaEnum bookletType = QMetaEnum::fromType<FVMetaStore::eBookletType>();
    // Fixes the numbers behind the names: up16 is 3 and up32 is 4, so reordering the enumeration
    // would fail here.
    EXPECT_EQ(bookletType.keyToValue("up16"), 3);
    EXPECT_STREQ(bookletType.valueToKey(4), "up32");
    EXPECT_EQ(QMetaEnum::fromType<FVMetaStore::eMarksColor>().keyCount(), 5);
}

TEST_F(TypeRegistration, SecondCallRegistersNothingAgain)
{
    // Type ids belong to the whole process; an unchanged id shows that the second call did not
    // create another type under the same name.
    const int before = QMetaType::type("app::model::GapValues");
    app::model::registerMetaTypes();
    EXPECT_EQ(QMetaType::type("app::model::GapValues"), before);
    // The text converter still works after the second call.
    EXPECT_EQ(QVariant::fromValue(GapValues("mm;5", units::pt)).toString(), "mm;5");
}

// Presets store enumeration values by key name.
TEST_F(TypeRegistration, InterfaceEnumerationsConvertThroughNames)
{
    const QVariant color = QVariant::fromValue(FVMetaStore::eMarksColor::Registration);
    EXPECT_EQ(color.toString(), "Registration");

    QVariant stored(QStringLiteral("Reorder_FrontsFirst"));
    // convert() changes the variant in place and returns false on failure, so the value is read
    // only after it succeeded.
    ASSERT_TRUE(stored.convert(qMetaTypeId<FVMetaStore::eReorderMode>()));
    EXPECT_EQ(stored.value<FVMetaStore::eReorderMode>(), FVMetaStore::eReorderMode::Reorder_FrontsFirst);
}

TEST_F(TypeRegistration, VariantConversionToEngineRunsTheCheckedCast)
{
    const QVariant order = QVariant::fromValue(FVMetaStore::eCutStackOrder::DownDeepRight);
    // Asking a variant for another enumeration type runs the registered converter between the
    // interface and the engine.
    EXPECT_EQ(order.value<pdf::imposition::eCutStackOrder>(), pdf::imposition::eCutStackOrder::DownDeepRight);

    const QVariant side = QVariant::fromValue(FVMetaStore::eSheetSide::SheetSideCenterHorizontal);
    // The two enumerations name this side differently, so the pair is checked on its own.
    EXPECT_EQ(side.value<pdf::eSheetSide>(), pdf::eSheetSide::CenterHorizontal);

    // 3 is not accepted as a booklet mode. The cast throws, and the exception passes through
    // QVariant::value() to the caller instead of giving a default value.
    const QVariant badMode = QVariant::fromValue(static_cast<FVMetaStore::eBookletMode>(3));
    try {
        badMode.value<pdf::imposition::booklet::eMode>();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Incorrect FVMetaStore::eBookletMode values passed to the enum_cast<>");
    }
}

TEST_F(TypeRegistration, GapValuesTravelAsText)
{
    const QVariant gaps = QVariant::fromValue(GapValues("mm;5 5 10", units::pt));
    EXPECT_EQ(gaps.toString(), "mm;5 5 10");

    // Text without a unit is read in points when it arrives through a variant.
    const GapValues read = QVariant(QStringLiteral("10")).value<GapValues>();
    EXPECT_EQ(read.unit, units::pt);
    EXPECT_EQ(read.values, QList<long double>{10});

    // Equality looks at the parsed values, so "mm" and "millimeters" match although the source
    // texts differ.
    EXPECT_TRUE(gaps == QVariant::fromValue(GapValues("millimeters;5 5 10", units::pt)));
    EXPECT_FALSE(gaps == QVariant::fromValue(GapValues("cm;5 5 10", units::pt)));
    // An unknown unit throws out of value() as well, so code that reads gaps from a variant has to
    // expect an exception.
    EXPECT_THROW(QVariant(QStringLiteral("xx;5")).value<GapValues>(), std::runtime_error);
}

TEST_F(TypeRegistration, LengthVariantsCompareByConversion)
{
    using toolbox::paper::universal_t;
    // Lengths in different units are equal when they convert to the same length: 25.4 mm is 1 in.
    EXPECT_TRUE(QVariant::fromValue(universal_t::fromString("25.4_mm")) ==
                QVariant::fromValue(universal_t::fromString("1_in")));
    // A single length is accepted as a multi-unit one with one entry, whose text form then ends in
    // a semicolon.
    EXPECT_EQ(QVariant(QStringLiteral("210_mm")).value<toolbox::paper::multi_t>().toString(), "210_mm;");
}

// Stores are made by class name, QML and queued signals name pointer types.
TEST_F(TypeRegistration, ModelClassesKnownByTheirPointerNames)
{
    for (const char* className :
         {"toolbox::qt::model::Document", "toolbox::qt::model::DataStore", "toolbox::qt::model::SubmodelsList",
          "toolbox::qt::model::Blob", "toolbox::qt::model::ImageObject", "toolbox::qt::model::animation::Key",
          "toolbox::qt::model::animation::Timeline", "app::model::DocumentModel", "app::model::MarkParameters",
          "app::model::MarksList", "app::model::StarTargetParameters", "app::model::CustomMarkParameters",
          "app::model::PreprocessorParameters", "app::model::PreprocessorsList", "app::model::DuplicatorParameters",
          "app::model::InformationParameters"}) {
        SCOPED_TRACE(className);
        const std::string name(className);
        // Checks the raw pointer name first. The assertion below must hold before the meta object
        // is used, as an unknown type has none to dereference.
        const int object = QMetaType::type((name + "*").c_str());
        ASSERT_NE(object, QMetaType::UnknownType);
        EXPECT_STREQ(QMetaType::metaObjectForType(object)->className(), className);
        const int shared = QMetaType::type(("std::shared_ptr<" + name + ">").c_str());
        EXPECT_NE(shared, QMetaType::UnknownType);
        // The short "Ptr" name must be an alias with the same id as the shared_ptr; a separate
        // type would not match in queued signals.
        EXPECT_EQ(QMetaType::type((name + "Ptr").c_str()), shared);
        EXPECT_NE(QMetaType::type((name + "ConstPtr").c_str()), QMetaType::UnknownType);
    }
}

TEST_F(TypeRegistration, AliasesAndOperationPointers)
{
    // These names are aliases of built-in Qt types and so resolve to existing ids, for example a
    // subject to QString and a sender to a plain void pointer.
    EXPECT_EQ(QMetaType::type("MessageDispatcher::Subject"), QMetaType::QString);
    EXPECT_EQ(QMetaType::type("MessageDispatcher::SenderPtr"), QMetaType::VoidStar);
    EXPECT_EQ(QMetaType::type("app::model::bitmask_t"), QMetaType::UInt);
    EXPECT_EQ(QMetaType::type("toolbox::qt::model::animation::time_t"), QMetaType::UInt);
    EXPECT_NE(QMetaType::type("toolbox::qt::ui::LongOperation*"), QMetaType::UnknownType);
    EXPECT_NE(QMetaType::type("toolbox::qt::ui::OperationResult*"), QMetaType::UnknownType);
    // The short and the full namespace spelling lead to one type.
    EXPECT_EQ(QMetaType::type("paper::universal_t"), QMetaType::type("toolbox::paper::universal_t"));
}

// Stored numbers become these enumerations unchanged, without a range check.
TEST_F(TypeRegistration, ModelEnumerationsConvertToAndFromInt)
{
    using app::model::DocumentModel;
    EXPECT_EQ(QVariant(3).value<DocumentModel::eLayout>(), DocumentModel::Booklet_SaddleStitch);
    EXPECT_EQ(QVariant::fromValue(DocumentModel::ContentRotation270).value<int>(), 3);
    // 9 names no rotation and is still kept as it is, unlike the booklet mode above, where the
    // checked cast throws. Code that uses such a value has to check the range itself.
    EXPECT_EQ(QVariant(9).value<DocumentModel::eContentRotation>(), static_cast<DocumentModel::eContentRotation>(9));
    EXPECT_EQ(QVariant(2).value<app::model::MarkParameters::ePrintMarkOn>(), app::model::MarkParameters::BacksOnly);
    EXPECT_EQ(QVariant::fromValue(static_cast<app::model::RotatorParameters::eRotatorTarget>(1)).value<int>(), 1);
}

TEST(TypeRegistrationHooks, LaterLayersRegisterInTheirPlaceOnce)
{
    using app::model::LaterLayerTypes;
    std::vector<std::string> ran;
    // The hooks are set in a different order from the one expected below, so the result shows that
    // the place given by LaterLayerTypes decides and not the order of these calls.
    app::model::setRegistrationHook(LaterLayerTypes::PreflightQml, [&ran] { ran.push_back("preflight"); });
    app::model::setRegistrationHook(LaterLayerTypes::PdfValues, [&ran] { ran.push_back("pdf"); });
    app::model::setRegistrationHook(LaterLayerTypes::InterfaceObjects, [&ran] { ran.push_back("interface"); });

    app::model::registerMetaTypes();
    app::model::registerMetaTypes();
    // Three entries after two registrations: each hook ran once.
    EXPECT_EQ(ran, (std::vector<std::string>{"pdf", "interface", "preflight"}));

    // A layer that sets its hook after start-up registration still registers.
    app::model::setRegistrationHook(LaterLayerTypes::QmlImageItem, [&ran] { ran.push_back("image item"); });
    // No registration call lies between setting the hook and this check, so the hook has to run
    // within setRegistrationHook() itself.
    EXPECT_EQ(ran.back(), "image item");
    app::model::registerMetaTypes();
    // The further call repeats none of the four hooks.
    EXPECT_EQ(ran.size(), 4u);
}

} // namespace

/*
 * Exercises a DocumentModel through its typed accessors, the generic data-property calls, the Qt
 * meta-object and a script engine, and checks that they agree on defaults, bounds and enumeration
 * types. Several tests write through one route and read through another, then use signal counts
 * and the undo stack to see what the write caused. The last tests follow changes of the interface
 * settings into the document and check who owns the lists once a script engine has seen them.
 */
#include "tests/app/model/DocumentFixture.h"
#include "tests/app/model/marks/MarksFixture.h"
#include "tests/support/PrintedParamName.h"
#include "tests/support/QStringPrinting.h"

#include "basics/Settings.h"
#include "basics/SettingsKeys.h"
#include "toolbox/units/multi_unit.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QMetaEnum>
#include <QPointer>
#include <QQmlEngine>

#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <limits>

namespace {

using app::model::DocumentModel;
using marks_test::describe;
using toolbox::paper::universal_t;
namespace units = toolbox::physical::units;

// Wraps a parsed length in a QVariant of the user type that the length settings in the bound cases
// store, so those cases test the bounds and not a type conversion.
QVariant lengthOf(const char* text)
{
    return QVariant::fromValue(universal_t::fromString(QString::fromLatin1(text)));
}

class DocumentModelTest : public ::testing::Test
{
protected:
    model_test::DocumentFixture fixture;
    // Initialised from fixture, so it has to be declared after it.
    DocumentModel& model = fixture.model();
};

TEST_F(DocumentModelTest, NewModelReads)
{
    EXPECT_EQ(model.layoutType(), DocumentModel::NUp);
    EXPECT_EQ(model.columns(), 2);
    EXPECT_EQ(model.rows(), 2);
    EXPECT_FALSE(model.automaticGrid());
    EXPECT_EQ(model.gapsHorizontal().toString(), "pt;10");
    EXPECT_EQ(model.gapsVertical().toString(), "pt;10");
    EXPECT_TRUE(model.enableDuplexPrinter());
    EXPECT_FALSE(model.flipBackside());
    EXPECT_EQ(model.sheetsOrder(), pdf::imposition::eReorderMode::None);
    EXPECT_EQ(model.bookletCreepMode(), pdf::imposition::booklet::eCreepMode::Both);
    EXPECT_EQ(model.stepAndRepeatCopies(), 8);
    EXPECT_EQ(model.shuffleRules(), "1");
    EXPECT_EQ(model.shuffleGroupSize(), 1);
    EXPECT_EQ(model.gridStepAndRepeatGapH().toString(), "1_cm");
    // The comparison is exact. The expected figure is the double 0.1 widened, which differs from
    // the literal 0.1L where long double has more precision than double.
    EXPECT_EQ(model.paperThickness().get(units::mm), static_cast<long double>(0.1));
    EXPECT_EQ(model.bookletCreepCalculatorScale(), 1.0);

    // The sheet keeps each unit's figure exactly, with no main unit.
    const toolbox::paper::multi_t width = model.sheetWidth();
    EXPECT_EQ(width.unit, units::none);
    // These figures aren't conversions of one another: 297 mm is about 841.89 pt, so 842 can only
    // be read back if the points were kept separately.
    EXPECT_EQ(width.get(units::pt), 842);
    EXPECT_EQ(width.get(units::mm), 297);
    EXPECT_EQ(width.get(units::in), static_cast<long double>(11.693));
    EXPECT_EQ(model.sheetHeight().get(units::pt), 1190);
    EXPECT_EQ(model.sheetHeight().get(units::mm), 420);
    EXPECT_EQ(model.sheetHeight().get(units::in), static_cast<long double>(16.535));
}

struct BoundCase
{
    const char* key;
    QVariant written;
    // The describe() text expected on reading back, including the unit the value ends up in.
    const char* stored;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// BoundCase.
void PrintTo(const BoundCase& c, std::ostream* out)
{
    *out << c.key << " <- " << describe(c.written).toStdString();
}

class DocumentModelBounds : public DocumentModelTest, public ::testing::WithParamInterface<BoundCase>
{ };

// A value out of range is moved to the nearest bound, not refused or reset to the default: 101
// columns become 100, while the default is 2.
TEST_P(DocumentModelBounds, StoresTheBoundedValue)
{
    const BoundCase& c = GetParam();
    model.set_dataProperty(c.key, c.written);
    EXPECT_EQ(describe(model.get_dataProperty(c.key)), c.stored);
}

// Lengths are compared across units, and a clamped one takes the unit of its bound: 2_cm is 20 mm,
// above the maximum, and is stored as 10_mm. A length in range keeps its own unit: -100_mm is
// about -283 pt, well above -14400 pt, and stays -100_mm. The largest int equals the bound of
// shuffleGroupSize and passes unchanged.
INSTANTIATE_TEST_SUITE_P(Settings, DocumentModelBounds,
                         ::testing::Values(BoundCase{"columns", 0, "1"}, BoundCase{"columns", 101, "100"},
                                           BoundCase{"rows", -5, "1"}, BoundCase{"dutchCutExtraColumns", 0, "0"},
                                           BoundCase{"gridStepAndRepeatRows", 17, "16"},
                                           BoundCase{"shuffleGroupSize", std::numeric_limits<int>::max(), "2147483647"},
                                           BoundCase{"contentMarginLeft", lengthOf("-20000_pt"), "-14400_pt"},
                                           BoundCase{"contentMarginLeft", lengthOf("-100_mm"), "-100_mm"},
                                           BoundCase{"bookletShiftInsidePages", lengthOf("2000_pt"), "1000_pt"},
                                           BoundCase{"gridStepAndRepeatGapH", lengthOf("-1_mm"), "0_pt"},
                                           BoundCase{"paperThickness", lengthOf("2_cm"), "10_mm"},
                                           BoundCase{"bookletCreepCalculatorScale", 0.001, "0.01"},
                                           BoundCase{"bookletCreepCalculatorScale", 250.0, "100"},
                                           // A stored number becomes the enumeration.
                                           BoundCase{"layoutType", 3, "3"}, BoundCase{"bookletCreepMode", 0, "0"}),
                         folvane::test::PrintedParamName());

// Stored settings and older presets name the values by these enumerator names.
TEST_F(DocumentModelTest, EnumeratorNamesOfStoredValues)
{
    const QMetaEnum layout = QMetaEnum::fromType<DocumentModel::eLayout>();
    EXPECT_STREQ(layout.valueToKey(3), "Booklet_SaddleStitch");
    // QMetaEnum gives the bare name, while the meta type name checked next carries the namespace
    // and class.
    EXPECT_STREQ(layout.name(), "eLayout");
    EXPECT_STREQ(QMetaType::typeName(qMetaTypeId<DocumentModel::eLayout>()), "app::model::DocumentModel::eLayout");
    const QMetaEnum pageSizeMode = QMetaEnum::fromType<DocumentModel::eManualPageSizeMode>();
    EXPECT_EQ(pageSizeMode.keyToValue("PageSizeModeScale"), 0);
    EXPECT_EQ(pageSizeMode.keyToValue("PageSizeModeCenterAndCrop"), 1);
    EXPECT_EQ(QMetaEnum::fromType<DocumentModel::eContentAlignment>().keyToValue("Minimal"), 3);
    EXPECT_EQ(QMetaEnum::fromType<DocumentModel::eContentRotation>().keyToValue("ContentRotation270"), 3);
}

TEST_F(DocumentModelTest, NumberWrittenToAnEnumerationKeepsItsType)
{
    model.set_dataProperty("layoutType", 5);
    // The typed getter may not reveal that a plain int was stored, so the variant's own type is
    // checked first.
    EXPECT_EQ(model.get_dataProperty("layoutType").userType(), qMetaTypeId<DocumentModel::eLayout>());
    EXPECT_EQ(model.layoutType(), DocumentModel::DutchCut);
}

TEST_F(DocumentModelTest, WriteRaisesItsOwnSignalAndOneUndoStep)
{
    QSignalSpy columns(&model, &DocumentModel::columnsChanged);
    QSignalSpy rows(&model, &DocumentModel::rowsChanged);
    QSignalSpy document(fixture.document.get(), &toolbox::qt::model::Document::documentChanged);

    model.setColumns(4);
    // Writing the value already held must do nothing: the counts below allow one signal, one
    // document change and one undo step for both calls together.
    model.setColumns(4);
    EXPECT_EQ(columns.count(), 1);
    EXPECT_EQ(rows.count(), 0);
    EXPECT_EQ(document.count(), 1);
    ASSERT_EQ(fixture.stack->count(), 1);

    fixture.stack->undo();
    EXPECT_EQ(model.columns(), 2);
}

TEST_F(DocumentModelTest, ShuffleRulesSlotIsUndoable)
{
    const QMetaObject* meta = model.metaObject();
    // The slot is looked up by its normalised signature, and -1 would mean there is none. The
    // invocation runs at once because the model lives in the calling thread, so its result can be
    // read on the next line.
    const int slot = meta->indexOfSlot("setShuffleRules(QString)");
    ASSERT_GE(slot, 0);
    ASSERT_TRUE(meta->method(slot).invoke(&model, Q_ARG(QString, QStringLiteral("1 2 | 4 3"))));
    EXPECT_EQ(model.shuffleRules(), "1 2 | 4 3");

    fixture.stack->undo();
    EXPECT_EQ(model.shuffleRules(), "1");
}

TEST_F(DocumentModelTest, SourcePageSizeIsNoSetting)
{
    EXPECT_EQ(model.sourcePageSize(), QSizeF(100, 100));
    QSignalSpy changes(&model, &DocumentModel::modelChanged);

    // The page size is state beside the settings: setting it raises no modelChanged, pushes no
    // undo step and stays out of the serialized map.
    model.setSourcePageSize(595.28, 841.89);
    EXPECT_EQ(model.sourcePageSize(), QSizeF(595.28, 841.89));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(fixture.stack->count(), 0);
    EXPECT_FALSE(model.serialize().contains(QStringLiteral("sourcePageSize")));
}

// Text and barcode marks show lengths in the interface unit.
TEST_F(DocumentModelTest, UnitChangeRedrawsTextAndBarcodeMarksOnly)
{
    QSignalSpy documentChanges(fixture.document.get(), &toolbox::qt::model::Document::documentChanged);
    const auto marks = model.marksList();
    ASSERT_TRUE(marks->append(QStringLiteral("app::model::CropMarksParameters")));
    // Drops whatever the append raised, so that the next count covers the unit change alone.
    documentChanges.clear();

    Settings::instance().set(settings_keys::measurement, QStringLiteral("millimeters"));
    EXPECT_EQ(documentChanges.count(), 0);

    ASSERT_TRUE(marks->append(QStringLiteral("app::model::CustomTextParameters")));
    // Index 1, because the crop marks are at 0. Even a disabled text mark must make the document
    // report a unit change.
    marks->at(1)->setProperty("enabled", false);
    // Taken after the append and the property write, so the later comparison shows that a unit
    // change adds no undo step.
    const int undoSteps = fixture.stack->count();
    documentChanges.clear();

    Settings::instance().set(settings_keys::language, QStringLiteral("de"));
    EXPECT_EQ(documentChanges.count(), 0);
    Settings::instance().set(settings_keys::measurement, QStringLiteral("points"));
    EXPECT_EQ(documentChanges.count(), 1);
    EXPECT_EQ(fixture.stack->count(), undoSteps);

    // With the text mark gone, the barcode mark is what must cause the change counted below.
    marks->erase(1);
    ASSERT_TRUE(marks->append(QStringLiteral("app::model::BarcodeParameters")));
    documentChanges.clear();
    Settings::instance().set(settings_keys::measurement, QStringLiteral("inches"));
    EXPECT_EQ(documentChanges.count(), 1);
}

TEST_F(DocumentModelTest, ListsReadFromQmlStayOwnedByTheModel)
{
    QJSEngine engine;
    const QJSValue scriptModel = engine.newQObject(&model);
    // newQObject can put an object without a parent under the script engine's ownership. The
    // fixture's document still needs the model, so C++ ownership is set explicitly.
    QQmlEngine::setObjectOwnership(&model, QQmlEngine::CppOwnership);

    QObject* first = model.property("marksList").value<app::model::MarksList*>();
    QObject* second = model.property("marksList").value<app::model::MarksList*>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, model.marksList().get());
    EXPECT_EQ(QQmlEngine::objectOwnership(first), QQmlEngine::CppOwnership);

    const QJSValue fromScript = scriptModel.property("preprocessorsList");
    ASSERT_TRUE(fromScript.isQObject());
    EXPECT_EQ(fromScript.toQObject(), model.preprocessorsList().get());
    QPointer<QObject> watched(fromScript.toQObject());
    engine.collectGarbage();
    // The collector may delete objects through deleteLater, which takes effect only when the event
    // is delivered. Flushing those events here makes a wrongly owned list vanish now and turns the
    // QPointer null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watched.isNull());
}

} // namespace

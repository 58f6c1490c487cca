// The value providers `app` makes for the panels.
#include "tests/UserInterface/AppFixture.h"

#include "tests/application/Presets/PresetFiles.h"
#include "tests/support/QStringPrinting.h"

#include "UserInterface/FVDataProvider_SheetSizeIndex.h"
#include "app/model/FVDocument.h"
#include "application/Presets/SheetSizePresets.h"
#include "application/Shell/AppController.h"
#include "toolbox/units/multi_unit.h"

#include <QSignalSpy>
#include <QUndoStack>

namespace {

using app::model::GapValues;
using interface_test::AppTest;
using presets_test::millimetres;
namespace units = toolbox::physical::units;

// A length given in points, for sheets that are a fraction off a preset and so have no round
// millimetre figure.
toolbox::paper::multi_t points(double figure)
{
    toolbox::paper::multi_t length;
    length.set(units::pt, figure);
    return length;
}

// Keeps the provider in the script variable `held`, so that later js() calls read and write the
// same object, and looks up the rows of two presets once.
class SheetSizeIndex : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        js("held = app.createProviderSheetSizeIndex(app.document.model)");
        a4 = js("held.sheetSizes().indexOf('A4')").toInt();
        a3 = js("held.sheetSizes().indexOf('A3')").toInt();
    }

    // The sheet is set through the model, which may leave undo steps of its own; clearing the
    // stack lets a test count just the steps that the provider makes.
    void setSheet(const toolbox::paper::multi_t& width, const toolbox::paper::multi_t& height)
    {
        model().setSheetWidth(width);
        model().setSheetHeight(height);
        AppController::undoStack()->clear();
    }

    int index() { return js("held.value").toInt(); }

    // Rows in the provider's list, where row 0 is "Custom". A name that is missing gives -1, as
    // JavaScript's indexOf does.
    int a4 = -1;
    int a3 = -1;
};

TEST_F(SheetSizeIndex, ThePresetsFollowCustomAndMatchWithinTwoPointsEitherWayRound)
{
    EXPECT_EQ(js("held.sheetSizes()").toStringList(), QStringList{"Custom"} + sheetSizePresetNames(sheetSizePresets()));
    // Row 0 would be "Custom" and -1 a missing preset; with either, the comparisons below would
    // say nothing about A4.
    ASSERT_GT(a4, 0);
    const double width = millimetres(210).get(units::pt);
    const double height = millimetres(297).get(units::pt);
    const struct
    {
        double width;
        double height;
        // A4 is about 595.28 x 841.89 pt. With 0.8 pt more on both sides it still matches, with
        // 1.5 pt more on both it reads as "Custom". Two points allowed for each side alone would
        // let the last row through, so the limit is tighter than that.
        bool matches;
    } cases[] = {
        {width, height, true},
        {height, width, true},
        {width + 0.8, height + 0.8, true},
        {width + 1.5, height + 1.5, false},
    };
    for (const auto& c : cases) {
        setSheet(points(c.width), points(c.height));
        EXPECT_EQ(index(), c.matches ? a4 : 0) << c.width << " x " << c.height;
    }
}

TEST_F(SheetSizeIndex, ChoosingAPresetIsOneUndoStepAndNoneOtherChangesAnything)
{
    setSheet(millimetres(210), millimetres(297));
    QSignalSpy changed(js("held").value<QObject*>(), SIGNAL(valueChanged()));
    // Row 0 is "Custom" and names no size, a4 is the size the sheet has already, and 100000 lies
    // past the end of the list.
    for (int ignored : {0, a4, 100000}) {
        js(QString("held.value = %1").arg(ignored));
        EXPECT_EQ(model().sheetWidth(), millimetres(210)) << ignored;
        EXPECT_EQ(AppController::undoStack()->count(), 0) << ignored;
    }

    EXPECT_EQ(changed.size(), 0);
    js(QString("held.value = %1").arg(a3));
    EXPECT_EQ(index(), a3);
    EXPECT_EQ(changed.size(), 2); // width, then height
    // Width and height change one after the other but share one undo step, so the single undo()
    // below must bring back both.
    EXPECT_EQ(AppController::undoStack()->count(), 1);
    EXPECT_EQ(AppController::undoStack()->undoText(), "Change sheet size");
    AppController::undoStack()->undo();
    EXPECT_EQ(model().sheetWidth(), millimetres(210));
    EXPECT_EQ(model().sheetHeight(), millimetres(297));
    EXPECT_EQ(index(), a4);
}

// The provider here outlives the document and its model. Once they are gone its value is an
// invalid QVariant, and the final setValue has no expectation after it: coming back from the call
// is what it checks.
TEST(SheetSizeIndexWithoutModel, ReadsNullAndIgnoresWrites)
{
    presets_test::registerModelTypes();
    auto document = std::make_unique<app::model::FVDocument>();
    declarative::FVDataProvider_SheetSizeIndex sizes(app::model::getDocumentModel(document.get()).get());
    EXPECT_TRUE(sizes.value().isValid());
    document.reset();
    EXPECT_FALSE(sizes.value().isValid());
    sizes.setValue(3);
}

TEST_F(AppTest, GapListsAreEditedAsFiguresInTheMeasurementUnit)
{
    Settings::instance().setMeasurement("inches");
    model().setGapsHorizontal(GapValues("mm;5 10", units::pt));
    js("held = app.createProvider(app.document.model, 'gapsHorizontal')");
    // 5 / 25.4 = 0.19685 and 10 / 25.4 = 0.393701: the gaps were set in millimetres, but are shown
    // in the measurement unit and without its name.
    EXPECT_EQ(js("held.value").toString(), "0.19685 0.393701");

    // Figures without a unit are taken in the measurement unit, inches here; a unit written in
    // front, as in the next value, wins over it.
    js("held.value = '5 10'");
    EXPECT_EQ(model().gapsHorizontal(), GapValues("in;5 10", units::pt));
    js("held.value = 'mm;3'");
    EXPECT_EQ(model().gapsHorizontal(), GapValues("mm;3", units::pt));
    js("held.value = 'furlongs;3'"); // no unit of ours: the gaps stay
    EXPECT_EQ(model().gapsHorizontal(), GapValues("mm;3", units::pt));

    QSignalSpy rewritten(js("held").value<QObject*>(), SIGNAL(valueChanged()));
    Settings::instance().setMeasurement("mm");
    // The gaps themselves stay as they are, but their text depends on the unit, so the provider
    // has to announce a new value for the field to be read again.
    EXPECT_EQ(rewritten.size(), 1);
    EXPECT_EQ(js("held.value").toString(), "3");
}

// A key the model lacks gives null and one warning, a null source gives null silently, and
// createProviderQObj with an unknown property raises a script error instead of a warning. The
// count at the end holds the silent cases to that.
TEST_F(AppTest, ProvidersAreMadeOnlyForWhatTheSourceHas)
{
    EXPECT_TRUE(js("app.createProvider(app.document.model, 'colums') === null").toBool());
    ASSERT_EQ(warnings.size(), 1) << "a mistyped key is warned of";
    EXPECT_EQ(warnings[0].description(), "app.createProvider: app::model::DocumentModel has no value \"colums\"");
    EXPECT_TRUE(js("app.createProvider(null, 'columns') === null").toBool());
    EXPECT_TRUE(js("app.createListenerQObj(null, 'model.columns') === null").toBool());
    EXPECT_EQ(js("app.createProvider(app.document.model, 'columns', {precision: 0}).value").toInt(), model().columns());
    EXPECT_EQ(js("app.createProviderQObj(app.toolbar, 'currentTab').value").toInt(), 1);
    EXPECT_FALSE(jsError("app.createProviderQObj(app.toolbar, 'noSuchProperty')").isEmpty());
    EXPECT_FALSE(js("app.createListenerQObj(app, 'document.model.columns') === null").toBool());
    EXPECT_EQ(warnings.size(), 1) << "nor is anything else";
}

} // namespace

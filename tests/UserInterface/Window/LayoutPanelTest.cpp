// The layout tab on the sample job: the parameter panel of each layout, the
// rules that grey its controls, the units that follow the values, and what
// the preview shows.
#include "tests/UserInterface/Window/PanelTest.h"

#include "PDF/Objects/Info.h"
#include "app/model/GapValues.h"
#include "application/Shell/AppController.h"
#include "application/TestServer/ItemInput.h"
#include "basics/Settings.h"
#include "toolbox/units/length.h"

#include <QQuickItem>
#include <QTest>
#include <QUndoStack>

#include <algorithm>

namespace interface_test {
namespace {

using Layout = app::model::DocumentModel::eLayout;
using app::model::DocumentModel;
namespace units = toolbox::physical::units;

// The lowest of the visible controls of the parameter panel.
QString lastControl()
{
    // The panel is taken from the item property of layoutParameters at the moment of the call, so
    // call this again after a change of layout. A value that isn't a QQuickItem casts to null,
    // which is reported as text so that the caller's comparison fails with a readable message.
    QQuickItem* panel = qvariant_cast<QQuickItem*>(findItem("layoutParameters")->property("item"));
    if (!panel)
        return "no panel";
    QList<QQuickItem*> shown = panel->childItems();
    // Hidden children keep their y, so they have to go before positions are compared. Only direct
    // children are looked at; a control nested deeper counts through its block.
    shown.erase(std::remove_if(shown.begin(), shown.end(), [](QQuickItem* item) { return !item->isVisible(); }),
                shown.end());
    // Siblings share one parent, so their y values are comparable. The comparison is by top edge,
    // not bottom edge.
    const auto lowest =
        std::max_element(shown.begin(), shown.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    // With no visible child max_element returns end, which must not be dereferenced.
    return lowest == shown.end() ? "nothing" : (*lowest)->objectName();
}

// The program is already running when a test body begins. A test that needs other start options
// therefore uses PanelTest directly and calls startOnSample itself, as the one for tagged texts
// does.
class LayoutPanel : public PanelTest
{
protected:
    void SetUp() override { startOnSample(1); }
};

TEST_F(LayoutPanel, EachLayoutShowsItsOwnControlsAboveTheCopiesBlock)
{
    const struct
    {
        Layout layout;
        bool grid;
        // Item name of a control expected in this layout's panel; null where the grid check and
        // the last-control check are enough.
        const char* own;
    } layouts[] = {
        {DocumentModel::NUp, true, nullptr},
        {DocumentModel::StepAndRepeat, true, "copiesOverride"},
        {DocumentModel::CutStack, true, nullptr},
        {DocumentModel::Booklet_SaddleStitch, false, "signaturesEnable"},
        {DocumentModel::Shuffle, true, "shuffleRules"},
        {DocumentModel::DutchCut, true, "pageCopies"},
    };
    // All layouts are visited in one program run, so each round also covers the switch from the
    // previous layout. Ending on Dutch Cut lets the check after the loop prove that the booklet's
    // controls are gone.
    for (const auto& l : layouts) {
        chooseLayout(l.layout);
        EXPECT_EQ(model().layoutType(), l.layout);
        // A null result means that the control is absent from the scene. Booklet is the one layout
        // here without an automatic grid.
        EXPECT_EQ(findItem("automaticGrid") != nullptr, l.grid) << l.layout;
        if (l.own) {
            EXPECT_NE(findItem(l.own), nullptr) << l.own;
        }
        EXPECT_EQ(lastControl(), "multipleCopiesBlock") << l.layout;
    }
    // Each panel shows only its own.
    EXPECT_EQ(findItem("signaturesEnable"), nullptr);
}

TEST_F(LayoutPanel, BackOnBookletThePreviewShowsTheBookletsSheets)
{
    // Both counts are tested in one predicate, so the wait ends when the QML list and the document
    // information agree on the number, not when each has had it at some time.
    const auto previewShows = [this](int sheets) {
        return QTest::qWaitFor(
            [&] { return js("app.preview.sheets.length").toInt() == sheets && pdf::Info().sheetsCount() == sheets; },
            20000);
    };
    // Sixteen pages, two on each side of a sheet.
    ASSERT_TRUE(previewShows(8));
    // The count is of sheet sides: 16 pages at two to a side give 16 / 2 = 8 entries.
    chooseLayout(DocumentModel::NUp);
    // The preview must be seen to leave 8 first. Otherwise the wait after returning to booklet
    // could be met by the old sheets, before anything was rebuilt.
    ASSERT_TRUE(QTest::qWaitFor([this] { return js("app.preview.sheets.length").toInt() != 8; }, 20000));
    chooseLayout(DocumentModel::Booklet_SaddleStitch);
    EXPECT_TRUE(previewShows(8));
    // The texts get a wait of their own, since the right number of sheets doesn't prove that their
    // content has arrived. In a saddle-stitched booklet of 16 pages the outermost side pairs the
    // last page with the first, hence 16 and 1.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return js("app.preview.sheets[0].texts").toStringList() == QStringList{"16", "1"};
        },
        20000))
        << js("app.preview.sheets[0].texts").toStringList().join(' ').toStdString();
}

TEST_F(LayoutPanel, AnAutomaticGridGreysTheGridButNotThePageCopies)
{
    const struct
    {
        Layout layout;
        // Controls that must be enabled with the automatic grid off and disabled with it on. Dutch
        // Cut adds the columns and rows of its extra block.
        QStringList greyed;
    } layouts[] = {
        {DocumentModel::NUp, {"gridColumns", "gridRows"}},
        {DocumentModel::StepAndRepeat, {"gridColumns", "gridRows"}},
        {DocumentModel::CutStack, {"gridColumns", "gridRows"}},
        {DocumentModel::Shuffle, {"gridColumns", "gridRows"}},
        {DocumentModel::DutchCut, {"gridColumns", "gridRows", "extraColumns", "extraRows"}},
    };
    for (const auto& l : layouts) {
        // The previous round left the automatic grid on, so it is reset here; otherwise the click
        // below would turn it off.
        model().setAutomaticGrid(false);
        chooseLayout(l.layout);
        for (const QString& control : l.greyed)
            EXPECT_TRUE(item(control)->isEnabled()) << l.layout << " " << control.toStdString();
        click(item("automaticGrid"));
        // Stops the test if the click didn't reach the model, because the greyed state checked
        // next would then say nothing about the rule.
        ASSERT_TRUE(model().automaticGrid()) << l.layout;
        for (const QString& control : l.greyed)
            EXPECT_FALSE(item(control)->isEnabled()) << l.layout << " " << control.toStdString();
    }
    // The loop ended on Dutch Cut with the automatic grid on, so its page copies are tested in the
    // very state that greys the grid.
    EXPECT_TRUE(item("pageCopies")->isEnabled());
}

TEST_F(LayoutPanel, OverridingTheCopiesWithoutDuplexShowsTheDuplexHint)
{
    // Duplex is off from the start, so what hides the hint at first is the override being off. The
    // three states checked are: override off, duplex off, hidden; override on, duplex off, shown;
    // override on, duplex on, hidden.
    model().setEnableDuplexPrinter(false);
    model().setStepAndRepeatCopiesOverride(false);
    chooseLayout(DocumentModel::StepAndRepeat);
    EXPECT_FALSE(item("duplexHint")->isVisible());
    EXPECT_FALSE(item("numberOfCopies")->isEnabled());

    click(item("copiesOverride"));
    ASSERT_TRUE(model().stepAndRepeatCopiesOverride());
    EXPECT_TRUE(item("duplexHint")->isVisible());
    EXPECT_TRUE(item("numberOfCopies")->isEnabled());

    // The override stays on here, so the hint has to follow the printer setting by itself.
    model().setEnableDuplexPrinter(true);
    EXPECT_FALSE(item("duplexHint")->isVisible());
}

TEST_F(LayoutPanel, CountUnitsAreSingularBelowTwo)
{
    const struct
    {
        Layout layout;
        const char* field;
        // Name of the model property behind the field, set through Qt's property system so that
        // one loop can serve properties with different setters.
        const char* property;
        int value;
        const char* units;
    } cases[] = {
        {DocumentModel::StepAndRepeat, "numberOfCopies", "stepAndRepeatCopies", 1, "copy"},
        {DocumentModel::StepAndRepeat, "numberOfCopies", "stepAndRepeatCopies", 2, "copies"},
        {DocumentModel::Booklet_SaddleStitch, "signatureSize", "bookletSheetsInGroup", 1, "sheet"},
        {DocumentModel::Booklet_SaddleStitch, "signatureSize", "bookletSheetsInGroup", 3, "sheets"},
        {DocumentModel::Booklet_SaddleStitch, "partSize", "bookletSheetsPerFold", 1, "sheet"},
        {DocumentModel::Booklet_SaddleStitch, "partSize", "bookletSheetsPerFold", 2, "sheets"},
        {DocumentModel::Shuffle, "groupSize", "shuffleGroupSize", 1, "page"},
        {DocumentModel::Shuffle, "groupSize", "shuffleGroupSize", 4, "pages"},
    };
    for (const auto& c : cases) {
        chooseLayout(c.layout);
        model().setProperty(c.property, c.value);
        EXPECT_EQ(item(c.field)->property("units").toString(), c.units) << c.property << " " << c.value;
    }
    // Typed, too.
    chooseLayout(DocumentModel::Booklet_SaddleStitch);
    model().setBookletPerfectBound(true);
    // The table last set bookletSheetsInGroup to 3, so typing 1 is a real change, this time going
    // from the field to the model.
    enter(item("signatureSize"), "1");
    EXPECT_EQ(model().bookletSheetsInGroup(), 1);
    EXPECT_EQ(item("signatureSize")->property("units").toString(), "sheet");
}

TEST_F(LayoutPanel, GapsAreTypedInTheCurrentUnit)
{
    chooseLayout(DocumentModel::NUp);
    enter(item("gapsHorizontal"), "5 10");
    // The text form of gaps is the unit, a semicolon, then the values separated by spaces.
    EXPECT_EQ(model().gapsHorizontal(), app::model::GapValues("mm;5 10", units::pt));
    Settings::instance().setMeasurement("inches");
    // The held gaps are converted for display: 5 / 25.4 = 0.19685 and 10 / 25.4 = 0.393701.
    EXPECT_EQ(shownText(item("gapsHorizontal")), "0.19685 0.393701");
    enter(item("gapsVertical"), "0.5");
    // A bare number takes the unit in force when it is typed, so these gaps are held in inches
    // while the horizontal ones were entered in millimetres.
    EXPECT_EQ(model().gapsVertical(), app::model::GapValues("in;0.5", units::pt));
}

// Typed over gaps of 3 mm while measuring in inches. Text that is no gap list
// keeps them and marks the field, until the next text is taken.
TEST_F(LayoutPanel, GapsTypedWithTheirUnitAreReadInItAndOtherTextIsRefused)
{
    Settings::instance().setMeasurement("inches");
    chooseLayout(DocumentModel::NUp);
    // A null held means that the text is refused. In "2 5mm" the bare 2 is read as inches and the
    // 5 mm become 5 / 25.4 = 0.19685, so the whole list is held in inches.
    const struct
    {
        const char* typed;
        const char* held;
    } cases[] = {
        {"5mm", "mm;5"},
        {"5 mm", "mm;5"},
        {"5 furlongs", nullptr},
        {"5 cm", "cm;5"},
        {"abc", nullptr},
        {"0.5in", "in;0.5"},
        {"5,5", nullptr},
        {"12pt", "pt;12"},
        {"mm 5", nullptr},
        {"5mm 10 mm", "mm;5 10"},
        {"5mm mm", nullptr},
        // Several units: in the field's.
        {"2 5mm", "in;2 0.19685"},
        {"1e999", nullptr},
        {"cm;5 10", "cm;5 10"},
        {"furlongs;5", nullptr},
    };
    QQuickItem* field = item("gapsHorizontal");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Every case starts from the same 3 mm, so a refused text can be told from one that was
        // taken, and no case depends on the one before.
        model().setGapsHorizontal(app::model::GapValues("mm;3", units::pt));
        enter(field, c.typed);
        // The string carries the unit, so this also checks that 5 mm typed while measuring in
        // inches is held as millimetres.
        EXPECT_EQ(model().gapsHorizontal().toString(), c.held ? c.held : "mm;3");
        EXPECT_EQ(field->property("marked").toBool(), !c.held);
        if (!c.held) {
            // The field goes back to the gaps it kept, in the current unit: 3 / 25.4 = 0.11811.
            EXPECT_EQ(shownText(field), "0.11811");
        }
    }
    // Gaps shown anew, by an undo here, take the mark away.
    ASSERT_TRUE(field->property("marked").toBool());
    // The table ends on a refused text, so the field is marked at this point. That text left the
    // gaps alone, and the undo goes back over an earlier change of them.
    AppController::undoStack()->undo();
    EXPECT_FALSE(field->property("marked").toBool());
}

TEST_F(LayoutPanel, TheShuffleEditorButtonOpensTheEditorOnTheJob)
{
    chooseLayout(DocumentModel::Shuffle);
    // The columns are chosen by hand, which the panel allows while the automatic grid is off.
    model().setAutomaticGrid(false);
    model().setColumns(3);
    // Emits the button's signal by name; no mouse event is involved, so the button's position
    // doesn't matter.
    QMetaObject::invokeMethod(item("shuffleEditorButton"), "clicked");
    ASSERT_TRUE(QTest::qWaitFor([] { return shownPopup() && shownPopup()->objectName() == "shuffleEditor"; }));
    // The editor's presenter must carry the 3 columns just given to the model, which shows that it
    // opened on this job.
    EXPECT_EQ(qvariant_cast<QObject*>(shownPopup()->property("presenter"))->property("columns").toInt(), 3);
}

TEST_F(PanelTest, TheLayoutPanelsTextsComeUnderTheirContexts)
{
    // The tagging is a start option, so it has to be set before startOnSample. Each text then
    // shows as its translation context in brackets followed by the source text, which tells apart
    // equal words from different panels.
    ProgramStart tagged;
    tagged.taggedTexts = true;
    startOnSample(1, "mm", tagged);
    const struct
    {
        Layout layout;
        QStringList texts;
    } layouts[] = {
        {DocumentModel::NUp,
         {"[Layout Panel]Layout", "[Layout Panel]Parameters", "[N-Up Layout]Automatic grid", "[N-Up Layout]Columns",
          "[N-Up Layout]Flipping rules", "[N-Up Layout]Rotate pages 90°", "[Layout Panel]Gaps",
          "[Layout Panel]Multiple Copies", "[Layout Panel]Horizontal gap"}},
        {DocumentModel::StepAndRepeat, {"[Step and Repeat Layout]Rows", "[Step and Repeat Layout]Number of copies"}},
        {DocumentModel::CutStack, {"[Cut Stack Layout]Pages flow", "[Cut Stack Layout]Down to up"}},
        {DocumentModel::Booklet_SaddleStitch,
         {"[Booklet Layout]Booklet type", "[Booklet Layout]Signatures", "[Booklet Layout]Page Creep",
          "[Booklet Layout]Calculator"}},
        {DocumentModel::Shuffle, {"[Shuffle Layout]Group size", "[Shuffle Layout]Shuffle editor"}},
        {DocumentModel::DutchCut, {"[Dutch Cut Layout]Page copies", "[Dutch Cut Layout]Extra block flipping rules"}},
    };
    for (const auto& l : layouts) {
        // arg() writes the enum as its integer value, the form in which the QML property takes it.
        js(QString("app.document.model.layoutType = %1").arg(l.layout));
        for (const QString& text : l.texts)
            EXPECT_NE(findItemShowing(text), nullptr) << text.toStdString();
    }

    js("app.document.model.layoutType = 3");
    js("app.document.model.bookletCreep = true");
    QMetaObject::invokeMethod(findItem("creepCalculatorButton"), "clicked");
    ASSERT_NE(shownPopup(), nullptr);
    for (const char* text : {"[Creep Calculator Popup]Page Creep Calculator", "[Creep Calculator Popup]Total creep",
                             "[Creep Calculator Popup]Apply"})
        EXPECT_TRUE(QTest::qWaitFor([&] { return findItemShowing(text); })) << text;
}

} // namespace
} // namespace interface_test

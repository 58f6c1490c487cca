// The steps from format 310 to 20240517: the angle mark's sides, the content
// margins from the placement mode, negative trim offsets.
#include "tests/app/model/marks/MarksFixture.h"
#include "tests/app/model/upgrades/UpgradeTestSupport.h"
#include "tests/support/QStringPrinting.h"

#include "app/model/upgrades/Version20220327to20240221.h"
#include "app/model/upgrades/Version20240221to20240517.h"
#include "app/model/upgrades/Version310to20220327.h"

namespace {

using marks_test::valueLines;
using namespace upgrades_test;

class UpgradesTo20240517 : public StepTest
{ };

// The columns setting stands for the rest of the root: it has to come through the step untouched.
QVariantMap marksRoot(const QVariantList& items)
{
    return {{"columns", 3}, {"marksList", QVariantMap{{"model_type", "app::model::MarksList"}, {"items", items}}}};
}

TEST_F(UpgradesTo20240517, AngleMarksPrintOnTheSidesTheirFrontOnlySwitchGave)
{
    // A frontOnly switch on another mark type must not produce a printOn key.
    const QVariantMap crop{{"model_type", "app::model::CropMarksParameters"}, {"frontOnly", false}};
    const QVariantMap angle{{"model_type", "app::model::AngleMarkParameters"}, {"label", "Angle Mark #1"}};
    QVariantMap frontOnly = angle;
    frontOnly.insert("frontOnly", true);
    QVariantMap bothSides = angle;
    bothSides.insert("frontOnly", false);
    // The old printOn value 2 has to give way to the 0 that follows from frontOnly being false.
    bothSides.insert("printOn", 2);
    // Another letter case is another class.
    QVariantMap otherCase = bothSides;
    otherCase.insert("model_type", "app::model::angleMarkParameters");

    // The text at the end checks that an entry which is not a map keeps its place in the list.
    const QVariantList items{frontOnly, bothSides, angle, crop, otherCase, "not a map"};
    // Expected items start as a copy and the first three are replaced: frontOnly true gives
    // printOn 1, false gives 0, and a missing switch counts as true and gives 1. The frontOnly key
    // itself stays where it was.
    QVariantList expected = items;
    QVariantMap frontOnlyAfter = frontOnly;
    frontOnlyAfter.insert("printOn", 1);
    QVariantMap bothSidesAfter = bothSides;
    bothSidesAfter.insert("printOn", 0);
    QVariantMap withoutSwitchAfter = angle;
    withoutSwitchAfter.insert("printOn", 1);
    expected[0] = frontOnlyAfter;
    expected[1] = bothSidesAfter;
    expected[2] = withoutSwitchAfter;

    const app::model::Version310to20220327 step(nullptr);
    // The version is still 310 afterwards, because the step changes the settings and leaves the
    // version key alone.
    EXPECT_EQ(valueLines(upgraded(step, documentMap(marksRoot(items), 310))),
              valueLines(documentMap(marksRoot(expected), 310)));
}

TEST_F(UpgradesTo20240517, DocumentWithoutMarksIsCopiedUnchanged)
{
    const app::model::Version310to20220327 step(nullptr);
    // The inputs lack a marks list, hold an empty one, or lack the root altogether. The step must
    // not add the missing parts; in particular an empty marks list gains no items key, unlike the
    // one with a model_type below.
    for (const QVariantMap& in :
         {documentMap({{"columns", 3}}, 310), documentMap({{"columns", 3}, {"marksList", QVariantMap()}}, 310),
          QVariantMap{{"version", 310}}}) {
        SCOPED_TRACE(valueLines(in).join(", ").toStdString());
        EXPECT_EQ(valueLines(upgraded(step, in)), valueLines(in));
    }

    // A marks list with keys but no items gains an empty item list.
    const QVariantMap untyped{{"model_type", "app::model::MarksList"}};
    QVariantMap withItems = untyped;
    withItems.insert("items", QVariantList());
    EXPECT_EQ(valueLines(upgraded(step, documentMap({{"marksList", untyped}}, 310))),
              valueLines(documentMap({{"marksList", withItems}}, 310)));
}

// One placement mode with the margins it must turn into. An empty margins list also means that the
// step has to report the unknown placement.
struct PlacementCase
{
    const char* name;
    QVariantMap placement; // contentPlacement and its companions
    QVariantList margins;  // left, right, top, bottom; empty: unchanged, with W3
};

TEST_F(UpgradesTo20240517, ContentPlacementBecomesTheFourMargins)
{
    // This empty list differs from the four invalid values of "minimal without padding": there the
    // mode is known, so the margin keys are written, though with nothing in them.
    const QVariantList unchanged;
    // In fixed mode the offset becomes the left or top margin as it is, and a negative one also
    // puts twice its size on the opposite side: -3 mm gives left -3 mm and right 6 mm. Centered
    // mode puts twice the offset on one side: 5 mm gives left 10 mm, while -2 mm gives top 0 and
    // bottom 4 mm. Zero and the empty length count as not negative. Minimal mode copies the
    // padding to the four sides and ignores the offsets.
    const PlacementCase cases[] = {
        {"fixed",
         {{"contentPlacement", "FixedSheet"},
          {"contentPlacementOffsetHorizontal", length("-3_mm")},
          {"contentPlacementOffsetVertical", length("4_mm")}},
         {length("-3_mm"), length("6_mm"), length("4_mm"), length("0_pt")}},
        {"fixed by number",
         {{"contentPlacement", 0},
          {"contentPlacementOffsetHorizontal", "2_cm"},
          {"contentPlacementOffsetVertical", length("-0.5_in")}},
         {length("2_cm"), length("0_pt"), length("-0.5_in"), length("1_in")}},
        {"centered as a text number",
         {{"contentPlacement", "1"},
          {"contentPlacementOffsetHorizontal", length("5_mm")},
          {"contentPlacementOffsetVertical", length("-2_mm")}},
         {length("10_mm"), length("0_pt"), length("0_pt"), length("4_mm")}},
        {"centered at no offset",
         {{"contentPlacement", "CenteredSheet"},
          {"contentPlacementOffsetHorizontal", length("0_mm")},
          {"contentPlacementOffsetVertical", length("0_pt")}},
         {length("0_mm"), length("0_pt"), length("0_pt"), length("0_pt")}},
        {"minimal",
         {{"contentPlacement", "MinimalSheet"},
          {"contentPlacementPadding", length("5_mm")},
          {"contentPlacementOffsetHorizontal", length("-3_mm")}},
         {length("5_mm"), length("5_mm"), length("5_mm"), length("5_mm")}},
        {"minimal copies the padding whatever it holds",
         {{"contentPlacement", "2"}, {"contentPlacementPadding", "7_mm"}},
         {"7_mm", "7_mm", "7_mm", "7_mm"}},
        {"minimal without padding", {{"contentPlacement", "MinimalSheet"}}, {{}, {}, {}, {}}},
        {"fixed without offsets",
         {{"contentPlacement", "FixedSheet"}},
         {length("null"), length("0_pt"), length("null"), length("0_pt")}},
        {"centered with an offset that is no length",
         {{"contentPlacement", "CenteredSheet"},
          {"contentPlacementOffsetHorizontal", "5_furlong"},
          {"contentPlacementOffsetVertical", QVariantList{1}}},
         {length("null"), length("0_pt"), length("null"), length("0_pt")}},
        {"another letter case",
         {{"contentPlacement", "minimalsheet"}, {"contentPlacementPadding", length("5_mm")}},
         unchanged},
        {"a number no mode has", {{"contentPlacement", 3}}, unchanged},
        {"no mode", {}, unchanged},
    };
    const app::model::Version20220327to20240221 step(nullptr);
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        QVariantMap root = c.placement;
        root.insert("columns", 3);
        // The left and top margins exist beforehand, right and bottom do not. A known mode must
        // therefore replace two values and add two, and an unknown one must leave both the values
        // and the gaps.
        root.insert("contentMarginLeft", length("1_pt"));
        root.insert("contentMarginTop", length("2_pt"));
        // The placement keys are part of the copy, so the step has to keep them beside the new
        // margins.
        QVariantMap expected = root;
        if (!c.margins.isEmpty()) {
            expected.insert("contentMarginLeft", c.margins[0]);
            expected.insert("contentMarginRight", c.margins[1]);
            expected.insert("contentMarginTop", c.margins[2]);
            expected.insert("contentMarginBottom", c.margins[3]);
        }

        // A new collector for each case keeps the warning of one case out of the count of the
        // next.
        ReportedEvents reported;
        EXPECT_EQ(valueLines(upgraded(step, documentMap(root, 20220327))), valueLines(documentMap(expected, 20220327)));
        EXPECT_EQ(reported.lines("Version20220327to20240221"),
                  c.margins.isEmpty() ? QStringList{stopping(unknownPlacement)} : QStringList());
    }
}

TEST_F(UpgradesTo20240517, NegativeTrimOffsetsAreResetWithOneWarning)
{
    // Three offsets are negative, one of them given as text, and together they must raise a single
    // warning. The positive right offset stays.
    const QVariantMap root{{"trimOverride", true},
                           {"trimLeft", length("-1_mm")},
                           {"trimRight", length("3_mm")},
                           {"trimTop", length("-2_pt")},
                           {"trimBottom", "-0.5_in"}};
    QVariantMap expected = root;
    // The reset writes zero points whatever unit the old value had.
    expected.insert("trimLeft", length("0_pt"));
    expected.insert("trimTop", length("0_pt"));
    expected.insert("trimBottom", length("0_pt"));

    const app::model::Version20240221to20240517 step(nullptr);
    ReportedEvents reported;
    EXPECT_EQ(valueLines(upgraded(step, documentMap(root, 20240221))), valueLines(documentMap(expected, 20240221)));
    EXPECT_EQ(reported.lines("Version20240221to20240517"), QStringList{stopping(negativeTrims)});
}

TEST_F(UpgradesTo20240517, TrimOffsetsThatAreNotNegativeStayAsTheyAre)
{
    // Zero in either unit, the empty length and a text that is no length do not count as negative,
    // so they keep their exact form. Absent offsets are not added, as the empty root shows.
    const QVariantMap roots[] = {
        {{"trimLeft", length("0_mm")},
         {"trimRight", length("3_mm")},
         {"trimTop", length("0_pt")},
         {"trimBottom", length("1_in")}},
        {{"trimLeft", length("null")}, {"trimRight", "abc"}, {"columns", 2}},
        {},
    };
    const app::model::Version20240221to20240517 step(nullptr);
    for (const QVariantMap& root : roots) {
        ReportedEvents reported;
        EXPECT_EQ(valueLines(upgraded(step, documentMap(root, 20240221))), valueLines(documentMap(root, 20240221)));
        // No warning may appear here, since this one would end a command-line run.
        EXPECT_TRUE(reported.lines("Version20240221to20240517").isEmpty());
    }
}

} // namespace

// The steps from format 270 to 300: renames, the settings computed from the
// texts of format 270, the colour bar groups, and the marks list.
#include "tests/app/model/marks/MarksFixture.h"
#include "tests/app/model/upgrades/UpgradeTestSupport.h"
#include "tests/support/QStringPrinting.h"

#include "app/model/upgrades/Version270to280.h"
#include "app/model/upgrades/Version280to290.h"
#include "app/model/upgrades/Version290to300.h"

namespace {

using marks_test::valueLines;
using namespace upgrades_test;

class UpgradesTo300 : public StepTest
{
protected:
    // The fixture is built anew for each test, and the steps are constant and take their input
    // from the call. A test can thus run them in sequence by feeding the output of one to the
    // next.
    const app::model::Version270to280 from270{nullptr};
    const app::model::Version280to290 from280{nullptr};
    const app::model::Version290to300 from290{nullptr};
};

// What format 280 makes of a format-270 map whatever it holds.
QVariantMap emptyFormat280()
{
    // Expected maps start from this one, and a test replaces the entries its input changes. The
    // colour bar groups are there even when empty.
    return {{"starTargetsPosition", 0},
            {"bullEyesPosition", 0},
            {"colorbar1", QVariantMap()},
            {"colorbar2", QVariantMap()},
            {"colorbar3", QVariantMap()}};
}

// Each old key of a rename table holds its own position, next to the keys of
// in; the new key must receive it, next to the keys of expected.
void expectRenames(const toolbox::qt::model::VersionUpgrader& step, QVariantMap in, QVariantMap expected,
                   const QList<QPair<QString, QString>>& renames)
{
    // The position serves as a value that is different for each pair, so two settings swapped in
    // the table would show up. It need not suit the setting, because a rename copies the value
    // unread. Both maps are taken by value, which leaves those of the caller as they were.
    for (int index = 0; index < renames.size(); ++index) {
        in.insert(renames[index].first, index);
        expected.insert(renames[index].second, index);
    }
    EXPECT_EQ(valueLines(upgraded(step, in)), valueLines(expected));
}

TEST_F(UpgradesTo300, EmptyFormat270MapGetsOnlyTheAlwaysWrittenSettings)
{
    // Maps of this age hold their settings at the top level, without the wrapper that
    // documentMap() adds, so they go to the step directly.
    EXPECT_EQ(valueLines(upgraded(from270, {})), valueLines(emptyFormat280()));
    // Keys it neither renames nor reads are dropped.
    EXPECT_EQ(valueLines(upgraded(from270, {{"version", "270"}, {"unknownSetting", 1}, {"topLeftStarTargetz", true}})),
              valueLines(emptyFormat280()));
}

TEST_F(UpgradesTo300, Format270SettingsAreRenamed)
{
    // Columns, rows and shuffleRules keep their names but still belong in the table: a key this
    // step does not know is dropped, so without an entry they would be lost.
    expectRenames(from270, {}, emptyFormat280(),
                  {{"columns", "columns"},
                   {"rows", "rows"},
                   {"duplexPrinting", "enableDuplexPrinter"},
                   {"flipBackSide", "flipBackside"},
                   {"hBackSide", "backsideOffsetHorizontal"},
                   {"vBackSide", "backsideOffsetVertical"},
                   {"hSheetSize", "sheetWidth"},
                   {"vSheetSize", "sheetHeight"},
                   {"groupSize", "shuffleGroupSize"},
                   {"dPos", "contentPlacementPadding"},
                   {"dHPos", "contentPlacementOffsetHorizontal"},
                   {"dVPos", "contentPlacementOffsetVertical"},
                   {"hGaps", "gapsHorizontal"},
                   {"vGaps", "gapsVertical"},
                   {"proportionalScale", "pageProportionalScale"},
                   {"scalePage", "pageScale"},
                   {"hPageSize", "pageWidth"},
                   {"vPageSize", "pageHeight"},
                   {"shuffleRules", "shuffleRules"},
                   {"workTumble", "bookletWorkTumble"},
                   {"rightToLeft", "bookletRightToLeft"},
                   {"perfectBound", "bookletPerfectBound"},
                   {"outputSheetsInGroup", "bookletSheetsInGroup"},
                   {"addExtraPages", "bookletAddExtraPages"},
                   {"creep", "bookletCreep"},
                   {"shiftOutsidePages", "bookletShiftOutsidePages"},
                   {"shiftInsidePages", "bookletShiftInsidePages"},
                   {"horCopy", "bookletCopiesH"},
                   {"verCopy", "bookletCopiesV"},
                   {"distanceStarTargets", "starTargetsDistance"},
                   {"scaleStarTargets", "starTargetsScale"},
                   {"distanceBullEyes", "bullEyesDistance"},
                   {"scaleBullEyes", "bullEyesScale"},
                   {"showCropMarks", "cropMarksEnabled"},
                   {"marginCropMarks", "cropMarksMargin"},
                   {"lengthCropMarks", "cropMarksLength"},
                   {"widthCropMarks", "cropMarksWidth"},
                   {"colorCropMarks", "cropMarksColor"},
                   {"showPageInf", "sheetInformationEnabled"},
                   {"locationPageInf", "sheetInformationLocation"},
                   {"alignmentPageInf", "sheetInformationAlignment"},
                   {"hOffsetPageInf", "sheetInformationOffsetH"},
                   {"vOffsetPageInf", "sheetInformationOffsetV"},
                   {"showText", "sheetTextEnabled"},
                   {"locationText", "sheetTextLocation"},
                   {"alignmentText", "sheetTextAlignment"},
                   {"hOffsetText", "sheetTextOffsetH"},
                   {"vOffsetText", "sheetTextOffsetV"},
                   {"text", "sheetText"}});
}

struct ComputedCase
{
    const char* name;
    QVariantMap in;
    // Left empty where the step must write no key for the given text, which is different from
    // writing -1.
    QVariantMap written; // on top of the always written settings
};

TEST_F(UpgradesTo300, Format270TextsAndSwitchesBecomeFormat280Settings)
{
    // The corner switches add up to a mask: top left and bottom right give 1 + 8 = 9, and the four
    // together 15; both bull's eyes give 1 + 2 = 3. Image names get ".pdf" appended, even an empty
    // one. Texts that are not recognised are handled in two ways: the cut stack and sheets orders
    // become -1, while booklet type, layout and placement leave their key out. Letter case matters
    // in these comparisons.
    const ComputedCase cases[] = {
        {"star targets top left and bottom right",
         {{"topLeftStarTargets", true}, {"topRightStarTargets", false}, {"bottomRightStarTargets", "true"}},
         {{"starTargetsPosition", 9}}},
        {"all star targets",
         {{"topLeftStarTargets", true},
          {"topRightStarTargets", true},
          {"bottomLeftStarTargets", true},
          {"bottomRightStarTargets", true}},
         {{"starTargetsPosition", 15}}},
        {"both bull's eyes", {{"cornersBullEyes", true}, {"centerBullEyes", 1}}, {{"bullEyesPosition", 3}}},
        {"images",
         {{"imageStarTargetValue", "Targets"}, {"imageBullEyesValue", ""}},
         {{"starTargetsImage", "Targets.pdf"}, {"bullEyesImage", ".pdf"}}},
        {"booklet of the first list", {{"typeOfBooklet", "8up"}}, {{"bookletType", 2}}},
        {"booklet of the second list", {{"typeOfBooklet", "4upr2"}}, {{"bookletType", 3}}},
        {"booklet of neither list", {{"typeOfBooklet", "32up"}}, {}},
        {"cut stack order", {{"cutStackPagesOrder", "DownRightDeep"}}, {{"cutStackPagesOrder", 5}}},
        {"cut stack order in another letter case",
         {{"cutStackPagesOrder", "deepRightDown"}},
         {{"cutStackPagesOrder", -1}}},
        {"sheets order", {{"sheetsOrder", "Fronts First, Backs Reversed"}}, {{"sheetsOrder", 3}}},
        {"unknown sheets order", {{"sheetsOrder", ""}}, {{"sheetsOrder", -1}}},
        {"booklet layout", {{"typeOfLayout", "Booklet"}}, {{"layoutType", 3}}},
        {"legacy booklet layout", {{"typeOfLayout", "Booklet (Legacy)"}}, {{"layoutType", 5}}},
        {"unknown layout", {{"typeOfLayout", "Dutch cut"}}, {}},
        {"minimal sheet", {{"typeOfBuilder", "Minimal sheet"}}, {{"contentPlacement", 2}}},
        {"unknown placement", {{"typeOfBuilder", "minimal sheet"}}, {}},
    };
    for (const ComputedCase& c : cases) {
        SCOPED_TRACE(c.name);
        QVariantMap expected = emptyFormat280();
        // Inserting replaces the entry of the same name, so a computed mask takes the place of the
        // zero in the starting map.
        for (auto entry = c.written.begin(); entry != c.written.end(); ++entry)
            expected.insert(entry.key(), entry.value());
        EXPECT_EQ(valueLines(upgraded(from270, c.in)), valueLines(expected));
    }
}

TEST_F(UpgradesTo300, ColorBarKeysWithTheirSuffixFormTheirGroup)
{
    // A bar that is switched off still gets its enabled key; a false value is not treated as a
    // missing one.
    QVariantMap lone = emptyFormat280();
    lone.insert("colorbar2", QVariantMap{{"enabled", false}});
    EXPECT_EQ(valueLines(upgraded(from270, {{"showColorBarTwo", false}})), valueLines(lone));

    // The word for the number at the end of a key picks the group, so showColorBarOne must end up
    // in colorbar1 and not among the keys of the third bar. The image is read from the key ending
    // in Value and gets ".pdf" appended; the similar key without that ending must have no effect.
    const QVariantMap in{{"showColorBarThree", true},
                         {"relativeToContentThree", false},
                         {"locationColorBarThree", 2},
                         {"alignmentColorBarThree", 1},
                         {"tiledColorBarThree", true},
                         {"sizeColorBarThree", length("8_mm")},
                         {"hOffsetColorBarThree", length("1_mm")},
                         {"vOffsetColorBarThree", length("2_mm")},
                         {"imageColorBarThreeValue", "CMYK"},
                         {"imageColorBarThree", "ignored"},
                         {"showColorBarOne", true}};
    // The second group is not mentioned in the input and stays the empty map it starts as.
    QVariantMap expected = emptyFormat280();
    expected.insert("colorbar1", QVariantMap{{"enabled", true}});
    expected.insert("colorbar3", QVariantMap{{"enabled", true},
                                             {"relativeToContent", false},
                                             {"location", 2},
                                             {"alignment", 1},
                                             {"tiled", true},
                                             {"size", length("8_mm")},
                                             {"offsetH", length("1_mm")},
                                             {"offsetV", length("2_mm")},
                                             {"image", "CMYK.pdf"}});
    EXPECT_EQ(valueLines(upgraded(from270, in)), valueLines(expected));
}

TEST_F(UpgradesTo300, Format280SettingsAreRenamedAndTheRestKept)
{
    // These keys have no rename, and here they must survive, the version and a list value
    // included. The step from 270 drops what it does not know; this one copies it.
    const QVariantMap kept{{"sheetWidth", "297_mm"}, {"version", "280"}, {"shuffleRules", QVariantList{1, 2}}};
    // The kept map is passed both as input and as expected result, so the comparison covers the
    // untouched keys and the renamed ones in one go.
    expectRenames(from280, kept, kept,
                  {{"bookletWorkTumble", "bookletMode"},
                   {"bookletCopiesH", "bookletCopiesHorizontal"},
                   {"bookletCopiesV", "bookletCopiesVertical"},
                   {"starTargetsPosition", "starTargetsMask"},
                   {"bullEyesPosition", "bullEyesMask"},
                   {"angleMarkOffsetX", "angleMarkOffsetHorizontal"},
                   {"angleMarkOffsetY", "angleMarkOffsetVertical"},
                   {"sheetInformationOffsetH", "sheetInformationOffsetHorizontal"},
                   {"sheetInformationOffsetV", "sheetInformationOffsetVertical"},
                   {"sheetTextOffsetH", "sheetTextOffsetHorizontal"},
                   {"sheetTextOffsetV", "sheetTextOffsetVertical"},
                   // Not maps: renamed with their values.
                   {"colorbar1", "colorBar1"},
                   {"colorbar2", "colorBar2"},
                   {"colorbar3", "colorBar3"}});
}

TEST_F(UpgradesTo300, Format280ColorBarGroupsRenameTheirOffsets)
{
    // The output of the first step is fed straight to the second, which shows that the two formats
    // fit together: the masks and the groups get their new names and the empty groups stay empty.
    EXPECT_EQ(valueLines(upgraded(from280, upgraded(from270, {}))),
              valueLines(QVariantMap{{"starTargetsMask", 0},
                                     {"bullEyesMask", 0},
                                     {"colorBar1", QVariantMap()},
                                     {"colorBar2", QVariantMap()},
                                     {"colorBar3", QVariantMap()}}));

    // The offsets inside a group are renamed as well, and the enabled key beside them stays.
    const QVariantMap group{{"offsetH", length("1_mm")}, {"offsetV", length("2_mm")}, {"enabled", true}};
    const QVariantMap renamed{
        {"offsetHorizontal", length("1_mm")}, {"offsetVertical", length("2_mm")}, {"enabled", true}};
    // The second group in this input already has its new name, colorBar1. It is copied as it is,
    // so its offsets keep their old names; the renaming inside a group depends on the old name of
    // the group.
    EXPECT_EQ(valueLines(upgraded(from280, {{"colorbar2", group}, {"colorBar1", group}})),
              valueLines(QVariantMap{{"colorBar2", renamed}, {"colorBar1", group}}));
}

TEST_F(UpgradesTo300, LaterKeyWinsWhenTwoLandOnOneName)
{
    // QVariantMap is sorted by key, and bookletCopiesH comes before bookletCopiesHorizontal
    // because it is the beginning of it. The 2 therefore reaches the new name first and the 5
    // replaces it, whatever the order written here.
    EXPECT_EQ(valueLines(upgraded(from280, {{"bookletCopiesH", 2}, {"bookletCopiesHorizontal", 5}})),
              valueLines(QVariantMap{{"bookletCopiesHorizontal", 5}}));
}

TEST_F(UpgradesTo300, PageScaleOtherThanOneSwitchesToTheManualPageSize)
{
    // One may be given as a number or as text. A missing scale counts as different from one, and
    // so does "nan", so both switch to the manual page size and give the warning.
    const struct
    {
        QVariant scale; // invalid: no key
        bool manual;
    } cases[] = {{1.0, false}, {"1", false}, {1.5, true}, {QVariant(), true}, {"nan", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale.toString().toStdString());
        QVariantMap in;
        if (c.scale.isValid())
            in.insert("pageScale", c.scale);
        // Created before the step runs and renewed for each case, so that exactly the warning of
        // this scale is compared.
        ReportedEvents reported;
        const QVariantMap out = upgraded(from290, in);
        // value() returns an invalid variant for a missing key, so the second alternative demands
        // that no false is written.
        EXPECT_EQ(out.value("manualPageSize"), c.manual ? QVariant(true) : QVariant());
        // The scale stays in the map even though the manual page size takes over.
        EXPECT_EQ(out.value("pageScale"), c.scale);
        // This warning is of the kind that lets a command-line run go on, unlike the one for the
        // legacy booklet.
        EXPECT_EQ(reported.lines("Version290to300"), c.manual ? QStringList{shown(pageScaling)} : QStringList());
    }
}

TEST_F(UpgradesTo300, LegacyBookletBecomesTheBookletAfterThePageScaleWarning)
{
    ReportedEvents reported;
    // The input has no pageScale, so the page scaling warning is due too. It has to come first,
    // which fixes the order of the two checks inside the step.
    const QVariantMap legacy = upgraded(from290, {{"layoutType", 5}});
    EXPECT_EQ(legacy.value("layoutType"), 3);
    // Comparing variants may convert between types, so the check against 3 alone would not prove
    // that the value is stored as an integer.
    EXPECT_EQ(legacy.value("layoutType").userType(), QMetaType::Int);
    EXPECT_EQ(reported.lines("Version290to300"), (QStringList{shown(pageScaling), stopping(legacyBooklet)}));

    ReportedEvents none;
    // The scale of 1 keeps the page scaling warning away; without it the list of events would not
    // be empty. Layout 3 is the value the legacy layout turns into, and it must pass through
    // silently.
    EXPECT_EQ(upgraded(from290, {{"layoutType", 3}, {"pageScale", 1}}).value("layoutType"), 3);
    EXPECT_TRUE(none.lines().isEmpty());
}

// The types have no namespace in this format, unlike the lists of the later steps, where they
// begin with app::model.
QVariantMap marksList(const QVariantList& items)
{
    return {{"model_type", "MarksList"}, {"items", items}};
}

// Every old mark setting with a value of its own, the switches given apart.
QVariantMap everyMarkSetting(const QVariantMap& switches)
{
    // The scale of 1 avoids the manual page size and its warning, so that the tests see the marks
    // alone. The colour bars carry their enabled key inside their own group and therefore do not
    // depend on the switches passed in.
    QVariantMap in{{"pageScale", 1},
                   {"starTargetsImage", "Targets.pdf"},
                   {"starTargetsDistance", length("3_mm")},
                   {"starTargetsScale", 0.5},
                   {"bullEyesImage", "Eyes.pdf"},
                   {"bullEyesDistance", length("4_mm")},
                   {"bullEyesScale", 2.0},
                   {"cropMarksColor", 0},
                   {"cropMarksMargin", length("1_mm")},
                   {"cropMarksLength", length("5_mm")},
                   {"cropMarksWidth", length("0.2_pt")},
                   {"cropMarksOffset", length("-1_mm")},
                   {"cropMarksInverted", true},
                   {"trimLineWidth", length("0.1_mm")},
                   {"trimLineOffset", length("2_pt")},
                   {"trimLineColor", 3},
                   {"angleMarkPosition", 2},
                   {"angleMarkFrontOnly", false},
                   {"angleMarkOffsetHorizontal", length("6_mm")},
                   {"angleMarkOffsetVertical", length("7_mm")},
                   {"angleMarkLength", length("8_mm")},
                   {"angleMarkWidth", length("0.5_mm")},
                   {"sheetInformationLocation", 1},
                   {"sheetInformationAlignment", 2},
                   {"sheetInformationOffsetHorizontal", length("1_cm")},
                   {"sheetInformationOffsetVertical", length("2_cm")},
                   {"sheetInformationFontSize", 8.0},
                   {"sheetTextLocation", 3},
                   {"sheetTextAlignment", 0},
                   {"sheetTextOffsetHorizontal", length("3_cm")},
                   {"sheetTextOffsetVertical", length("4_cm")},
                   {"sheetText", "Job {filename}"},
                   {"sheetTextFontSize", 12.0},
                   {"colorBar1", QVariantMap{{"enabled", true}, {"image", "One.pdf"}}},
                   {"colorBar2", QVariantMap{{"enabled", true}, {"tiled", true}}},
                   {"colorBar3", QVariantMap{{"enabled", "true"}, {"offsetHorizontal", length("9_mm")}}}};
    // A switch that the caller does not pass is absent from the map, which the step has to treat
    // as off.
    for (auto entry = switches.begin(); entry != switches.end(); ++entry)
        in.insert(entry.key(), entry.value());
    return in;
}

TEST_F(UpgradesTo300, EveryEnabledMarkBecomesAnItemInTheFixedOrder)
{
    // Star targets and bull's eyes have no switch of their own: a mask other than zero turns them
    // on. The others are switched on in different forms, as a boolean, a text and a number, and
    // the items must show that form again.
    const QVariantMap in = everyMarkSetting({{"starTargetsMask", 15},
                                             {"bullEyesMask", 1},
                                             {"cropMarksEnabled", true},
                                             {"trimLineEnabled", "true"},
                                             {"angleMarkEnabled", 1},
                                             {"sheetInformationEnabled", true},
                                             {"sheetTextEnabled", true}});
    // The order is that of the step, not of the map, where the angle mark keys would sort first.
    // Items made from a mask get true as their enabled value; the rest copy their switch, so the
    // trim line has the text "true" and the angle mark the number 1. Sheet information and sheet
    // text become the same type, the first with a fixed text and the second with the one from the
    // settings. Colour bar labels are numbered without the # sign the others have.
    const QVariantList items{
        QVariantMap{{"model_type", "StarTargetParameters"},
                    {"label", "Star Target #1"},
                    {"enabled", true},
                    {"mask", 15},
                    {"image", "Targets.pdf"},
                    {"distance", length("3_mm")},
                    {"scale", 0.5}},
        QVariantMap{{"model_type", "BullEyeParameters"},
                    {"label", "Bull Eye #1"},
                    {"enabled", true},
                    {"mask", 1},
                    {"image", "Eyes.pdf"},
                    {"distance", length("4_mm")},
                    {"scale", 2.0}},
        QVariantMap{{"model_type", "CropMarksParameters"},
                    {"label", "Crop Marks #1"},
                    {"enabled", true},
                    {"color", 0},
                    {"margin", length("1_mm")},
                    {"length", length("5_mm")},
                    {"width", length("0.2_pt")},
                    {"offset", length("-1_mm")},
                    {"inverted", true}},
        QVariantMap{{"model_type", "TrimLineParameters"},
                    {"label", "Trim Line #1"},
                    {"enabled", "true"},
                    {"width", length("0.1_mm")},
                    {"offset", length("2_pt")},
                    {"color", 3}},
        QVariantMap{{"model_type", "AngleMarkParameters"},
                    {"label", "Angle Mark #1"},
                    {"enabled", 1},
                    {"position", 2},
                    {"frontOnly", false},
                    {"offsetHorizontal", length("6_mm")},
                    {"offsetVertical", length("7_mm")},
                    {"length", length("8_mm")},
                    {"width", length("0.5_mm")}},
        QVariantMap{{"model_type", "CustomTextParameters"},
                    {"label", "Sheet Information #1"},
                    {"enabled", true},
                    {"location", 1},
                    {"alignment", 2},
                    {"offsetHorizontal", length("1_cm")},
                    {"offsetVertical", length("2_cm")},
                    {"fontSize", 8.0},
                    {"text", "sheet {current} of {total}; pages: {pages}"}},
        QVariantMap{{"model_type", "CustomTextParameters"},
                    {"label", "Sheet Text #1"},
                    {"enabled", true},
                    {"location", 3},
                    {"alignment", 0},
                    {"offsetHorizontal", length("3_cm")},
                    {"offsetVertical", length("4_cm")},
                    {"text", "Job {filename}"},
                    {"fontSize", 12.0}},
        QVariantMap{
            {"model_type", "ColorBarParameters"}, {"label", "Color Bar 1"}, {"enabled", true}, {"image", "One.pdf"}},
        QVariantMap{{"model_type", "ColorBarParameters"}, {"label", "Color Bar 2"}, {"enabled", true}, {"tiled", true}},
        QVariantMap{{"model_type", "ColorBarParameters"},
                    {"label", "Color Bar 3"},
                    {"enabled", "true"},
                    {"offsetHorizontal", length("9_mm")}},
    };
    // The old settings stay beside the list.
    QVariantMap expected = in;
    // The trim keys are copied from the bleed settings. None of those are in the input, so the
    // keys appear with invalid values.
    for (const char* trim : {"trimOverride", "trimLeft", "trimTop", "trimRight", "trimBottom"})
        expected.insert(trim, QVariant());
    expected.insert("marksList", marksList(items));
    EXPECT_EQ(valueLines(upgraded(from290, in)), valueLines(expected));
}

TEST_F(UpgradesTo300, MarksSwitchedOffGiveNoItem)
{
    // A star target image without a mask draws nothing; a colour bar group
    // that is not a map counts as empty.
    QVariantMap in = everyMarkSetting({{"starTargetsMask", 0}, {"bullEyesMask", "abc"}, {"cropMarksEnabled", false}});
    in.insert("colorBar1", QVariantMap{{"enabled", false}});
    in.insert("colorBar2", "enabled");
    in.remove("colorBar3");
    // A list that is already in the input has to be replaced, not extended, so its crop marks must
    // be gone from the result.
    in.insert("marksList", marksList({QVariantMap{{"model_type", "CropMarksParameters"}}}));
    EXPECT_EQ(valueLines(upgraded(from290, in).value("marksList")), valueLines(marksList({})));
}

TEST_F(UpgradesTo300, OnlyTheSecondColorBarKeepsItsWholeGroup)
{
    // The group belongs to the second bar alone. Its unknown key has to reach the item as well,
    // which shows that the group is copied whole and not setting by setting.
    const QVariantMap group{{"enabled", true}, {"location", 2}, {"size", length("5_mm")}, {"custom", "kept"}};
    // The item is the group plus a label and a type; the bars without a group add nothing to the
    // list.
    QVariantMap item = group;
    item.insert("label", "Color Bar 2");
    item.insert("model_type", "ColorBarParameters");
    EXPECT_EQ(valueLines(upgraded(from290, {{"pageScale", 1}, {"colorBar2", group}}).value("marksList")),
              valueLines(marksList({item})));
}

TEST_F(UpgradesTo300, MissingMarkSettingsGiveNullValuesButNoFontSize)
{
    // A missing location, alignment or offset still gives a key with an invalid value, but a
    // missing font size gives no key at all. A comparison of values alone would not tell the two
    // apart, so the map expected here leaves fontSize out.
    const QVariantMap information{{"model_type", "CustomTextParameters"},
                                  {"label", "Sheet Information #1"},
                                  {"enabled", true},
                                  {"location", QVariant()},
                                  {"alignment", QVariant()},
                                  {"offsetHorizontal", QVariant()},
                                  {"offsetVertical", QVariant()},
                                  {"text", "sheet {current} of {total}; pages: {pages}"}};
    EXPECT_EQ(valueLines(upgraded(from290, {{"pageScale", 1}, {"sheetInformationEnabled", true}}).value("marksList")),
              valueLines(marksList({information})));
}

TEST_F(UpgradesTo300, BleedOverridesAreCopiedToTrimOverrides)
{
    // Values are copied in the form they have: the top one stays a text and the negative right one
    // keeps its sign. Resetting negative trim offsets is left to the step from 20240221 to
    // 20240517.
    const QVariantMap in{{"pageScale", 1},
                         {"bleedsOverride", true},
                         {"bleedsLeft", length("1_mm")},
                         {"bleedsTop", "2_mm"},
                         {"bleedsRight", length("-3_pt")}};
    // The bleed keys remain in the map beside their copies.
    QVariantMap expected = in;
    expected.insert("trimOverride", true);
    expected.insert("trimLeft", length("1_mm"));
    expected.insert("trimTop", "2_mm");
    expected.insert("trimRight", length("-3_pt"));
    // There is no bleedsBottom in the input, and its trim key is written nevertheless, with an
    // invalid value.
    expected.insert("trimBottom", QVariant());
    // The marks list is written even when no mark is switched on.
    expected.insert("marksList", marksList({}));
    EXPECT_EQ(valueLines(upgraded(from290, in)), valueLines(expected));
}

} // namespace

// The steps from format 20240517 to 20250405: the four switches as list
// items, the dutch cut alignment, the clone pages mode, the content alignment.
#include "tests/app/model/marks/MarksFixture.h"
#include "tests/app/model/upgrades/UpgradeTestSupport.h"
#include "tests/support/QStringPrinting.h"

#include "app/model/upgrades/Version20240517to20241217.h"
#include "app/model/upgrades/Version20241217to20250218.h"
#include "app/model/upgrades/Version20250218to20250402.h"
#include "app/model/upgrades/Version20250402to20250405.h"

namespace {

using marks_test::valueLines;
using namespace upgrades_test;

class UpgradesTo20250405 : public StepTest
{ };

QVariantMap list(const char* modelType, const QVariantList& items)
{
    return {{"model_type", modelType}, {"items", items}};
}

// One old item per list makes the order visible: items made by the step have to follow it, not
// replace it.
const QVariantMap existingPreprocessor{{"model_type", "app::model::RotatorParameters"}, {"label", "Rotate"}};
const QVariantMap existingMark{{"model_type", "app::model::CropMarksParameters"}, {"label", "Crop"}};

// A 20240517 root with one item in each list and the given switches.
QVariantMap switchesRoot(const QVariantMap& switches)
{
    QVariantMap root = switches;
    root.insert("preprocessorsList", list("app::model::PreprocessorsList", {existingPreprocessor}));
    root.insert("marksList", list("app::model::MarksList", {existingMark}));
    return root;
}

// The root after the step: the switches kept, the new items after the old ones.
QVariantMap withItems(const QVariantMap& switches, const QVariantList& preprocessors, const QVariantList& marks)
{
    QVariantMap root = switches;
    root.insert("preprocessorsList",
                list("app::model::PreprocessorsList", QVariantList{existingPreprocessor} + preprocessors));
    root.insert("marksList", list("app::model::MarksList", QVariantList{existingMark} + marks));
    return root;
}

// Checks the wrapper around the root on the way: type and version must be unchanged and no further
// key may appear. The callers then compare the root alone. These checks do not stop the test, and
// a missing root comes back as an empty map.
QVariantMap upgradedRoot(const toolbox::qt::model::VersionUpgrader& step, const QVariantMap& root, int version)
{
    const QVariantMap out = upgraded(step, documentMap(root, version));
    EXPECT_EQ(out.value("type"), "app::model::FVDocument");
    EXPECT_EQ(out.value("version"), version);
    EXPECT_EQ(out.size(), 3);
    return out.value("root").toMap();
}

TEST_F(UpgradesTo20250405, BleedsAndCollatingSwitchesBecomeItemsAfterTheExistingOnes)
{
    // The trim override and the manual page size are switched off, so trimLeft must not lead to an
    // item even though it has a value. The two switches that are on go to different lists, bleeds
    // to the preprocessors and collating marks to the marks.
    const QVariantMap switches{{"trimOverride", false},
                               {"trimLeft", length("1_mm")},
                               {"manualPageSize", false},
                               {"bleedOverride", true},
                               {"bleedValue", length("3_mm")},
                               {"bookletCollatingMarks", true},
                               {"bookletCollatingMarksSize", length("6_pt")},
                               {"bookletCollatingMarksColor", "Black"}};
    const QVariantMap bleeds{{"enabled", true},
                             {"label", "Imported Bleeds Override"},
                             {"bleeds", length("3_mm")},
                             {"model_type", "app::model::SetupBleedsParameters"}};
    // Size and color are copied from the old settings, while printOn and addNumbers are constants
    // that have no counterpart in the old root.
    const QVariantMap collating{{"enabled", true},
                                {"label", "Imported Collating Marks"},
                                {"printOn", 0},
                                {"size", length("6_pt")},
                                {"color", "Black"},
                                {"addNumbers", false},
                                {"model_type", "app::model::CollatingMarksParameters"}};

    const app::model::Version20240517to20241217 step(nullptr);
    EXPECT_EQ(valueLines(upgradedRoot(step, switchesRoot(switches), 20240517)),
              valueLines(withItems(switches, {bleeds}, {collating})));
}

TEST_F(UpgradesTo20250405, AllFourSwitchesGiveTheirItemsInTableOrder)
{
    // Keys a switch copies stay invalid where the root lacks them.
    const QVariantMap switches{{"bookletCollatingMarks", 1}, {"bleedOverride", "true"},
                               {"manualPageSize", true},     {"trimOverride", true},
                               {"trimLeft", length("1_mm")}, {"trimTop", length("2_mm")},
                               {"trimRight", "3_mm"},        {"pageWidth", length("100_mm")}};
    // The right offset remains the text it was, because values are copied without conversion. The
    // bottom key has to exist with an invalid value, not be left out.
    const QVariantMap trim{{"enabled", true},
                           {"label", "Imported Trim Override"},
                           {"referenceBox", 1},
                           {"targetBox", 0},
                           {"inside", true},
                           {"same", false},
                           {"left", length("1_mm")},
                           {"top", length("2_mm")},
                           {"right", "3_mm"},
                           {"bottom", QVariant()},
                           {"model_type", "app::model::OverrideBoxParameters"}};
    // Without a manualPageSizeMode the item is a page scaling.
    const QVariantMap scale{{"enabled", true},
                            {"label", "Imported Page Scaling"},
                            {"mode", 0},
                            {"width", length("100_mm")},
                            {"height", QVariant()},
                            {"model_type", "app::model::PageScaleParameters"}};
    const QVariantMap bleeds{{"enabled", true},
                             {"label", "Imported Bleeds Override"},
                             {"bleeds", QVariant()},
                             {"model_type", "app::model::SetupBleedsParameters"}};
    const QVariantMap collating{{"enabled", true},
                                {"label", "Imported Collating Marks"},
                                {"printOn", 0},
                                {"size", QVariant()},
                                {"color", QVariant()},
                                {"addNumbers", false},
                                {"model_type", "app::model::CollatingMarksParameters"}};

    const app::model::Version20240517to20241217 step(nullptr);
    EXPECT_EQ(valueLines(upgradedRoot(step, switchesRoot(switches), 20240517)),
              valueLines(withItems(switches, {trim, scale, bleeds}, {collating})));
}

// The mode text decides the type and the label separately. A text that names no mode still gives
// the page scaling type, but no label; a missing or empty mode counts as scaling and gives both.
TEST_F(UpgradesTo20250405, PageSizeModeChoosesThePreprocessor)
{
    // The number 1 and the lower-case name are modes that match nothing: names are compared with
    // their letter case, and numbers are not looked up.
    const struct
    {
        QVariant mode;
        const char* label; // null: no label key
        const char* modelType;
    } cases[] = {
        {"PageSizeModeCenterAndCrop", "Imported Center and Crop", "app::model::CenterAndCropParameters"},
        {"PageSizeModeScale", "Imported Page Scaling", "app::model::PageScaleParameters"},
        {QVariant(), "Imported Page Scaling", "app::model::PageScaleParameters"},
        {"", "Imported Page Scaling", "app::model::PageScaleParameters"},
        {1, nullptr, "app::model::PageScaleParameters"},
        {"pagesizemodecenterandcrop", nullptr, "app::model::PageScaleParameters"},
    };
    const app::model::Version20240517to20241217 step(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode.toString().toStdString());
        QVariantMap switches{{"manualPageSize", true}, {"pageWidth", length("10_cm")}, {"pageHeight", "5_in"}};
        // The invalid mode stands for a root without the key, so it must not be inserted as an
        // empty value.
        if (c.mode.isValid())
            switches.insert("manualPageSizeMode", c.mode);
        // The mode key is 0 for both types, even for the center and crop item.
        QVariantMap item{{"enabled", true},
                         {"mode", 0},
                         {"width", length("10_cm")},
                         {"height", "5_in"},
                         {"model_type", c.modelType}};
        // Where no label is expected the key must be absent; an invalid value under it would be a
        // different map.
        if (c.label)
            item.insert("label", c.label);
        EXPECT_EQ(valueLines(upgradedRoot(step, switchesRoot(switches), 20240517)),
                  valueLines(withItems(switches, {item}, {})));
    }
}

// The switch is present but off, so no item is made. Both lists are written all the same, with
// their type and an empty item list.
TEST_F(UpgradesTo20250405, RootWithoutListsGainsBothEvenWithoutNewItems)
{
    const app::model::Version20240517to20241217 step(nullptr);
    const QVariantMap root{{"columns", 2}, {"trimOverride", false}};
    QVariantMap expected = root;
    expected.insert("preprocessorsList", list("app::model::PreprocessorsList", {}));
    expected.insert("marksList", list("app::model::MarksList", {}));
    EXPECT_EQ(valueLines(upgradedRoot(step, root, 20240517)), valueLines(expected));
}

// An absent switch counts as off and gives Near. The old key stays in the root next to the new
// alignment.
TEST_F(UpgradesTo20250405, DutchCutBlockAlignmentFollowsTheAlignSwitch)
{
    const struct
    {
        QVariant alignBlocks; // invalid: no key
        const char* alignment;
    } cases[] = {{true, "AlignLast"}, {"true", "AlignLast"}, {false, "Near"}, {QVariant(), "Near"}};
    const app::model::Version20241217to20250218 step(nullptr);
    for (const auto& c : cases) {
        QVariantMap root{{"columns", 2}};
        if (c.alignBlocks.isValid())
            root.insert("dutchCutAlignBlocks", c.alignBlocks);
        QVariantMap expected = root;
        expected.insert("dutchCutExtraBlockAlignment", c.alignment);
        EXPECT_EQ(valueLines(upgradedRoot(step, root, 20241217)), valueLines(expected));
    }
}

TEST_F(UpgradesTo20250405, ClonePagesLoopSwitchBecomesItsMode)
{
    // This item has neither switch nor mode; a missing loopRules counts as looping.
    const QVariantMap duplicator{{"model_type", "app::model::DuplicatorParameters"}, {"rules", "2"}};
    QVariantMap looping = duplicator;
    looping.insert("loopRules", true);
    QVariantMap once = duplicator;
    once.insert("loopRules", false);
    // The mode that is already there has to be replaced by the one that follows from the switch,
    // so 2 becomes 1.
    once.insert("mode", 2);
    // Another item type keeps its loopRules key and gets no mode.
    const QVariantMap other{{"model_type", "app::model::SlicingParameters"}, {"loopRules", false}};

    // The expected items are built from the plain duplicator, without loopRules, because the step
    // removes that key when it writes the mode.
    QVariantMap loopAfter = duplicator;
    loopAfter.insert("mode", 0);
    QVariantMap onceAfter = duplicator;
    onceAfter.insert("mode", 1);

    const app::model::Version20250218to20250402 step(nullptr);
    const QVariantMap root{
        {"preprocessorsList", list("app::model::PreprocessorsList", {duplicator, looping, once, other})}};
    // The first two items become the same, since a missing switch and a true one both give mode 0.
    const QVariantMap expected{
        {"preprocessorsList", list("app::model::PreprocessorsList", {loopAfter, loopAfter, onceAfter, other})}};
    // In the second comparison below the new list holds just an items key, because no model_type
    // was there to copy.
    EXPECT_EQ(valueLines(upgradedRoot(step, root, 20250218)), valueLines(expected));

    // Absent lists read as empty and are written back.
    EXPECT_EQ(valueLines(upgradedRoot(step, {}, 20250218)),
              valueLines(QVariantMap{{"preprocessorsList", QVariantMap{{"items", QVariantList()}}}}));
}

// One old placement sets both directions to the same alignment. Name, number and number as text
// are understood alike: FixedSheet and 0 give Near, MinimalSheet and 2 give Minimal. Whatever else
// is found, a missing key and another letter case included, ends up as Center.
TEST_F(UpgradesTo20250405, ContentPlacementBecomesTheAlignmentBothWays)
{
    const struct
    {
        QVariant placement; // invalid: no key
        const char* alignment;
    } cases[] = {
        {"FixedSheet", "Near"},   {"0", "Near"},        {0, "Near"},     {"MinimalSheet", "Minimal"},
        {"2", "Minimal"},         {"Center", "Center"}, {"1", "Center"}, {QVariant(), "Center"},
        {"fixedsheet", "Center"},
    };
    const app::model::Version20250402to20250405 step(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placement.toString().toStdString());
        // The horizontal alignment is set beforehand to show that the step replaces it, even when
        // it falls back to Center.
        QVariantMap root{{"contentAlignmentH", "Far"}};
        if (c.placement.isValid())
            root.insert("contentPlacement", c.placement);
        // The old placement key is kept beside the alignments.
        QVariantMap expected = root;
        expected.insert("contentAlignmentH", c.alignment);
        expected.insert("contentAlignmentV", c.alignment);
        EXPECT_EQ(valueLines(upgradedRoot(step, root, 20250402)), valueLines(expected));
    }
}

} // namespace

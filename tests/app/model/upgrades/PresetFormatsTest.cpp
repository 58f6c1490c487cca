// Hand-made presets of the older formats load through the upgrade chain into
// a document that holds what they meant.
#include "tests/app/model/DocumentFixture.h"
#include "tests/app/model/marks/MarksFixture.h"
#include "tests/app/model/upgrades/PresetLoading.h"
#include "tests/app/model/upgrades/UpgradeTestSupport.h"
#include "tests/support/PrintedParamName.h"
#include "tests/support/QStringPrinting.h"

namespace {

using namespace upgrades_test;

// One stored preset and what must hold after loading it. The lines in expected are a selection,
// while the events and the two counts must match exactly. A value that an upgrade step is meant to
// keep or convert needs its own line to be checked.
struct PresetCase
{
    // Name below :/presets/ in the compiled-in resources. It also stands for the case in
    // GoogleTest's messages, through PrintTo.
    const char* file;
    // Exact number of marks after the load. It catches a mark that a step adds or drops, which the
    // selected lines might not show.
    int marks;
    // Exact number of preprocessors, those added by upgrade steps included: format-270 expects 1,
    // its page scaling item.
    int preprocessors;
    // Lines of the loaded root as marks_test::valueLines writes them.
    QStringList expected;
    // What has been reported after load and validation, in order. An empty list means that the
    // preset must load without a report.
    QStringList events;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of PresetCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const PresetCase& c, std::ostream* out)
{
    *out << c.file;
}

class PresetFormats : public ::testing::TestWithParam<PresetCase>
{ };

// Compares a flat text form of the model after loading and validating it. Each line of that form
// gives path, type and value, so a value that arrives with the wrong type fails just as a wrong
// value does.
TEST_P(PresetFormats, LoadWithTheirMeaningKept)
{
    model_test::DocumentFixture fixture;
    // Has to exist before the load, since it collects what is reported meanwhile.
    ReportedEvents reported;
    loadPreset(*fixture.document, presetFixture(GetParam().file));
    // Runs before the comparison, so the expected lines and events describe the validated document
    // and not the bare result of the load.
    fixture.document->validate();

    const QStringList lines = marks_test::valueLines(fixture.model().serialize());
    // EXPECT_TRUE lets the loop go on, so one run names all the missing lines of a preset. List
    // items are addressed by index, so their order counts too.
    for (const QString& line : GetParam().expected)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    EXPECT_EQ(reported.lines(), GetParam().events);
    EXPECT_EQ(fixture.model().marksList()->count(), GetParam().marks);
    EXPECT_EQ(fixture.model().preprocessorsList()->count(), GetParam().preprocessors);
}

// For Left and 6_mm this gives /contentMarginLeft: toolbox::paper::universal_t = 6_mm. The value
// is compared as text with its unit, so 0_pt and 0_mm are different lines.
QString margin(const char* side, const char* value)
{
    return QStringLiteral("/contentMargin%1: toolbox::paper::universal_t = %2").arg(side, value);
}

// The enum is written as its number: H and 1 give a line that starts with /contentAlignmentH and
// ends in = 1. Renumbering eContentAlignment would call for new values in the cases below.
QString alignment(const char* axis, const char* value)
{
    return QStringLiteral("/contentAlignment%1: app::model::DocumentModel::eContentAlignment = %2").arg(axis, value);
}

// The index is the position in the loaded marks list, and line holds the rest of the path with
// type and value. Index 0 with mask: uint = 9 gives /marksList/items/0/mask: uint = 9.
QString mark(int index, const char* line)
{
    return QStringLiteral("/marksList/items/%1/%2").arg(index).arg(line);
}

// Follows the scheme of mark, as in /preprocessorsList/items/1/enabled: bool = false. The index is
// the position after the upgrade, so an item that a step inserts shifts those behind it.
QString preprocessor(int index, const char* line)
{
    return QStringLiteral("/preprocessorsList/items/%1/%2").arg(index).arg(line);
}

// The presets enter the upgrade chain at eight different formats, and each runs the steps from its
// own format on. Formats 280, 290, 300 and 302 are passed only by the format-270 preset. A new
// step at the end of the chain runs for each of these presets and can change the expected lines of
// them all. Two cases expect an event, format-270 and format-20240221; the other six must load
// silently. Enum numbers in the lines are those of the loaded model, not of the stored preset.
INSTANTIATE_TEST_SUITE_P(
    OlderFormats, PresetFormats,
    ::testing::Values(
        // A flat map of the oldest format through all twelve steps; it has no
        // page scale, so it gains a page scaling item and its warning.
        PresetCase{"format-270.xml",
                   3,
                   1,
                   {"/columns: int = 2",
                    "/rows: int = 1",
                    "/sheetWidth: toolbox::paper::multi_t = 450_mm;",
                    "/layoutType: app::model::DocumentModel::eLayout = 3",
                    "/bookletType: pdf::imposition::booklet::eType = 2",
                    "/gridStepAndRepeatColumns: int = 3",
                    "/gridStepAndRepeatRows: int = 1",
                    "/gridStepAndRepeatGapH: toolbox::paper::universal_t = 5_mm",
                    "/gridStepAndRepeatGapV: toolbox::paper::universal_t = 7_mm",
                    "/gapsHorizontal: app::model::GapValues = mm;5 10 15",
                    margin("Left", "6_mm"),
                    margin("Right", "0_pt"),
                    margin("Top", "0_pt"),
                    margin("Bottom", "2_mm"),
                    alignment("H", "1"),
                    mark(0, "model_type: QString = app::model::StarTargetParameters"),
                    mark(0, "label: QString = Star Target #1"),
                    mark(0, "mask: uint = 9"),
                    mark(0, "image: QString = Targets.pdf"),
                    mark(0, "distance: toolbox::paper::universal_t = 4_mm"),
                    mark(0, "scale: double = 1.5"),
                    mark(1, "model_type: QString = app::model::CropMarksParameters"),
                    mark(1, "label: QString = Crop Marks #1"),
                    mark(1, "color: FVMetaStore::eMarksColor = 0"),
                    mark(1, "margin: toolbox::paper::universal_t = 2_mm"),
                    mark(1, "length: toolbox::paper::universal_t = 4_mm"),
                    mark(1, "width: toolbox::paper::universal_t = 0.25_pt"),
                    mark(2, "model_type: QString = app::model::ColorBarParameters"),
                    mark(2, "label: QString = Color Bar 1"),
                    mark(2, "image: QString = CMYK.pdf"),
                    mark(2, "location: pdf::eSheetSide = 2"),
                    mark(2, "size: toolbox::paper::universal_t = 6_mm"),
                    preprocessor(0, "model_type: QString = app::model::PageScaleParameters"),
                    preprocessor(0, "label: QString = Imported Page Scaling")},
                   {shown(pageScaling)}},
        PresetCase{"format-310.xml",
                   2,
                   0,
                   {"/columns: int = 3", mark(0, "model_type: QString = app::model::CropMarksParameters"),
                    mark(1, "model_type: QString = app::model::AngleMarkParameters"),
                    mark(1, "printOn: app::model::MarkParameters::ePrintMarkOn = 0"),
                    mark(1, "length: toolbox::paper::universal_t = 8_mm"), margin("Left", "10_mm"),
                    margin("Right", "0_pt"), margin("Top", "0_pt"), margin("Bottom", "4_mm"), alignment("H", "1"),
                    alignment("V", "1"), "/preprocessorsList/items: []",
                    "/dutchCutExtraBlockAlignment: pdf::imposition::eDutchCutExtraBlockAlignment = 0"},
                   {}},
        // The angle mark's side is no longer taken from its front-only switch.
        PresetCase{"format-20220327.xml",
                   1,
                   1,
                   {mark(0, "printOn: app::model::MarkParameters::ePrintMarkOn = 2"), margin("Left", "5_mm"),
                    margin("Right", "5_mm"), margin("Top", "5_mm"), margin("Bottom", "5_mm"), alignment("H", "3"),
                    alignment("V", "3"), preprocessor(0, "mode: app::model::DuplicatorParameters::eMode = 0"),
                    preprocessor(0, "rules: QString = 2")},
                   {}},
        // The margins are no longer taken from the placement.
        PresetCase{"format-20240221.xml",
                   0,
                   1,
                   {margin("Left", "2_mm"), margin("Right", "2_mm"), alignment("H", "0"),
                    preprocessor(0, "model_type: QString = app::model::OverrideBoxParameters"),
                    preprocessor(0, "label: QString = Imported Trim Override"),
                    preprocessor(0, "left: toolbox::paper::universal_t = 0_pt"),
                    preprocessor(0, "top: toolbox::paper::universal_t = 0_pt"),
                    preprocessor(0, "right: toolbox::paper::universal_t = 3_mm"),
                    preprocessor(0, "bottom: toolbox::paper::universal_t = 0.5_mm"),
                    preprocessor(0, "referenceBox: pdf::ePageBoxType = 1"),
                    preprocessor(0, "targetBox: app::model::OverrideBoxParameters::eTargetBox = 0"),
                    preprocessor(0, "inside: bool = true"), preprocessor(0, "same: bool = false"),
                    "/marksList/items: []"},
                   {stopping(negativeTrims)}},
        PresetCase{"format-20240517.xml",
                   2,
                   3,
                   {preprocessor(0, "mode: app::model::DuplicatorParameters::eMode = 1"),
                    preprocessor(1, "model_type: QString = app::model::CenterAndCropParameters"),
                    preprocessor(1, "label: QString = Imported Center and Crop"),
                    preprocessor(1, "width: toolbox::paper::universal_t = 100_mm"),
                    preprocessor(1, "height: toolbox::paper::universal_t = 150_mm"),
                    preprocessor(2, "model_type: QString = app::model::SetupBleedsParameters"),
                    preprocessor(2, "bleeds: toolbox::paper::universal_t = 3_mm"),
                    mark(0, "model_type: QString = app::model::CropMarksParameters"),
                    mark(1, "model_type: QString = app::model::CollatingMarksParameters"),
                    mark(1, "label: QString = Imported Collating Marks"),
                    mark(1, "size: toolbox::paper::universal_t = 6_pt"), mark(1, "color: FVMetaStore::eMarksColor = 0"),
                    mark(1, "addNumbers: bool = false"), alignment("H", "1")},
                   {}},
        PresetCase{"format-20241217.xml",
                   0,
                   0,
                   {"/dutchCutExtraBlockAlignment: pdf::imposition::eDutchCutExtraBlockAlignment = 2",
                    "/dutchCutExtraColumns: int = 2", alignment("V", "0")},
                   {}},
        PresetCase{"format-20250218.xml",
                   0,
                   2,
                   {preprocessor(0, "mode: app::model::DuplicatorParameters::eMode = 1"),
                    preprocessor(1, "mode: app::model::DuplicatorParameters::eMode = 0"),
                    preprocessor(1, "enabled: bool = false"),
                    "/dutchCutExtraBlockAlignment: pdf::imposition::eDutchCutExtraBlockAlignment = 1",
                    alignment("H", "3")},
                   {}},
        // Only the content alignment changes.
        PresetCase{"format-20250402.xml",
                   0,
                   1,
                   {alignment("H", "0"), alignment("V", "0"), margin("Left", "7_mm"),
                    preprocessor(0, "mode: app::model::DuplicatorParameters::eMode = 2"),
                    "/dutchCutExtraBlockAlignment: pdf::imposition::eDutchCutExtraBlockAlignment = 3"},
                   {}}),
    folvane::test::PrintedParamName());

} // namespace

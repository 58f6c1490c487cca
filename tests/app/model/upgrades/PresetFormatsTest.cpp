// Hand-made presets of the older formats load through the upgrade chain into
// a document that holds what they meant.
#include "tests/app/model/DocumentFixture.h"
#include "tests/app/model/marks/MarksFixture.h"
#include "tests/app/model/upgrades/PresetLoading.h"
#include "tests/app/model/upgrades/UpgradeTestSupport.h"
#include "tests/support/QStringPrinting.h"

namespace {

using namespace upgrades_test;

const char* const negativeTrims = "This preset uses negative trim box offsets which are no longer supported.\n\n"
                                  "The offsets were reset to zero.\n\n"
                                  "Check the 'Override Boxes' section of the 'Source' page.";

struct PresetCase
{
    const char* file;
    // Lines of the loaded root as marks_test::valueLines writes them.
    QStringList expected;
    QStringList events;
};

void PrintTo(const PresetCase& c, std::ostream* out)
{
    *out << c.file;
}

class PresetFormats : public ::testing::TestWithParam<PresetCase>
{
};

TEST_P(PresetFormats, LoadWithTheirMeaningKept)
{
    model_test::DocumentFixture fixture;
    ReportedEvents reported;
    loadPreset(*fixture.document, presetFixture(GetParam().file));
    fixture.document->validate();

    const QStringList lines = marks_test::valueLines(fixture.model().serialize());
    for (const QString& line : GetParam().expected)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    EXPECT_EQ(reported.lines(), GetParam().events);
}

QString margin(const char* side, const char* value)
{
    return QStringLiteral("/contentMargin%1: toolbox::paper::universal_t = %2").arg(side, value);
}

QString alignment(const char* axis, const char* value)
{
    return QStringLiteral("/contentAlignment%1: app::model::DocumentModel::eContentAlignment = %2").arg(axis, value);
}

QString mark(int index, const char* line)
{
    return QStringLiteral("/marksList/items/%1/%2").arg(index).arg(line);
}

QString preprocessor(int index, const char* line)
{
    return QStringLiteral("/preprocessorsList/items/%1/%2").arg(index).arg(line);
}

INSTANTIATE_TEST_SUITE_P(
    OlderFormats, PresetFormats,
    ::testing::Values(
        PresetCase{"format-310.xml",
                   {"/columns: int = 3",
                    mark(0, "model_type: QString = app::model::CropMarksParameters"),
                    mark(1, "model_type: QString = app::model::AngleMarkParameters"),
                    mark(1, "printOn: app::model::MarkParameters::ePrintMarkOn = 0"),
                    mark(1, "length: toolbox::paper::universal_t = 8_mm"),
                    margin("Left", "10_mm"), margin("Right", "0_pt"), margin("Top", "0_pt"),
                    margin("Bottom", "4_mm"), alignment("H", "1"), alignment("V", "1"),
                    "/preprocessorsList/items: []",
                    "/dutchCutExtraBlockAlignment: pdf::imposition::eDutchCutExtraBlockAlignment = 0"},
                   {}},
        // The angle mark's side is no longer taken from its front-only switch.
        PresetCase{"format-20220327.xml",
                   {mark(0, "printOn: app::model::MarkParameters::ePrintMarkOn = 2"),
                    margin("Left", "5_mm"), margin("Right", "5_mm"), margin("Top", "5_mm"),
                    margin("Bottom", "5_mm"), alignment("H", "3"), alignment("V", "3"),
                    preprocessor(0, "mode: app::model::DuplicatorParameters::eMode = 0"),
                    preprocessor(0, "rules: QString = 2")},
                   {}},
        // The margins are no longer taken from the placement.
        PresetCase{"format-20240221.xml",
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
                    mark(1, "size: toolbox::paper::universal_t = 6_pt"),
                    mark(1, "color: FVMetaStore::eMarksColor = 0"), mark(1, "addNumbers: bool = false"),
                    alignment("H", "1")},
                   {}},
        PresetCase{"format-20241217.xml",
                   {"/dutchCutExtraBlockAlignment: pdf::imposition::eDutchCutExtraBlockAlignment = 2",
                    "/dutchCutExtraColumns: int = 2", alignment("V", "0")},
                   {}},
        PresetCase{"format-20250218.xml",
                   {preprocessor(0, "mode: app::model::DuplicatorParameters::eMode = 1"),
                    preprocessor(1, "mode: app::model::DuplicatorParameters::eMode = 0"),
                    preprocessor(1, "enabled: bool = false"),
                    "/dutchCutExtraBlockAlignment: pdf::imposition::eDutchCutExtraBlockAlignment = 1",
                    alignment("H", "3")},
                   {}},
        // Only the content alignment changes.
        PresetCase{"format-20250402.xml",
                   {alignment("H", "0"), alignment("V", "0"), margin("Left", "7_mm"),
                    preprocessor(0, "mode: app::model::DuplicatorParameters::eMode = 2"),
                    "/dutchCutExtraBlockAlignment: pdf::imposition::eDutchCutExtraBlockAlignment = 3"},
                   {}}));

} // namespace

/*
 * Builds one N-Up job that carries many kinds of marks and compares a text description of its
 * sheets with a stored snapshot. The mark files are installed first, then the source is opened and
 * the marks are added, and only then are the export sheets requested. Paths that depend on the
 * machine are replaced before the comparison.
 */
#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Objects/ResourceFolders.h"
#include "PDF/Objects/ResourceManager.h"
#include "PDF/Objects/Services.h"
#include "app/model/marks/MarkKinds.h"

#include "tests/PDF/Jobs/JobFixture.h"
#include "tests/PDF/Objects/MuPDFServices.h"
#include "tests/support/SheetText.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace app::model;
using pdf::eResourceType;
using pdf::test::points;

// The checked-in snapshot of a job's sheets.
std::string snapshot(const QString& name)
{
    // The snapshot is read from the Qt resources. If it is missing, the empty text returned cannot
    // equal the description, so the test fails instead of passing unnoticed.
    QFile file(":/snapshots/" + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

// The built-in mark files copied into the user's mark folders, as an installation has them.
void installBuiltInMarks()
{
    for (eResourceType type :
         {eResourceType::StarTarget, eResourceType::BullEye, eResourceType::ColorBar, eResourceType::CustomMark}) {
        const QString folder = pdf::resourceDirectoryName(type);
        for (const QString& name : QDir(":/" + folder).entryList(QDir::Files))
            pdf::test::writeFile(pdf::resourceDirectory(type) + QDir::separator() + name,
                                 pdf::test::builtInFile(":/" + folder + "/" + name));
    }
    // Runs after the copying, when the folders already hold their files.
    pdf::Services::resourceManager()->init();
}

// The mark folders' place varies with the test's home folder.
std::string withoutResourcesRoot(std::string text)
{
    const std::string root = pdf::resourcesRootDirectory().toStdString();
    // The search resumes where the last replacement was made, so the loop reaches each occurrence
    // of the root.
    for (std::size_t at = text.find(root); at != std::string::npos; at = text.find(root, at))
        text.replace(at, root.size(), "<marks>");
    return text;
}

class EveryMarkJobSnapshot : public pdf::test::JobOnMuPDF
{ };

TEST_F(EveryMarkJobSnapshot, NUpJobWithEveryMarkKindButTheBarcode)
{
    // Two 2 x 2 sheets of 100 x 150 pages, 10 points apart, on 400 x 500 sheets.
    model().setLayoutType(DocumentModel::NUp);
    model().setAutomaticGrid(false);
    model().setColumns(2);
    model().setRows(2);
    model().setEnableDuplexPrinter(false);
    model().setGapsHorizontal(GapValues(QStringLiteral("pt;10"), toolbox::paper::units::pt));
    model().setGapsVertical(GapValues(QStringLiteral("pt;10"), toolbox::paper::units::pt));
    model().setContentAlignmentH(DocumentModel::Center);
    model().setContentAlignmentV(DocumentModel::Center);
    model().setTrimBoxAroundPages(true);
    // The grid measures 2 x 100 + 10 = 210 by 2 x 150 + 10 = 310 points. The margins leave 360 x
    // 460 of the sheet, so there is free space around the content for marks.
    setSheet(400, 500);
    setMargins(20, 20, 20, 20);
    installBuiltInMarks();
    std::vector<pdf::test::SourcePage> pages(8);
    // The spot colour is on the first page only, so just one of the two sheets has a page that
    // uses it.
    pages[0].spotColors = {"Gold"};
    openSource(pages);

    addMark<CropMarksParameters>();
    const auto perforation = addMark<PerforationMarksParameters>();
    perforation->set_intervals(GapValues(QStringLiteral("pt;50"), toolbox::paper::units::pt));
    addMark<TrimLineParameters>()->set_color(FVMetaStore::eMarksColor::Cyan);
    addMark<GapCropMarksParameters>();
    addMark<FoldingMarksParameters>();
    addMark<AngleMarkParameters>();
    addMark<CollatingMarksParameters>();
    const auto text = addMark<CustomTextParameters>();
    text->set_text(QStringLiteral("{filename}: sheet {sheet} of {sheets}, {gridrows} row, {units}"));
    const auto sheetText = addMark<CustomTextParameters>();
    sheetText->set_text(QStringLiteral("{columns}x{rows} {spot-colors}"));
    // The first text keeps the default reference, while this one is switched away from the
    // content. The plate names below are added in the same two ways.
    sheetText->set_relativeToContent(false);
    addMark<PlateNamesParameters>();
    const auto sheetPlates = addMark<PlateNamesParameters>();
    sheetPlates->set_relativeToContent(false);
    sheetPlates->set_location(pdf::eSheetSide::Bottom);
    addMark<ColorBarParameters>()->set_location(pdf::eSheetSide::Left);
    addMark<ColorBarAutoParameters>()->set_location(pdf::eSheetSide::Top);
    addMark<StarTargetParameters>();
    addMark<BullEyeParameters>()->set_relativeToContent(false);
    const auto custom = addMark<CustomMarkParameters>();
    custom->set_scale(0.25);
    custom->set_location(pdf::eSheetSide::Right);
    custom->set_offsetHorizontal(points(2));

    std::string sheets;
    // The sheets are joined in the order the manager returns them, so a change in their order
    // shows up as a difference too.
    for (const pdf::imposition::SheetPtr& sheet : manager().sheets(pdf::eImpositionType::ImpositionExport))
        sheets += "sheet\n" + folvane::test::describeSheet(*sheet) + folvane::test::describeMarks(*sheet);
    // The whole text is compared at once: a deliberate change to a mark's output or to the wording
    // of the descriptions needs a new snapshot.
    EXPECT_EQ(snapshot("nup-every-mark-job.txt"), withoutResourcesRoot(sheets));
}

} // namespace

/*
 * Checks what mark items add to the export sheets of a job running on MuPDF. A test opens a
 * source, appends items to the model with addMark() and changes them in place; exported() then has
 * the manager make the sheet, whose lines, rects, texts and images are compared with figures
 * worked out from the fixture's fixed geometry. Changes to the model or an item show up in the
 * next sheet without further calls, whereas the test that changes the mark files calls
 * invalidate() itself.
 */
#include "PDF/Imposition/Booklet/GeneratorSaddleStitch.h"
#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/ResourceFolders.h"
#include "PDF/Objects/Services.h"
#include "app/model/marks/MarkKinds.h"

#include "tests/PDF/Jobs/JobFixture.h"
#include "tests/PDF/Objects/MuPDFServices.h"
#include "tests/support/LogFile.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/SheetText.h"

#include <QDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace app::model;
using folvane::test::describeMarks;
using folvane::test::rectText;
using pdf::eImpositionType;
using pdf::imposition::eReorderMode;
using pdf::test::points;
using testing::ElementsAre;

// One 100 x 150 page per sheet side, on a 200 x 250 sheet with 50 points all around:
// the page's trim box is [50 50 150 200] on fronts and backs alike.
class MarkProcessors : public pdf::test::JobOnMuPDF
{
protected:
    void SetUp() override
    {
        JobOnMuPDF::SetUp();
        setOneUp(200, 250);
        setNoGaps();
        setMargins(50, 50, 50, 50);
    }

    // Made for the call: hold it while reading it.
    pdf::imposition::SheetPtr exported(int place) const
    {
        return manager().sheet(place, eImpositionType::ImpositionExport);
    }

    // The places whose export sheet shows any line.
    std::vector<int> placesWithLines() const
    {
        std::vector<int> places;
        for (int place = 0; place < manager().sheetsCount(); ++place)
            if (!exported(place)->lines.empty())
                places.push_back(place);
        return places;
    }

    std::vector<std::string> imagesAt(int place) const
    {
        std::vector<std::string> images;
        // Keeps the sheet alive for the loop: in a range-for written over exported(place)->images,
        // the temporary pointer would be gone before the first pass under the rules before C++23.
        const pdf::imposition::SheetPtr sheet = exported(place);
        for (const pdf::ImageParameters& image : sheet->images)
            images.push_back(image.strImageName + " " + rectText(image.rectTarget) + (image.mirror ? " mirror" : ""));
        return images;
    }
};

// One combination of settings and the places expected to show marks. A place is a position in the
// output order, which differs from the sheet number once the sheets are reordered.
struct SideCase
{
    const char* name;
    MarkParameters::ePrintMarkOn printOn;
    bool duplex;
    eReorderMode order;
    std::vector<int> places;
};

// With duplex on, even sheet numbers are fronts and odd ones backs, wherever the order puts them;
// with duplex off, printOn makes no difference. Reversing four sheets puts sheet 3 - p at place p,
// and fronts first gives the order 0, 2, 1, 3.
TEST_F(MarkProcessors, PrintOnDecidesBySheetNumberOnlyWithDuplex)
{
    openSource(4);
    const auto crop = addMark<CropMarksParameters>();
    const std::vector<SideCase> cases = {
        {"fronts, simplex", MarkParameters::FrontsOnly, false, eReorderMode::None, {0, 1, 2, 3}},
        {"backs, simplex", MarkParameters::BacksOnly, false, eReorderMode::None, {0, 1, 2, 3}},
        {"fronts, duplex", MarkParameters::FrontsOnly, true, eReorderMode::None, {0, 2}},
        {"backs, duplex", MarkParameters::BacksOnly, true, eReorderMode::None, {1, 3}},
        // Places 0 and 2 show sheets 3 and 1.
        {"backs, duplex, reversed", MarkParameters::BacksOnly, true, eReorderMode::Reverse, {0, 2}},
        // Places 2 and 3 show sheets 1 and 3.
        {"backs, duplex, fronts first", MarkParameters::BacksOnly, true, eReorderMode::FrontsFirst, {2, 3}},
        {"both, duplex", MarkParameters::BothSides, true, eReorderMode::None, {0, 1, 2, 3}},
    };
    for (const SideCase& c : cases) {
        model().setEnableDuplexPrinter(c.duplex);
        model().setSheetsOrder(c.order);
        crop->set_printOn(c.printOn);
        EXPECT_EQ(placesWithLines(), c.places) << c.name;
    }
}

TEST_F(MarkProcessors, ItemsThatAddNothing)
{
    openSource(1);
    // Loaded so that an empty sheet proves the masks and switches work: without a placeholder, a
    // mark whose file is missing would be left out anyway.
    pdf::Services::fileManager()->loadPlaceholders();
    addMark<CropMarksParameters>()->set_enabled(false);
    addMark<BullEyeParameters>()->set_mask(0);
    addMark<StarTargetParameters>()->set_mask(0);
    addMark<CustomTextParameters>()->set_text(QString());
    addMark<BarcodeParameters>()->set_text(QString());
    // Only a booklet has signatures to collate.
    addMark<CollatingMarksParameters>();
    EXPECT_EQ(describeMarks(*exported(0)), "");
}

// Twelve pages at four to a folded sheet make three sheets, and two sheets to a group make two
// signatures, one full and one half full. That gives the two marks expected over all places.
TEST_F(MarkProcessors, CollatingMarksOnePerSignatureTheBookletListsForTheSheet)
{
    model().setLayoutType(DocumentModel::Booklet_SaddleStitch);
    model().setBookletPerfectBound(true);
    model().setBookletSheetsInGroup(2);
    openSource(12);
    addMark<CollatingMarksParameters>()->set_addNumbers(false);

    const auto booklet =
        std::dynamic_pointer_cast<pdf::imposition::booklet::GeneratorSaddleStitch>(manager().generator());
    ASSERT_TRUE(booklet);
    std::size_t marked = 0;
    for (int place = 0; place < manager().sheetsCount(); ++place) {
        const std::size_t squares = exported(place)->rects.size();
        const auto& listed = booklet->collatingMarks();
        const auto entries = listed.find(static_cast<std::uint64_t>(place));
        EXPECT_EQ(squares, entries == listed.end() ? 0 : entries->second.size()) << "place " << place;
        marked += squares;
    }
    // Without this total the loop would also pass if neither the booklet nor the sheets had a
    // mark.
    EXPECT_EQ(marked, 2u);
}

// The interval of 30 is measured from the trim box, which spans x 50 to 150: 50 + 30 = 80 from the
// left and 150 - 30 = 120 from the right. The right-hand figure needs both duplex and flipOnBacks;
// with either one off, the back repeats the front.
TEST_F(MarkProcessors, PerforationSideMirrorsOnDuplexBacksWhenAsked)
{
    openSource(2);
    const auto perforation = addMark<PerforationMarksParameters>();
    perforation->set_side(pdf::ePageSide::Left);
    perforation->set_intervals(GapValues(QStringLiteral("pt;30"), toolbox::paper::units::pt));
    perforation->set_flipOnBacks(true);
    // The perforation's x on the front and on the back: 30 from the page's left or right edge.
    const auto perforationX = [this] {
        std::vector<std::set<double>> sides;
        for (int place = 0; place < 2; ++place) {
            std::set<double> xs;
            const pdf::imposition::SheetPtr sheet = exported(place);
            for (const pdf::LineParameters& line : sheet->lines)
                xs.insert(line.pt1.x);
            sides.push_back(xs);
        }
        return sides;
    };
    EXPECT_THAT(perforationX(), ElementsAre(std::set<double>{80}, std::set<double>{80}));
    model().setEnableDuplexPrinter(true);
    EXPECT_THAT(perforationX(), ElementsAre(std::set<double>{80}, std::set<double>{120}));
    perforation->set_flipOnBacks(false);
    EXPECT_THAT(perforationX(), ElementsAre(std::set<double>{80}, std::set<double>{80}));
}

TEST_F(MarkProcessors, MarkFileByNameElseThePlaceholderElseLeftOutWithAWarning)
{
    openSource(2);
    const auto star = addMark<StarTargetParameters>();
    star->set_mask(StarTargetParameters::TopLeft);
    // Written in another case than the Star.pdf registered below, so the match must ignore case.
    star->set_image(QStringLiteral("STAR.PDF"));
    star->set_label(QStringLiteral("Stars"));
    star->set_relativeToContent(false);

    folvane::test::logText(); // the log goes to a file from here on
    EXPECT_TRUE(imagesAt(0).empty());
    EXPECT_TRUE(imagesAt(1).empty());
    EXPECT_EQ(folvane::test::logText().count(
                  "Mark file 'STAR.PDF' is missing and no placeholder is loaded; 'Stars' is left out."),
              1);

    pdf::Services::fileManager()->loadPlaceholders();
    // Loading files changes nothing in the model, so the test itself asks for the sheets to be
    // made anew.
    manager().invalidate();
    ASSERT_EQ(imagesAt(0).size(), 1u);
    EXPECT_THAT(imagesAt(0).front(), testing::StartsWith(":/Placeholders/missing-star-target.pdf "));

    const QString path = pdf::resourceDirectory(pdf::eResourceType::StarTarget) + QDir::separator() + "Star.pdf";
    pdf::test::writeFile(path, pdf::test::builtInFile(QStringLiteral(":/Star Targets/Star.pdf")));
    pdf::Services::fileManager()->addResourceFile(path, pdf::eResourceType::StarTarget);
    manager().invalidate();
    ASSERT_EQ(imagesAt(0).size(), 1u);
    EXPECT_THAT(imagesAt(0).front(), testing::StartsWith(path.toStdString() + " "));
}

TEST_F(MarkProcessors, ColorBarsTakeTheirSideAgainstTheSheetUnlessRelativeToContent)
{
    openSource(1);
    const auto bar = addMark<ColorBarAutoParameters>();
    bar->set_colorsToUse(ColorBarAutoParameters::CMYK);
    bar->set_location(pdf::eSheetSide::Top);
    bar->set_alignment(pdf::eSheetSideAlign::Near);
    // With zero offsets the patch starts right at the left edge of its reference: x 50 for the
    // content, x 0 for the sheet.
    bar->set_offsetHorizontal(points(0));
    bar->set_offsetVertical(points(0));
    bar->set_size(points(10));
    // The first patch: above the content's top edge at 200, or inside the sheet's at 250.
    bar->set_relativeToContent(true);
    EXPECT_EQ(rectText(exported(0)->rects.at(0).rect), "[50 200 60 210]");
    bar->set_relativeToContent(false);
    EXPECT_EQ(rectText(exported(0)->rects.at(0).rect), "[0 240 10 250]");
}

TEST_F(MarkProcessors, MarkColorsReachTheEngineThroughTheColorTable)
{
    openSource(1);
    const auto crop = addMark<CropMarksParameters>();
    const std::vector<std::pair<FVMetaStore::eMarksColor, std::string>> colors = {
        {FVMetaStore::eMarksColor::Black, "$Cmyk::Black"},
        {FVMetaStore::eMarksColor::Registration, "$Separation::All"},
        {FVMetaStore::eMarksColor::Cyan, "$Cmyk::Cyan"},
        {FVMetaStore::eMarksColor::Magenta, "$Cmyk::Magenta"},
        {FVMetaStore::eMarksColor::Yellow, "$Cmyk::Yellow"},
    };
    for (const auto& [color, name] : colors) {
        crop->set_color(color);
        // Every mark line lies on a wider white one.
        EXPECT_EQ(exported(0)->lines.at(1).color, name);
    }

    // The conversion has no entry for this value and throws. The item keeps it, and the second
    // attempt must throw as well instead of handing out a sheet left by the first.
    crop->set_color(static_cast<FVMetaStore::eMarksColor>(7));
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([this] { exported(0); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::StrEq("Incorrect FVMetaStore::eMarksColor values passed to the enum_cast<>")))
            << "attempt " << attempt;
}

TEST_F(MarkProcessors, PlateNamesNameTheInksOfColorsToUse)
{
    pdf::test::SourcePage page;
    // Listed against the alphabet: the plate names put Gold first, after the four process inks.
    page.spotColors = {"Silver", "Gold"};
    openSource({page});
    const auto plates = addMark<PlateNamesParameters>();
    const std::vector<std::pair<PlateNamesParameters::eColorsToUse, std::vector<std::string>>> cases = {
        {PlateNamesParameters::CMYK, {"Cyan", "Magenta", "Yellow", "Black"}},
        {PlateNamesParameters::CMYKAndSpot, {"Cyan", "Magenta", "Yellow", "Black", "Gold", "Silver"}},
        {PlateNamesParameters::Spot, {"Gold", "Silver"}},
    };
    for (const auto& [colorsToUse, names] : cases) {
        plates->set_colorsToUse(colorsToUse);
        std::vector<std::string> texts;
        const pdf::imposition::SheetPtr sheet = exported(0);
        for (const pdf::TextParameters& text : sheet->texts)
            texts.push_back(text.text);
        EXPECT_EQ(texts, names) << colorsToUse;
    }
}

TEST_F(MarkProcessors, CustomMarksMirrorAndShiftOnBacksOnlyWithDuplex)
{
    openSource(2);
    pdf::Services::fileManager()->loadPlaceholders();
    model().setBacksideOffsetHorizontal(points(10));
    model().setBacksideOffsetVertical(points(5));
    const auto custom = addMark<CustomMarkParameters>();
    custom->set_relativeToContent(false);
    custom->set_location(pdf::eSheetSide::Left);
    // Near means the bottom end of a left side, so the mark starts at [0 0]; on a top side it
    // means the left end.
    custom->set_alignment(pdf::eSheetSideAlign::Near);
    custom->set_offsetHorizontal(points(0));
    custom->set_offsetVertical(points(0));
    custom->set_flipOnBacks(true);
    const std::vector<std::string> front = imagesAt(0);
    EXPECT_THAT(front, ElementsAre(":/Placeholders/missing-custom-mark.pdf [0 0 198.425003 56.693001]"));
    // Without duplex the second sheet is no back, so neither the flip nor the back offset applies.
    EXPECT_EQ(imagesAt(1), front);

    // On the back, x 0 to 198.425 is mirrored in the width of 200 to 1.575 to 200, and the offset
    // of 10 moves it to 11.575 to 210. In y the offset of 5 is added and nothing is mirrored: 0 to
    // 56.693 becomes 5 to 61.693.
    model().setEnableDuplexPrinter(true);
    EXPECT_EQ(imagesAt(0), front);
    // Mirrored across the sheet, then moved by the back offset.
    EXPECT_THAT(imagesAt(1), ElementsAre(":/Placeholders/missing-custom-mark.pdf [11.574997 5 210 61.693001] mirror"));
}

TEST_F(MarkProcessors, BarcodesTakeTheItemsValuesWithoutBackOffset)
{
    openSource(2);
    model().setEnableDuplexPrinter(true);
    model().setBacksideOffsetHorizontal(points(10));
    const auto barcode = addMark<BarcodeParameters>();
    barcode->set_type(BarcodeParameters::QRCode);
    barcode->set_height(points(36));
    barcode->set_relativeToContent(false);
    barcode->set_location(pdf::eSheetSide::Top);
    barcode->set_alignment(pdf::eSheetSideAlign::Near);
    barcode->set_offsetHorizontal(points(5));
    // Both offsets push inwards: the code starts at x 5 and its top is at 250 - 3 = 247. A height
    // of 36 puts its foot at 211.
    barcode->set_offsetVertical(points(3));
    barcode->set_scale(4);
    const auto bounds = [this](int place) {
        const pdf::imposition::SheetPtr sheet = exported(place);
        const std::vector<pdf::RectParameters>& rects = sheet->rects;
        pdf::RectTemplate<double> box = rects.at(0).rect;
        for (const pdf::RectParameters& rect : rects)
            box = box.united(rect.rect);
        return rectText(box) + " " + rects.at(0).fillColor;
    };
    // Inside the sheet's top edge at 250, 36 points square, in the default colour.
    EXPECT_EQ(bounds(0), "[5 211 41 247] $Separation::All");
    // The back offset of 10 is set and duplex is on, yet the barcode stays where it was.
    EXPECT_EQ(bounds(1), bounds(0));

    // The scale of 4 left the QR code at 36 points but widens this one: 64 * 0.254 mm is 46.08
    // points, times 4 is 184.32, and from x 5 that ends at 189.32.
    barcode->set_type(BarcodeParameters::Code39);
    barcode->set_color(FVMetaStore::eMarksColor::Cyan);
    // "*123*" in 64 modules of 0.254 mm, four times.
    EXPECT_EQ(bounds(0), "[5 211 189.32 247] $Cmyk::Cyan");
}

} // namespace

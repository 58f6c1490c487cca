/*
 * Runs the preprocessors that change or report page boxes: scaling, centring and cropping, box
 * overriding, bleed setup and information. Each test configures an item, passes it with a list of
 * page entries through applyPreprocessor, then compares the resulting boxes or the figures written
 * back to the item. Entries hold points while most items are set in millimetres, so expected boxes
 * are converted by mm and mmRect. Sizes set on the resizers and reported by the items refer to the
 * page as displayed, whereas boxes stay in unrotated page coordinates; many expected values swap
 * axes for that reason.
 */
#include "tests/PDF/Jobs/Preprocessors/PreprocessorFixture.h"

#include "PDF/Jobs/Preprocessors/ApplyPreprocessor.h"
#include "tests/support/QStringPrinting.h"

namespace {

using namespace app::model;
using namespace folvane::test;
using pdf::ePageBoxType;
using pdf::preprocessor::applyPreprocessor;
namespace units = toolbox::paper::units;

double mm(double figure)
{
    return figure * pointsPerMillimetre;
}

Rect mmRect(double x0, double y0, double x1, double y1)
{
    return {mm(x0), mm(y0), mm(x1), mm(y1)};
}

// An A4 trim box with 3 mm of bleed, which media and crop box hold exactly.
PageEntry a4WithBleed()
{
    PageEntry entry = pageEntry(0, mmRect(0, 0, 216, 303));
    entry.box(ePageBoxType::TrimBox) = mmRect(3, 3, 213, 300);
    entry.box(ePageBoxType::ArtBox) = mmRect(3, 3, 213, 300);
    return entry;
}

// Formats a size as a box from the origin in millimetres, so that sizes are compared in the same
// text form as boxes.
std::string sizeText(const toolbox::paper::universal_t& width, const toolbox::paper::universal_t& height)
{
    return boxText({0, 0, double(width.get(units::mm)), double(height.get(units::mm))});
}

class PageBox : public PreprocessorTest
{
protected:
    // Takes the list by value, so a test can compare the result with its untouched entries. The
    // item is shared, which is how figures written to it reach the test.
    std::vector<PageEntry> applied(std::vector<PageEntry> entries, const PreprocessorParametersPtr& item)
    {
        applyPreprocessor(entries, item);
        return entries;
    }

    template <typename Kind>
    std::shared_ptr<Kind> resizer(int mode, double width, double height, double scale = 1)
    {
        auto item = make<Kind>();
        // The cast goes to whatever enum the item's mode has. It lets one helper serve both
        // resizer kinds and lets tests pass numbers outside the enum, such as 7 or -1.
        item->setMode(decltype(item->mode())(mode));
        item->setWidth(millimetres(width));
        item->setHeight(millimetres(height));
        item->setScale(scale);
        return item;
    }

    std::shared_ptr<OverrideBoxParameters> overrideBox(ePageBoxType reference, bool same, bool inside)
    {
        auto item = make<OverrideBoxParameters>();
        item->setReferenceBox(reference);
        item->setSame(same);
        item->setInside(inside);
        return item;
    }
};

TEST_F(PageBox, ScaleToASizeMeansTheDisplayedPage)
{
    // The request is 100 wide and 200 high as displayed. The page is turned by 90, so its own x
    // axis gets 200 and its y axis 100, giving the factors 200/210 and 100/297. The reported input
    // is likewise the displayed 297 x 210.
    auto item = resizer<PageScaleParameters>(PageScaleParameters::ScaleWithSize, 100, 200);
    const PageEntry page = applied({pageEntry(0, a4, 90)}, item).front();
    EXPECT_EQ(boxText(page.box(ePageBoxType::TrimBox)), boxText(mmRect(0, 0, 200, 100)));
    EXPECT_DOUBLE_EQ(page.scaleX, 200 / 210.0);
    EXPECT_DOUBLE_EQ(page.scaleY, 100 / 297.0);
    EXPECT_EQ(sizeText(item->inputWidth(), item->inputHeight()), boxText({0, 0, 297, 210}));
    EXPECT_EQ(sizeText(item->outputWidth(), item->outputHeight()), boxText({0, 0, 100, 200}));
}

TEST_F(PageBox, ScaleByPercentageScalesEveryBox)
{
    auto item = resizer<PageScaleParameters>(PageScaleParameters::ScaleWithPercentage, 1, 1, 0.5);
    PageEntry page = a4WithBleed();
    // An earlier factor is multiplied, not replaced: 2 times 0.5 gives 1 in x, while y goes from 1
    // to 0.5.
    page.scaleX = 2;
    // The leading blank is scaled as well, from 8 x 4 to 4 x 2, but the reported sizes come from
    // the real page behind it: its 210 x 297 trim box, and half of that.
    const std::vector<PageEntry> scaled = applied({blankEntry({0, 0, 8, 4}), page}, item);
    EXPECT_EQ(describe(scaled),
              "- landscape scale 0.5 0.5 [0 0 4 2] [0 0 4 2] [0 0 4 2] [0 0 4 2] [0 0 4 2]\n" + describe({[] {
                  PageEntry half = pageEntry(0, mmRect(0, 0, 108, 151.5));
                  half.box(ePageBoxType::TrimBox) = mmRect(1.5, 1.5, 106.5, 150);
                  half.box(ePageBoxType::ArtBox) = mmRect(1.5, 1.5, 106.5, 150);
                  half.scaleX = 1;
                  half.scaleY = 0.5;
                  return half;
              }()}));
    EXPECT_EQ(sizeText(item->inputWidth(), item->inputHeight()), boxText({0, 0, 210, 297}));
    EXPECT_EQ(sizeText(item->outputWidth(), item->outputHeight()), boxText({0, 0, 105, 148.5}));
}

TEST_F(PageBox, CenterAndCropCutsAroundTheCentreKeepingTheBleed)
{
    auto item = resizer<CenterAndCropParameters>(CenterAndCropParameters::ResizeWithSize, 100, 100);
    const PageEntry page = applied({a4WithBleed()}, item).front();
    // The trim centre is (108, 151.5), so a 100 mm square reaches from 58 to 158 and from 101.5 to
    // 201.5. The bleed box keeps its 3 mm distance on each side and moves in with the trim box;
    // the other boxes stay put.
    EXPECT_EQ(boxText(page.box(ePageBoxType::TrimBox)), boxText(mmRect(58, 101.5, 158, 201.5)));
    EXPECT_EQ(boxText(page.box(ePageBoxType::BleedBox)), boxText(mmRect(55, 98.5, 161, 204.5)));
    for (ePageBoxType kept : {ePageBoxType::MediaBox, ePageBoxType::CropBox, ePageBoxType::ArtBox})
        EXPECT_EQ(boxText(page.box(kept)), boxText(a4WithBleed().box(kept)));
    EXPECT_EQ(page.scaleX, 1);
    EXPECT_EQ(sizeText(item->outputWidth(), item->outputHeight()), boxText({0, 0, 100, 100}));
}

TEST_F(PageBox, CenterAndCropPadsByStretchingEveryBox)
{
    auto item = resizer<CenterAndCropParameters>(CenterAndCropParameters::ResizeWithSize, 300, 400);
    const PageEntry page = applied({pageEntry(0, a4)}, item).front();
    // Stretched about the trim centre (105, 148.5) by 300/210 and 400/297.
    EXPECT_EQ(describe({page}), describe({pageEntry(0, mmRect(-45, -51.5, 255, 348.5))}));
}

TEST_F(PageBox, CenterAndCropHandlesEachAxisOnItsOwn)
{
    // Displayed 100 wide and 400 high on a page turned by 90: x gets 400 and pads, y gets 100 and crops.
    auto item = resizer<CenterAndCropParameters>(CenterAndCropParameters::ResizeWithSize, 100, 400);
    PageEntry page = pageEntry(0, mmRect(0, 0, 210, 297), 90);
    const PageEntry fitted = applied({page}, item).front();
    // The trim centre is (105, 148.5). In x, 200 mm to either side gives -95 to 305, and the media
    // box is stretched along. In y, 50 mm to either side gives 98.5 to 198.5, and the media box
    // keeps 0 to 297 because cropping leaves it alone.
    EXPECT_EQ(boxText(fitted.box(ePageBoxType::TrimBox)), boxText(mmRect(-95, 98.5, 305, 198.5)));
    EXPECT_EQ(boxText(fitted.box(ePageBoxType::MediaBox)), boxText(mmRect(-95, 0, 305, 297)));

    // Half of 210 x 297 is 105 x 148.5 around the same centre, hence 52.5 to 157.5 in x and 74.25
    // to 222.75 in y.
    auto percentage = resizer<CenterAndCropParameters>(CenterAndCropParameters::ResizeWithPercentage, 1, 1, 0.5);
    EXPECT_EQ(boxText(applied({page}, percentage).front().box(ePageBoxType::TrimBox)),
              boxText(mmRect(52.5, 74.25, 157.5, 222.75)));
}

TEST_F(PageBox, UnknownResizeModeChangesNothingButReports)
{
    const std::vector<PageEntry> entries{pageEntry(0, a4, 90)};
    auto scale = resizer<PageScaleParameters>(7, 100, 100);
    EXPECT_EQ(describe(applied(entries, scale)), describe(entries));
    // Sizes are reported even when the mode is unknown. With nothing resized, the output is the
    // displayed size of the turned A4 page.
    EXPECT_EQ(sizeText(scale->outputWidth(), scale->outputHeight()), boxText({0, 0, 297, 210}));
    auto crop = resizer<CenterAndCropParameters>(-1, 100, 100);
    EXPECT_EQ(describe(applied(entries, crop)), describe(entries));
}

TEST_F(PageBox, EmptyTrimBoxIsRefusedBeforeAnyResize)
{
    PageEntry flat = pageEntry(1, {0, 0, 100, 100});
    // Zero width: x runs from 10 to 10. Resizing divides by the trim size, so such a page has no
    // usable factor. It stands second in the list, which shows that a valid first page does not
    // hide it, and the message counts it as page 2.
    flat.box(ePageBoxType::TrimBox) = {10, 10, 10, 50};
    const std::vector<PageEntry> entries{pageEntry(0, a4), flat};
    for (const PreprocessorParametersPtr& item :
         {PreprocessorParametersPtr(resizer<PageScaleParameters>(PageScaleParameters::ScaleWithSize, 100, 100)),
          PreprocessorParametersPtr(resizer<PageScaleParameters>(PageScaleParameters::ScaleWithPercentage, 1, 1, 2)),
          PreprocessorParametersPtr(
              resizer<CenterAndCropParameters>(CenterAndCropParameters::ResizeWithSize, 100, 100))})
        EXPECT_EQ(failureOf(entries, item), "L: page 2 has an empty trim box and cannot be resized.");
}

TEST_F(PageBox, ResizersReportZeroWithoutARealPage)
{
    auto item = resizer<PageScaleParameters>(PageScaleParameters::ScaleWithSize, 100, 100);
    // Sizes other than zero are stored first, so the zeros expected below must have been written
    // by the run itself.
    item->setSizes({1, 2}, {3, 4});
    applied({}, item);
    EXPECT_EQ(sizeText(item->inputWidth(), item->outputHeight()), "[0 0 0 0]");
}

TEST_F(PageBox, OverrideBoxFromTheMediaBoxInside)
{
    // With "same" set, the left offset of 5 mm counts for all four sides and the 50 mm on the
    // right is ignored.
    auto item = overrideBox(ePageBoxType::MediaBox, true, true);
    item->setLeft(millimetres(5));
    item->setRight(millimetres(50));
    PageEntry page = pageEntry(0, {0, 0, 600, 800});
    page.box(ePageBoxType::CropBox) = {20, 0, 600, 800};
    const PageEntry overridden = applied({page}, item).front();
    const double inset = mm(5);
    // The media box inset by 5 mm would start at about 14.17 points, but the trim box is then
    // clipped to the crop box, whose left edge is at 20. The art box gets the same inset without
    // that clipping, and the bleed box is clipped too.
    EXPECT_EQ(boxText(overridden.box(ePageBoxType::TrimBox)), boxText({20, inset, 600 - inset, 800 - inset}));
    EXPECT_EQ(boxText(overridden.box(ePageBoxType::ArtBox)), boxText({inset, inset, 600 - inset, 800 - inset}));
    EXPECT_EQ(boxText(overridden.box(ePageBoxType::BleedBox)), "[20 0 600 800]");
}

TEST_F(PageBox, OverrideBoxOffsetsFollowTheDisplayedSides)
{
    auto item = overrideBox(ePageBoxType::TrimBox, false, false);
    item->setTargetBox(OverrideBoxParameters::TargetBleedBox);
    item->setLeft(points(1));
    item->setRight(points(2));
    item->setTop(points(3));
    item->setBottom(points(4));
    // Offsets are named after the sides a reader sees. At angle 0 they give 100-1, 100-4, 200+2
    // and 200+3. At 90 the page's left edge is displayed on top, so x0 takes the top offset (97),
    // y0 the left (99), x1 the bottom (204) and y1 the right (202). Negative angles and those
    // beyond a full turn must match their equivalents: -90 equals 270, and 450 equals 90.
    const struct
    {
        std::int32_t angle;
        const char* bleed;
    } examples[] = {
        {0, "[99 96 202 203]"},   {90, "[97 99 204 202]"},  {180, "[98 97 201 204]"},
        {270, "[96 98 203 201]"}, {-90, "[96 98 203 201]"}, {450, "[97 99 204 202]"},
    };
    for (const auto& example : examples) {
        PageEntry page = pageEntry(0, {0, 0, 300, 300}, example.angle);
        page.box(ePageBoxType::TrimBox) = {100, 100, 200, 200};
        const PageEntry overridden = applied({page}, item).front();
        EXPECT_EQ(boxText(overridden.box(ePageBoxType::BleedBox)), example.bleed) << example.angle;
        // The trim box is only the reference here, so it must come through unchanged.
        EXPECT_EQ(boxText(overridden.box(ePageBoxType::TrimBox)), "[100 100 200 200]");
    }
}

TEST_F(PageBox, OverrideBoxRefusesBoxesOutsideTheChoices)
{
    auto target = overrideBox(ePageBoxType::TrimBox, true, false);
    // The cast produces a target outside the offered choices; the message repeats its raw number,
    // as it does for a bad reference box below.
    target->setTargetBox(OverrideBoxParameters::eTargetBox(2));
    EXPECT_EQ(failureOf(pages(2), target), "L: invalid box 2");
    for (int reference : {5, -1, 1000}) {
        auto item = overrideBox(ePageBoxType(reference), true, false);
        EXPECT_EQ(failureOf(pages(2), item), QString("L: invalid box %1").arg(reference));
    }
}

TEST_F(PageBox, SetupBleedsGrowsTheTrimBoxWithinTheCropBox)
{
    auto item = make<SetupBleedsParameters>();
    item->setBleeds(millimetres(3));
    PageEntry inside = pageEntry(0, {0, 0, 400, 400});
    inside.box(ePageBoxType::TrimBox) = {100, 100, 200, 200};
    // The trim box fills the crop box on this page, so there is no room for a bleed and the grown
    // box is cut back to the crop box.
    const PageEntry flush = pageEntry(1, {0, 0, 100, 100});
    const std::vector<PageEntry> bled = applied({inside, flush}, item);
    EXPECT_EQ(boxText(bled[0].box(ePageBoxType::BleedBox)),
              boxText({100 - mm(3), 100 - mm(3), 200 + mm(3), 200 + mm(3)}));
    EXPECT_EQ(boxText(bled[1].box(ePageBoxType::BleedBox)), "[0 0 100 100]");
    EXPECT_EQ(boxText(bled[1].box(ePageBoxType::ArtBox)), "[0 0 100 100]");
}

TEST_F(PageBox, InformationReportsTheFirstRealPage)
{
    auto item = make<InformationParameters>();
    PageEntry page = pageEntry(3, {0, 0, 600, 800}, 270);
    page.box(ePageBoxType::BleedBox) = {10, 10, 590, 790};
    page.box(ePageBoxType::TrimBox) = {20, 30, 580, 770};
    const std::vector<PageEntry> entries{blankEntry({0, 0, 50, 50}), page, pageEntry(4, {0, 0, 1, 1})};
    EXPECT_EQ(describe(applied(entries, item)), describe(entries));
    // Blanks count as pages, although the sizes come from the first real entry. Turned by 270, its
    // 600 x 800 crop box is reported as 800 x 600, its 580 x 780 bleed box as 780 x 580 and its
    // 560 x 740 trim box as 740 x 560.
    EXPECT_EQ(item->pages(), 3);
    const auto inPoints = [](const toolbox::paper::universal_t& length) { return double(length.get(units::pt)); };
    EXPECT_EQ(boxText({inPoints(item->cropWidth()), inPoints(item->cropHeight()), inPoints(item->bleedWidth()),
                       inPoints(item->bleedHeight())}),
              "[800 600 780 580]");
    EXPECT_EQ(boxText({inPoints(item->trimWidth()), inPoints(item->trimHeight()), 0, 0}), "[740 560 0 0]");

    // Without a real page the item keeps its earlier figures: the count stays 3 although this list
    // has one entry. The resizers differ here, as they report zero.
    applied({blankEntry({0, 0, 50, 50})}, item);
    EXPECT_EQ(item->pages(), 3);
}

TEST_F(PageBox, ItemsAreReadOnEveryRun)
{
    auto item = make<SetupBleedsParameters>();
    item->setBleeds(points(1));
    PageEntry page = pageEntry(0, {0, 0, 100, 100});
    page.box(ePageBoxType::TrimBox) = {10, 10, 90, 90};
    EXPECT_EQ(boxText(applied({page}, item).front().box(ePageBoxType::BleedBox)), "[9 9 91 91]");
    // The same item with a new value must take effect on the next run: 10-5 gives 5, where the
    // first run gave 10-1.
    item->setBleeds(points(5));
    EXPECT_EQ(boxText(applied({page}, item).front().box(ePageBoxType::BleedBox)), "[5 5 95 95]");
}

} // namespace

/*
 * Exercises the helpers that work on a page entry or a list of them: testing for a quarter turn,
 * measuring a page as displayed, scaling, clipping to the crop box and finding the first entry
 * that is not blank. Entries are built in memory by the fixture's functions, so no PDF is
 * involved. Results are compared as box text or plain values.
 */
#include "PDF/Jobs/Preprocessors/EntryOperations.h"

#include "tests/PDF/Jobs/Preprocessors/PreprocessorFixture.h"

namespace {

using namespace folvane::test;
using namespace pdf::preprocessor;
using pdf::ePageBoxType;

TEST(EntryOperations, QuarterTurnsInEitherDirection)
{
    for (std::int32_t angle : {90, 270, -90, -270, 450})
        EXPECT_TRUE(isQuarterTurned(pageEntry(0, {0, 0, 1, 2}, angle))) << angle;
    for (std::int32_t angle : {0, 180, -180, 360, 45})
        EXPECT_FALSE(isQuarterTurned(pageEntry(0, {0, 0, 1, 2}, angle))) << angle;
    const PageEntry turned = pageEntry(0, {0, 0, 10, 20}, -90);
    EXPECT_EQ(displayedSize(turned, ePageBoxType::TrimBox), (pdf::SizeTemplate<double>{20, 10}));
}

TEST(EntryOperations, ScalingFollowsTheDisplayedPage)
{
    PageEntry entry = pageEntry(0, {0, 0, 50, 400}, 90);
    // Turned by 90, the page is displayed 100 x 200, so x grows from 50 to 200 (factor 4) and y
    // shrinks from 400 to 100 (0.25). The media box follows: -10 becomes -40 and 420 becomes 105.
    entry.box(ePageBoxType::MediaBox) = {-10, -20, 60, 420};
    scaleEntryTo(entry, 100, 200);
    EXPECT_EQ(describe({entry}), "1@90 scale 4 0.25 [-40 -5 240 105] [0 0 200 100] [0 0 200 100] [0 0 200 100] "
                                 "[0 0 200 100]\n");
    // Factors accumulate: 200 to 50 turns 4 into 1, and 100 to 50 turns 0.25 into 0.125.
    scaleEntryTo(entry, 50, 50);
    EXPECT_EQ(boxText(entry.box(ePageBoxType::TrimBox)), "[0 0 50 50]");
    EXPECT_EQ(entry.scaleX, 1);
    EXPECT_EQ(entry.scaleY, 0.125);
}

TEST(EntryOperations, ClippingToTheCropBox)
{
    PageEntry entry = pageEntry(0, {0, 0, 100, 100});
    entry.box(ePageBoxType::CropBox) = {10, 10, 90, 90};
    entry.box(ePageBoxType::TrimBox) = {0, 20, 50, 80};
    entry.box(ePageBoxType::BleedBox) = {90, 0, 120, 50};
    clipToCropBox(entry);
    EXPECT_EQ(boxText(entry.box(ePageBoxType::ArtBox)), "[0 20 50 80]");
    EXPECT_EQ(boxText(entry.box(ePageBoxType::TrimBox)), "[10 20 50 80]");
    // Touching the crop box's edge counts: cut down to that edge.
    EXPECT_EQ(boxText(entry.box(ePageBoxType::BleedBox)), "[90 10 90 50]");

    // Starting at 95, past the crop box's right edge at 90, this box shares nothing with it and
    // stays as it was.
    entry.box(ePageBoxType::BleedBox) = {95, 0, 120, 50};
    clipToCropBox(entry);
    EXPECT_EQ(boxText(entry.box(ePageBoxType::BleedBox)), "[95 0 120 50]");
    EXPECT_EQ(boxText(entry.box(ePageBoxType::MediaBox)), "[0 0 100 100]");
}

TEST(EntryOperations, FirstRealEntrySkipsBlanks)
{
    EXPECT_EQ(firstRealEntry({}), nullptr);
    EXPECT_EQ(firstRealEntry({blankEntry({0, 0, 1, 1})}), nullptr);
    const std::vector<PageEntry> entries{blankEntry({0, 0, 1, 1}), pageEntry(4, {0, 0, 1, 1})};
    EXPECT_EQ(firstRealEntry(entries), &entries[1]);
}

} // namespace

/*
 * Works through tables of page boxes as a viewer sees them after the page's rotation. One function
 * turns a single box with the page; the other derives a trim and a bleed box that fit the crop box
 * and each other. Each case builds a one-page fake document and compares the results exactly.
 */
#include "tests/PDF/Objects/FakeEngine.h"

#include "PDF/Objects/PageBoxes.h"

#include <gtest/gtest.h>

using namespace pdf;
using pdf::test::FakeDocument;
using pdf::test::fakePage;

namespace {

using Rect = RectTemplate<double>;

IPDFPagePtr singlePage(FakeDocument& document)
{
    return document.getPage(0);
}

} // namespace

TEST(RotatedPageBox, TurnsTheInsetsOfABoxWithThePage)
{
    struct Case
    {
        eRotation rotation;
        Rect crop;
        Rect media;
    };
    // The crop box has insets of 10 left, 20 bottom, 20 right and 30 top. A clockwise quarter turn
    // moves bottom to left, right to bottom, top to right and left to top, which gives {20, 20,
    // 770, 590} on the 800 by 600 page.
    const Case cases[] = {
        {eRotation::Rotation0, {10, 20, 580, 770}, {0, 0, 600, 800}},
        {eRotation::Rotation90, {20, 20, 770, 590}, {0, 0, 800, 600}},
        {eRotation::Rotation180, {20, 30, 590, 780}, {0, 0, 600, 800}},
        {eRotation::Rotation270, {30, 10, 780, 580}, {0, 0, 800, 600}},
    };
    for (const Case& test : cases) {
        FakeDocument document(
            {fakePage({0, 0, 600, 800}, test.rotation).with(ePageBoxType::CropBox, {10, 20, 580, 770})});
        const IPDFPagePtr page = singlePage(document);
        EXPECT_EQ(rotatedPageBox(*page, ePageBoxType::CropBox), test.crop) << int(test.rotation);
        EXPECT_EQ(rotatedPageBox(*page, ePageBoxType::MediaBox), test.media) << int(test.rotation);
    }
}

TEST(RotatedPageBox, MediaBoxKeepsItsFirstCorner)
{
    FakeDocument document({fakePage({10, 20, 610, 820}, eRotation::Rotation90)});
    // Only width and height change places: 600 by 800 becomes 800 by 600, still starting at (10,
    // 20).
    EXPECT_EQ(rotatedPageBox(*singlePage(document), ePageBoxType::MediaBox), Rect(10, 20, 810, 620));
}

TEST(EffectivePageBoxes, ClipTrimToCropAndKeepBleedBetweenThem)
{
    struct Case
    {
        const char* what;
        Rect crop;
        Rect bleed;
        Rect trim;
        Rect effectiveTrim;
        Rect effectiveBleed;
    };
    // The expected bleed is the bleed box cut to the crop box and then widened to hold the
    // effective trim. A trim box outside the crop box therefore pulls the bleed out to 900.
    // Touching counts as meeting: the trim box that starts at x = 600 shrinks to zero width there
    // instead of staying whole.
    const Case cases[] = {
        {"boxes in order",
         {0, 0, 600, 800},
         {5, 5, 595, 795},
         {10, 10, 590, 790},
         {10, 10, 590, 790},
         {5, 5, 595, 795}},
        {"trim partly outside the crop box is clipped",
         {0, 0, 600, 800},
         {0, 0, 600, 800},
         {-10, 10, 590, 810},
         {0, 10, 590, 800},
         {0, 0, 600, 800}},
        {"trim wholly outside the crop box stays",
         {0, 0, 600, 800},
         {0, 0, 600, 800},
         {700, 0, 900, 100},
         {700, 0, 900, 100},
         {0, 0, 900, 800}},
        {"trim touching the crop box is clipped to an edge",
         {0, 0, 600, 800},
         {0, 0, 600, 800},
         {600, 10, 700, 20},
         {600, 10, 600, 20},
         {0, 0, 600, 800}},
        {"bleed smaller than trim is widened",
         {0, 0, 600, 800},
         {20, 20, 580, 780},
         {10, 10, 590, 790},
         {10, 10, 590, 790},
         {10, 10, 590, 790}},
        {"bleed larger than crop is cut",
         {10, 10, 590, 790},
         {0, 0, 600, 800},
         {20, 20, 580, 780},
         {20, 20, 580, 780},
         {10, 10, 590, 790}},
    };
    for (const Case& test : cases) {
        // The media box encloses the boxes of all cases, and without rotation the shown
        // coordinates equal the page's own.
        FakeDocument document({fakePage({-100, -100, 1000, 1000})
                                   .with(ePageBoxType::CropBox, test.crop)
                                   .with(ePageBoxType::BleedBox, test.bleed)
                                   .with(ePageBoxType::TrimBox, test.trim)});
        const auto [trim, bleed] = effectivePageBoxes(*singlePage(document));
        EXPECT_EQ(trim, test.effectiveTrim) << test.what;
        EXPECT_EQ(bleed, test.effectiveBleed) << test.what;
    }
}

TEST(EffectivePageBoxes, WorkInShownCoordinates)
{
    FakeDocument document({fakePage({0, 0, 600, 800}, eRotation::Rotation90)
                               .with(ePageBoxType::CropBox, {10, 20, 580, 770})
                               .with(ePageBoxType::BleedBox, {10, 20, 580, 770})
                               .with(ePageBoxType::TrimBox, {15, 25, 575, 765})});
    const auto [trim, bleed] = effectivePageBoxes(*singlePage(document));
    // Turned by 90, x comes from the old y, and y is 600 minus the old x: 600 - 575 = 25 and 600 -
    // 15 = 585.
    EXPECT_EQ(trim, Rect(25, 25, 765, 585));
    EXPECT_EQ(bleed, Rect(20, 20, 770, 590));
}

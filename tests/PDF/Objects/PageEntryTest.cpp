/*
 * Collects the page entries of a fake document and compares them with the pages they came from.
 * Entries follow page order and start with the page's own rotation, its boxes and a scale of 1. An
 * error while reading a page reaches the caller.
 */
#include "tests/PDF/Objects/FakeEngine.h"

#include "PDF/Objects/PageEntry.h"

#include <gtest/gtest.h>

using namespace pdf;
using pdf::preprocessor::collectPageEntries;
using pdf::test::FakeDocument;
using pdf::test::fakePage;

TEST(PageEntries, OneFreshEntryPerPage)
{
    // The boxes differ in all their edges, so two of them swapped would be noticed.
    const auto document = std::make_shared<FakeDocument>(std::vector<pdf::test::FakePageSpec>{
        fakePage({0, 0, 600, 800}, eRotation::Rotation90)
            .with(ePageBoxType::CropBox, {1, 2, 599, 798})
            .with(ePageBoxType::BleedBox, {3, 4, 597, 796})
            .with(ePageBoxType::TrimBox, {5, 6, 595, 794})
            .with(ePageBoxType::ArtBox, {7, 8, 593, 792}),
        fakePage({0, 0, 800, 600}),
        fakePage({0, 0, 500, 500}, eRotation::Rotation270),
    });
    const std::vector<preprocessor::PageEntry> entries = collectPageEntries(document);
    ASSERT_EQ(entries.size(), 3u);

    const preprocessor::PageEntry& first = entries[0];
    EXPECT_EQ(first.page, 0);
    EXPECT_EQ(first.angle, 90);
    // The flag ignores rotation: this page is shown wide after its quarter turn, but its own box
    // is 600 by 800.
    EXPECT_FALSE(first.landscape);
    EXPECT_EQ(first.box(ePageBoxType::MediaBox), RectTemplate<double>(0, 0, 600, 800));
    EXPECT_EQ(first.box(ePageBoxType::CropBox), RectTemplate<double>(1, 2, 599, 798));
    EXPECT_EQ(first.box(ePageBoxType::BleedBox), RectTemplate<double>(3, 4, 597, 796));
    EXPECT_EQ(first.box(ePageBoxType::TrimBox), RectTemplate<double>(5, 6, 595, 794));
    EXPECT_EQ(first.box(ePageBoxType::ArtBox), RectTemplate<double>(7, 8, 593, 792));
    EXPECT_EQ(first.scaleX, 1);
    EXPECT_EQ(first.scaleY, 1);

    EXPECT_EQ(entries[1].page, 1);
    EXPECT_TRUE(entries[1].landscape);
    EXPECT_EQ(entries[2].angle, 270);
    // A square page is not landscape; the width has to exceed the height.
    EXPECT_FALSE(entries[2].landscape);
}

TEST(PageEntries, EngineErrorsPropagate)
{
    const auto document = std::make_shared<FakeDocument>(
        std::vector<pdf::test::FakePageSpec>{fakePage({0, 0, 10, 10}), fakePage({0, 0, 10, 10})});
    // The first page still reads well, so the failure comes partway through the list.
    document->spec(1).broken = true;
    EXPECT_THROW(collectPageEntries(document), std::runtime_error);
}

/*
 * Drives the sheet preview by hand, so that caching, rendering, compression and discarding can be
 * checked at exact moments. requestSheet() returns the picture that is cached and may note work to
 * do; renderSingleRequest(), restorePass(), ageingPass() and requestPass() do that work one call
 * at a time, when the test says so. The passes and the raster cache read one clock that only the
 * test moves, hence the order of calls and clock changes decides every result. A new preview
 * renders nothing until settle() has let the quiet time pass. Each test makes a preview of its
 * own, while the source, the model and the raster cache are reached through shared services.
 */
#include "PDF/Preview/Preview.h"
#include "PDF/Objects/ColorManager.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "PDF/Preview/PhaseImage.h"
#include "PDF/Preview/RasterCache.h"
#include "app/model/marks/PlateNamesParameters.h"
#include "toolbox/error/event.h"

#include "tests/PDF/Preview/ClockedJob.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

namespace {

using namespace pdf;
using std::chrono::milliseconds;

// A 1-up job of 100 x 150 sheets on MuPDF and previews that run no loop: the
// test drives their passes and their clock, which also times the raster cache.
class PreviewTest : public test::ClockedJob
{
protected:
    void SetUp() override
    {
        ClockedJob::SetUp();
        setOneUp(100, 150);
    }

    // The registry's values with the size steps 256, 768, 1536, 2560, 3840.
    static Services::Tuning tuning()
    {
        // The changes go into a copy. Fixed steps keep the expected picture sizes below
        // independent of the values the registry holds.
        Services::Tuning values = Services::tuning();
        values.previewSizes = {256, 768, 1536, 2560, 3840};
        return values;
    }

    // The preview gets the test clock's reader, so advancing the clock also ages pictures and
    // requests that already exist.
    std::unique_ptr<Preview> makePreview(const Services::Tuning& values = tuning())
    {
        return std::make_unique<Preview>(values, 1, nullptr, clock.reader());
    }

    static Preview::Request request(std::int32_t sheet, std::int64_t width, std::int64_t height)
    {
        Preview::Request asked;
        asked.index = sheet;
        asked.width = width;
        asked.height = height;
        return asked;
    }

    // The sheet's picture as cached, read without asking for anything.
    static std::shared_ptr<PhaseImage> cached(Preview& preview, std::int32_t sheet)
    {
        // Null means that the sheet has no picture: never rendered, failed, discarded or cleared.
        // Such a read does not restart a picture's idle time; the ageing tests rely on this when
        // they look at a picture 1 ms before its limit and expect it to fall due on time.
        return preview.requestSheet(request(sheet, 0, 0));
    }

    // Lets the quiet time after the last hint pass.
    void settle() { clock.advance(milliseconds(150)); }

    // Asks for the sheet and renders it at once; the quiet time has passed.
    static void render(Preview& preview, std::int32_t sheet, std::int64_t width, std::int64_t height)
    {
        // One call renders one request, so nothing else may be pending here. True means that a
        // render was attempted, not that it worked: a failing one returns true as well. The
        // assertion leaves only this helper when it fails, and the calling test goes on.
        preview.requestSheet(request(sheet, width, height));
        ASSERT_TRUE(preview.renderSingleRequest());
    }
};

// The longer side is rounded up to the first size step above it, and the other side follows in
// proportion: 1000 x 707 becomes 1536 wide and 1536 * 707 / 1000 = 1085.95, so 1086, high.
TEST_F(PreviewTest, APictureIsCurrentUpToItsWidthAndALargerRequestRendersAgain)
{
    openSource(1);
    const auto preview = makePreview();
    EXPECT_EQ(preview->requestSheet(request(0, 1000, 707)), nullptr);
    EXPECT_FALSE(preview->renderSingleRequest()) << "within the quiet time";
    settle();
    ASSERT_TRUE(preview->renderSingleRequest());

    const std::shared_ptr<PhaseImage> picture = cached(*preview, 0);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->fullSize(), QSize(1536, 1086));
    EXPECT_EQ(picture->image().first.size(), QSize(1536, 1086));
    // The two ends of what a 1536 picture serves. A request equal to a step already needs the next
    // one, so 768 belongs to 1536 and 1535 is the last width that does.
    for (const std::int64_t width : {768, 1535}) {
        EXPECT_EQ(preview->requestSheet(request(0, width, width * 707 / 1000)), picture);
        EXPECT_TRUE(picture->isCurrent()) << width;
    }
    EXPECT_EQ(picture->image().first.size(), QSize(1536, 1086)) << "no JPEG to return to";
    EXPECT_FALSE(preview->renderSingleRequest()) << "nothing queued";

    // At exactly the picture's own width the next step, 2560, is due. The caller still gets the
    // old picture to show, but that shared object now says it is not current, and a render is
    // queued: 1086 * 2560 / 1536 = 1810 high.
    EXPECT_EQ(preview->requestSheet(request(0, 1536, 1086)), picture) << "the old picture meanwhile";
    EXPECT_FALSE(picture->isCurrent());
    ASSERT_TRUE(preview->renderSingleRequest());
    const std::shared_ptr<PhaseImage> larger = preview->requestSheet(request(0, 1536, 1086));
    EXPECT_EQ(larger->fullSize(), QSize(2560, 1810));
    EXPECT_TRUE(larger->isCurrent());
}

TEST_F(PreviewTest, OneRenderIsPendingAtATimeAndANewGenerationMakesEverythingStale)
{
    openSource(3);
    const auto preview = makePreview();
    preview->requestSheet(request(0, 200, 300));
    // Sheet 0 already holds the single place for a pending render, so this request is not
    // remembered. Sheet 1 has to be asked for again after the first render, as is done further
    // down.
    preview->requestSheet(request(1, 200, 300));
    settle();
    ASSERT_TRUE(preview->renderSingleRequest());
    EXPECT_FALSE(preview->renderSingleRequest()) << "the second sheet waits for the next pass";
    const std::shared_ptr<PhaseImage> first = cached(*preview, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->generation(), 0);
    EXPECT_EQ(cached(*preview, 1), nullptr);

    preview->requestSheet(request(1, 200, 300));
    // Starting a generation drops the pending request but keeps the cached pictures, which can
    // still be shown until they are rendered anew.
    preview->nextGeneration();
    EXPECT_EQ(preview->generation(), 1);
    EXPECT_FALSE(preview->renderSingleRequest()) << "the old request is dropped";
    EXPECT_EQ(cached(*preview, 1), nullptr);

    // The size would suffice, but the picture is of generation 0 and the preview is at 1. It is
    // therefore returned as not current, and the request queues its replacement.
    EXPECT_EQ(preview->requestSheet(request(0, 200, 300)), first);
    EXPECT_FALSE(first->isCurrent());
    ASSERT_TRUE(preview->renderSingleRequest());
    const std::shared_ptr<PhaseImage> again = cached(*preview, 0);
    EXPECT_EQ(again->generation(), 1);

    // Clearing removes the pictures but does not set the generation back.
    preview->clear();
    EXPECT_EQ(cached(*preview, 0), nullptr);
    EXPECT_EQ(preview->generation(), 1);
}

TEST_F(PreviewTest, RequestsWithoutPixelsOrWithANegativeIndexOnlyRead)
{
    openSource(1);
    const auto preview = makePreview();
    settle();
    render(*preview, 0, 200, 300);
    const std::shared_ptr<PhaseImage> picture = cached(*preview, 0);
    ASSERT_NE(picture, nullptr);
    // Makes the picture stale, so that any request that is accepted would have to queue a render.
    // With a current picture, finding nothing queued would prove nothing.
    preview->nextGeneration();

    struct Case
    {
        std::int32_t sheet;
        std::int64_t width, height;
        bool answered;
    };
    // A width or height of zero or less still returns the sheet's picture, even when the other
    // side is valid. The negative index has a valid size, which shows that the index alone is
    // enough to prevent a render.
    for (const Case& c : {Case{0, 0, 0, true}, Case{0, 200, 0, true}, Case{0, -5, 300, true}, Case{-1, 200, 300, false},
                          Case{3, 0, 300, false}}) {
        const std::shared_ptr<PhaseImage> answer = preview->requestSheet(request(c.sheet, c.width, c.height));
        EXPECT_EQ(answer, c.answered ? picture : nullptr) << c.sheet << ": " << c.width << " x " << c.height;
        EXPECT_FALSE(preview->renderSingleRequest()) << "nothing queued";
    }
}

// Four visible sheets, 10 to 13, give a margin of one, so 9 to 14 are kept and 8 and 15 are
// reduced. Twenty visible sheets, 0 to 19, give a margin of five, so 24 is kept and 25 is reduced.
TEST_F(PreviewTest, TheKeepRangeReachesAQuarterOfTheVisibleSheetsBeyondEachEnd)
{
    openSource(26);
    const auto preview = makePreview();
    // Reads through the cache without a null check, so it may be used only for sheets that have
    // been rendered.
    const auto isReduced = [&](std::int32_t sheet) { return cached(*preview, sheet)->isReduced(); };

    // 1024 x 1536 pictures, larger than a thumbnail: due as soon as they are off screen.
    preview->visibleRangeHint(10, 13);
    settle();
    for (const std::int32_t sheet : {8, 9, 14, 15})
        render(*preview, sheet, 700, 1050);
    // No time has passed since the renders: for pictures of this size the position outside the
    // range is reason enough.
    preview->ageingPass();
    EXPECT_TRUE(isReduced(8));
    EXPECT_FALSE(isReduced(9));
    EXPECT_FALSE(isReduced(14));
    EXPECT_TRUE(isReduced(15));

    // Asked for at full size, the thumbnail is restored from its JPEG; a repeated
    // hint drops that restore and the pending render but counts as no change.
    preview->requestSheet(request(15, 700, 1050));
    preview->requestSheet(request(16, 700, 1050));
    preview->visibleRangeHint(10, 13);
    EXPECT_FALSE(preview->restorePass());
    EXPECT_FALSE(preview->renderSingleRequest());
    // Asked again because the hint dropped the first request. There is no settle() in between, so
    // the restore can succeed only if the repeated hint did not start a new quiet time.
    preview->requestSheet(request(15, 700, 1050));
    EXPECT_TRUE(preview->restorePass()) << "still quiet";
    EXPECT_FALSE(isReduced(15));
    EXPECT_EQ(cached(*preview, 15)->image().first.size(), QSize(1024, 1536));

    preview->visibleRangeHint(0, 19);
    EXPECT_FALSE(preview->restorePass()) << "a new range waits for the quiet time";
    settle();
    for (const std::int32_t sheet : {24, 25})
        render(*preview, sheet, 700, 1050);
    preview->ageingPass();
    EXPECT_FALSE(isReduced(24));
    EXPECT_TRUE(isReduced(25));
    EXPECT_FALSE(isReduced(15)) << "inside -5 .. 24 now";
}

TEST_F(PreviewTest, ASmallPictureOffScreenIsCompressedOnlyOnceIdleALargeOneAtOnce)
{
    openSource(3);
    const auto preview = makePreview();
    settle();
    // The clock is set relative to this instant instead of being advanced step by step, which
    // makes the limit exact: the picture is untouched after 29999 ms and reduced after 30000 ms.
    const auto accepted = clock.now;
    preview->requestSheet(request(1, 255, 180));
    ASSERT_TRUE(preview->renderSingleRequest());
    const std::shared_ptr<PhaseImage> small = cached(*preview, 1);
    ASSERT_EQ(small->fullSize(), QSize(256, 181));

    clock.now = accepted + milliseconds(29999);
    preview->ageingPass();
    EXPECT_FALSE(small->isReduced());
    clock.now = accepted + milliseconds(30000);
    preview->ageingPass();
    // The thumbnail is 512 wide whatever the picture's size, so here it is larger than the 256 x
    // 181 picture it stands for: 181 * 512 / 256 = 362.
    const auto [thumbnail, isThumbnail] = small->image();
    EXPECT_EQ(thumbnail.size(), QSize(512, 362));
    EXPECT_TRUE(isThumbnail);
    EXPECT_GT(small->bytes().jpeg, 0);

    preview->requestSheet(request(2, 2000, 1414));
    ASSERT_TRUE(preview->renderSingleRequest());
    const std::shared_ptr<PhaseImage> large = cached(*preview, 2);
    ASSERT_EQ(large->fullSize(), QSize(2560, 1810));
    // The clock has not moved since the render, so the large picture is reduced without any idle
    // time.
    preview->ageingPass();
    EXPECT_EQ(large->image().first.size(), QSize(512, 362));

    // Asked for again: the large one is restored from its JPEG, the small one is
    // shown at its own size from its thumbnail, twice as large.
    EXPECT_EQ(preview->requestSheet(request(2, 2000, 1414)), large);
    EXPECT_TRUE(preview->restorePass());
    // The expected pair is built from the picture's own image, so this line tests only the flag:
    // it is no longer a thumbnail.
    EXPECT_EQ(large->image(), std::make_pair(large->image().first, false));
    EXPECT_EQ(large->image().first.size(), QSize(2560, 1810));
    // The 512 x 362 thumbnail has enough pixels to be scaled down to 256 x 181 during the request
    // itself. Nothing is left for restorePass(), which therefore returns false below.
    EXPECT_EQ(preview->requestSheet(request(1, 255, 180)), small);
    EXPECT_EQ(small->image().first.size(), QSize(256, 181));
    EXPECT_FALSE(small->image().second);
    EXPECT_FALSE(preview->restorePass());
}

// With pictures filling a fifth of the memory both delays are half as long as with pictures
// filling a twentieth: 15 instead of 30 seconds until compression, 150 instead of 300 until
// discarding.
TEST_F(PreviewTest, DelaysShrinkOnceTheCacheOutgrowsItsShareOfTheMemory)
{
    openSource(2);
    // Two 256 x 181 pictures; the memory is sized so that they hold the share.
    const std::int64_t picturesBytes = [this] {
        // Measures the pictures' real size in a preview of its own, so the test does not depend on
        // the bytes a pixel takes.
        const auto probe = makePreview();
        settle();
        render(*probe, 0, 255, 180);
        render(*probe, 1, 255, 180);
        return cached(*probe, 0)->bytes().full + cached(*probe, 1)->bytes().full;
    }();

    struct Case
    {
        double share;
        std::int64_t compressAfterMs, discardAfterMs;
    };
    for (const Case& c : {Case{0.2, 15000, 150000}, Case{0.05, 30000, 300000}}) {
        SCOPED_TRACE(c.share);
        Services::Tuning values = tuning();
        // Works backwards from the share: at 0.2 the memory is five times the pictures' bytes, at
        // 0.05 twenty times. Adding 0.5 rounds to the nearest byte.
        values.physicalMemory = std::int64_t(double(picturesBytes) / c.share + 0.5);

        // No range is hinted here, so both sheets count as off screen and may be compressed.
        const auto compressing = makePreview(values);
        settle();
        auto accepted = clock.now;
        render(*compressing, 0, 255, 180);
        render(*compressing, 1, 255, 180);
        clock.now = accepted + milliseconds(c.compressAfterMs - 1);
        compressing->ageingPass();
        EXPECT_FALSE(cached(*compressing, 1)->isReduced());
        clock.now = accepted + milliseconds(c.compressAfterMs);
        compressing->ageingPass();
        EXPECT_TRUE(cached(*compressing, 1)->isReduced());

        // Both on screen, so nothing is compressed and the cache keeps its size.
        const auto discarding = makePreview(values);
        discarding->visibleRangeHint(0, 1);
        settle();
        accepted = clock.now;
        render(*discarding, 0, 255, 180);
        render(*discarding, 1, 255, 180);
        clock.now = accepted + milliseconds(c.discardAfterMs - 1);
        discarding->ageingPass();
        EXPECT_NE(cached(*discarding, 0), nullptr);
        // Being on screen protects a picture from compression but not from being discarded once it
        // has been idle long enough.
        clock.now = accepted + milliseconds(c.discardAfterMs);
        discarding->ageingPass();
        EXPECT_EQ(cached(*discarding, 0), nullptr);
        EXPECT_EQ(cached(*discarding, 1), nullptr);
    }
}

TEST_F(PreviewTest, ARenderThatFailsIsReportedOncePerAttemptAndTheLoopGoesOn)
{
    openSource(1);
    const auto preview = makePreview();
    settle();
    toolbox::error::event_context reports;
    // The job has one sheet, so index 4 fails. The second attempt shows that a failure is not
    // remembered: asking again tries again and adds exactly one more warning.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        render(*preview, 4, 200, 300);
        ASSERT_EQ(reports.events().size(), std::size_t(attempt));
        const toolbox::error::event& warning = reports.events().back();
        EXPECT_EQ(warning.eventType(), toolbox::error::event::warning);
        EXPECT_EQ(warning.message(), "Sheet index is out of range");
        EXPECT_EQ(warning.description(), "Sheet index is out of range");
        EXPECT_EQ(warning.where().function, "bool pdf::Preview::renderSingleRequest()");
        EXPECT_EQ(cached(*preview, 4), nullptr);
    }
    render(*preview, 0, 200, 300);
    EXPECT_NE(cached(*preview, 0), nullptr);
}

// The plate names are drawn in the source's spot colour, and an edit elsewhere
// (here the colour manager following the model anew, as a preset makes it) leaves
// the colour table stale between the sheet's making and its rendering: resolving
// the colour reads the source's colours under the source's own lock.
TEST_F(PreviewTest, ASpotColourResolvedAfterAnEditDoesNotWaitForTheRendersOwnLock)
{
    test::SourcePage page;
    page.spotColors = {"Gold"};
    openSource({page});
    addMark<app::model::PlateNamesParameters>()->set_colorsToUse(app::model::PlateNamesParameters::Spot);
    // Reading the sheet here makes it, with its colour still only a name, before prepareListener()
    // leaves the colour table stale. In the other order the render would not meet the stale table.
    ASSERT_EQ(manager().sheet(0, eImpositionType::ImpositionPreview)->texts.at(0).color, "Gold");
    Services::colorManager()->prepareListener();
    const auto preview = makePreview();
    preview->requestSheet(request(0, 200, 300));
    settle();

    // A detached thread and a promise let the test give up on a render that hangs; the future of
    // std::async() would wait for it in its destructor. The thread may use the preview by
    // reference because the test goes on only after the result has arrived, and otherwise ends the
    // process.
    std::promise<bool> finished;
    std::future<bool> rendered = finished.get_future();
    std::thread([&preview, finished = std::move(finished)]() mutable {
        finished.set_value(preview->renderSingleRequest());
    }).detach();
    // This limit is real time, not the test's clock, which stands still unless the test moves it.
    if (rendered.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // The stuck thread holds the source's lock, which the teardown would wait for.
        ADD_FAILURE() << "the render waits for the source's lock it holds itself";
        std::_Exit(EXIT_FAILURE);
    }
    EXPECT_TRUE(rendered.get());
    ASSERT_NE(cached(*preview, 0), nullptr);
    EXPECT_EQ(cached(*preview, 0)->generation(), 0);
}

TEST_F(PreviewTest, ASlowSheetsPagesGoToTheRasterCacheWhichTheRequestLoopDrives)
{
    openSource(2);
    const auto preview = makePreview();
    const IPDFDocumentPtr document = Services::sourceManager()->document();
    RasterCache& rasterCache = *Services::rasterCache();

    settle();
    // Every timed step takes 75 ms: not slower than a quick sheet may be.
    clock.step = milliseconds(75);
    render(*preview, 0, 200, 300);
    EXPECT_FALSE(preview->requestPass()) << "no suspect";

    // One millisecond over the limit makes the sheet's page a suspect. Each requestPass() then
    // does one step of the raster cache's work and returns false when none is left. The copy also
    // takes 76 ms, saves nothing, and is dropped by the second step.
    clock.step = milliseconds(76);
    render(*preview, 1, 200, 300);
    EXPECT_TRUE(preview->requestPass()) << "investigates page 1";
    EXPECT_NE(rasterCache.lookup(document.get(), 1), nullptr);
    EXPECT_TRUE(preview->requestPass()) << "re-tests it: no faster";
    EXPECT_EQ(rasterCache.lookup(document.get(), 1), nullptr);
    Services::sourceManager()->openSource(QString());
    // The copy is gone, but the verdict on page 1 was still held, so there is something to forget.
    EXPECT_TRUE(preview->requestPass()) << "forgets the closed file";
    EXPECT_FALSE(preview->requestPass());
}

} // namespace

/*
 * Tests the Services class: the limits it derives from screen and memory, its raster sizes, the
 * making and releasing of engine and services, and the rendering and writing of pages. Tests that
 * need an engine register a factory in ServiceHooks before they call init(), while the purely
 * arithmetic ones run without it. FakeDocument supplies the pages, and recorders keep the matrix,
 * boxes and sizes they were given so the tests can map known points through them. The last test
 * covers the Dispatcher, which runs loops in a thread pool.
 */
#include "PDF/Objects/Services.h"
#include "PDF/Objects/Dispatcher.h"
#include "PDF/Objects/PDFBitmapQt.h"
#include "PDF/Objects/Scanner.h"
#include "PDF/Objects/ServiceHooks.h"
#include "tests/PDF/Objects/FakeLibrary.h"
#include "toolbox/error/exception.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QThread>

using namespace pdf;
using pdf::test::FakeDocument;
using pdf::test::fakePage;
using pdf::test::FakePageSpec;

namespace {

// A 64-bit value, so products such as 16 * GiB do not overflow.
constexpr std::int64_t GiB = 1024LL * 1024 * 1024;

struct LadderCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    QSize screen;
    // In bytes; 0 stands for an unknown amount.
    std::int64_t memory;
    std::vector<std::uint64_t> ladder;
};

// GoogleTest finds this by its name and argument type and uses it to print a failing case;
// otherwise it would show the raw bytes of the struct.
void PrintTo(const LadderCase& example, std::ostream* out)
{
    *out << example.name;
}

class PreviewSizeLadder : public ::testing::TestWithParam<LadderCase>
{ };

const IPDFPageConstPtr firstPage(FakeDocument& document)
{
    return document.getPage(0);
}

} // namespace

TEST_P(PreviewSizeLadder, StopsBelowTheScreenAndMemoryLimit)
{
    const LadderCase& example = GetParam();
    EXPECT_EQ(Services::Tuning(example.screen, example.memory).previewSizes, example.ladder);
}

// The size 256 remains in each ladder, even for a screen of 100 by 60 with 1024 bytes of memory or
// for no screen at all. The orientation makes no difference: 1440 by 2560 gives the same sizes as
// 2560 by 1440. Little memory shortens the ladder, while unknown memory does not limit it.
INSTANTIATE_TEST_SUITE_P(
    Services, PreviewSizeLadder,
    ::testing::Values(LadderCase{"LargeScreenPlentyOfMemory", {2560, 1440}, 16 * GiB, {256, 768, 1536, 2560, 3840}},
                      LadderCase{"LargeScreenLittleMemory", {2560, 1440}, 1 * GiB, {256, 768}},
                      LadderCase{"TinyScreenIgnoresMemory", {100, 60}, 1024, {256}},
                      LadderCase{"UnknownMemorySetsNoBound", {1440, 2560}, 0, {256, 768, 1536, 2560, 3840}},
                      LadderCase{"NoScreen", {-1, -1}, 16 * GiB, {256}}),
    [](const ::testing::TestParamInfo<LadderCase>& info) { return info.param.name; });

TEST(Services, PreviewsAgeFasterOnceTheCacheOutgrowsItsShareOfMemory)
{
    // With 10 GiB the expected factors fit a share of one tenth, 1 GiB. Up to that size the factor
    // is 1; beyond it the factor is the share divided by the cache size, so 2 GiB gives 1 / 2 =
    // 0.5.
    const Services::Tuning tuning({1920, 1080}, 10 * GiB);
    EXPECT_DOUBLE_EQ(tuning.memoryFactor(0), 1.0);
    EXPECT_DOUBLE_EQ(tuning.memoryFactor(1 * GiB / 2), 1.0);
    EXPECT_DOUBLE_EQ(tuning.memoryFactor(2 * GiB), 0.5);
    EXPECT_EQ(tuning.compressAfterMs(2 * GiB), 15000);
    // At 4 GiB the factor is 0.25, and 300000 ms * 0.25 = 75000 ms.
    EXPECT_EQ(tuning.discardAfterMs(4 * GiB), 75000);

    const Services::Tuning unknownMemory({1920, 1080}, 0);
    // Without a known amount of memory there is no share to exceed, so the times keep their full
    // length however large the cache grows.
    EXPECT_DOUBLE_EQ(unknownMemory.memoryFactor(4 * GiB), 1.0);
    EXPECT_EQ(unknownMemory.discardAfterMs(4 * GiB), 300000);
}

TEST(Services, RasterSizeFollowsTheShownCropBox)
{
    struct Case
    {
        FakePageSpec page;
        // The limits are in pixels: the short side is raised to at least minShort, the long side
        // lowered towards maxLong.
        int minShort;
        int maxLong;
        double dpi;
        SizeTemplate<int> expected;
    };
    // A4 in points, 72 to the inch.
    const RectTemplate<double> a4{0, 0, 595.3, 841.9};
    // At 150 dpi 595.3 * 150 / 72 gives 1240 pixels after rounding. At 36 dpi the short side would
    // be about 298, so both sides grow by 512 / 297.65 and the long one ends at 724. The page of
    // 100 by 2000 gets both factors, 512 / 100 = 5.12 and 1000 / 2000 = 0.5, together 2.56, which
    // gives 256 by 5120. A crop box without width gives 0 by 0 instead of a division by zero.
    const std::vector<Case> cases{
        {fakePage(a4), 512, 3840, 150, {1240, 1754}},
        {fakePage(a4), 512, 3840, 36, {512, 724}},
        {fakePage(a4, eRotation::Rotation90), 512, 3840, 150, {1754, 1240}},
        // Both factors come from the unscaled size: the long side ends above the maximum.
        {fakePage({0, 0, 100, 2000}), 512, 1000, 72, {256, 5120}},
        {fakePage({0, 0, 1000, 1000}).with(ePageBoxType::CropBox, {100, 100, 400, 700}), 0, 10000, 72, {300, 600}},
        {fakePage({0, 0, 600, 800}).with(ePageBoxType::CropBox, {0, 0, 0, 800}), 512, 3840, 150, {0, 0}},
    };
    for (const Case& example : cases) {
        FakeDocument document({example.page});
        EXPECT_EQ(Services::rasterSize(firstPage(document), example.minShort, example.maxLong, example.dpi),
                  example.expected)
            << example.page.boxes[1].width() << " x " << example.page.boxes[1].height() << " at " << example.dpi;
    }
}

TEST(Services, UnknownEngineIdIsFatalAndMakesNothing)
{
    // With a working engine registered, the failure can come from the id alone.
    pdf::test::installFakeEngine();
    try {
        Services::instance().init(2, "");
        FAIL() << "init accepted engine id 2";
    } catch (const toolbox::error::exception& failure) {
        EXPECT_STREQ(failure.what(), "Unknown PDF library requested");
        EXPECT_TRUE(failure.isFatal());
    }
    EXPECT_FALSE(Services::library());
    EXPECT_FALSE(Services::scanner());
}

TEST(Services, EngineWithoutARegisteredFactoryIsFatal)
{
    try {
        // No factory is registered in this test, so it relies on ServiceHooks holding none under
        // this engine's name when it starts.
        Services::instance().init(Services::inProcessEngine, "");
        FAIL() << "init made an engine nobody registered";
    } catch (const toolbox::error::exception& failure) {
        EXPECT_STREQ(failure.what(), "The PDF engine 'mupdf' is not available in this build");
        EXPECT_TRUE(failure.isFatal());
    }
    EXPECT_FALSE(Services::library());
}

TEST(Services, InitMakesTheEngineAndTheServicesAndFinalizeReleasesThemOnce)
{
    std::string pipeSeen;
    auto engine = std::make_shared<pdf::test::FakeLibrary>();
    // The factory captures local variables by reference, which works because init() calls it while
    // the test is still running.
    ServiceHooks::instance().engines["acrobat"] = [&](const std::string& pipeName) {
        pipeSeen = pipeName;
        return engine;
    };
    // The dispatcher is there before init(), unlike the library and the scanner, but finalize()
    // releases it along with them.
    ASSERT_TRUE(Services::dispatcher());

    Services::instance().init(Services::acrobatEngine, "fv_abcdefghij");
    EXPECT_EQ(pipeSeen, "fv_abcdefghij");
    EXPECT_EQ(Services::library(), engine);
    EXPECT_EQ(engine->initialized, 1);
    EXPECT_TRUE(Services::scanner());
    // Services of layers this build has not registered stay absent.
    EXPECT_FALSE(Services::dashboard());
    EXPECT_FALSE(Services::impositionManager());
    EXPECT_FALSE(Services::rasterCache());

    Services::instance().finalize();
    // The second call must do nothing: the engine's counter still shows one release.
    Services::instance().finalize();
    EXPECT_EQ(engine->finalized, 1);
    EXPECT_FALSE(Services::library());
    EXPECT_FALSE(Services::scanner());
    EXPECT_FALSE(Services::dispatcher());
}

TEST(Services, PreviewOnlyInTheInterfaceModes)
{
    try {
        // No mode is set before this call, so the test relies on the default being other than an
        // interface mode.
        Services::preview();
        FAIL() << "a preview outside the interface modes";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Preview manager must not be used with non-GUI application mode.");
    }
    // The mode is looked up at each call of preview(), so changing it takes effect without a new
    // init().
    ServiceHooks::instance().runMode = ServiceHooks::eRunMode::Interface;
    EXPECT_NO_THROW(Services::preview());
}

TEST(Services, RenderedRotatedPageFillsTheBitmapAsShown)
{
    auto engine = pdf::test::installFakeEngine();
    Services::instance().init(Services::inProcessEngine, "");
    // 100 wide and 200 high, shown turned a quarter clockwise: 200 wide and 100 high.
    FakeDocument document({fakePage({10, 20, 110, 220}, eRotation::Rotation90)});

    const IPDFBitmapPtr bitmap = Services::renderPage(firstPage(document), {400, 200}, ePageBoxType::MediaBox);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->getWidth(), 400);
    const pdf::test::DrawingRecord& drawn = *engine->drawing;
    EXPECT_EQ(drawn.size, (SizeTemplate<int>{400, 200}));
    EXPECT_FALSE(drawn.withAlpha);
    // The sum reaches 4 * 255 if red, green, blue and alpha are all at 255, which is opaque white.
    EXPECT_EQ(drawn.clearedTo.r + drawn.clearedTo.g + drawn.clearedTo.b + drawn.clearedTo.a, 4 * 255);

    // Maps the page's box, whose corner lies at 10, 20 and not at the origin, onto the whole
    // bitmap. These bounds would be the same for a turn in the other direction, so the corner
    // checked afterwards settles the direction.
    const RectTemplate<double> covered = drawn.matrix.mapBounds({10, 20, 110, 220});
    EXPECT_NEAR(covered.x0, 0, 1e-9);
    EXPECT_NEAR(covered.y0, 0, 1e-9);
    EXPECT_NEAR(covered.x1, 400, 1e-9);
    EXPECT_NEAR(covered.y1, 200, 1e-9);
    // The page's top-left corner is shown top right.
    const PointTemplate<double> topLeft = drawn.matrix.map({10, 220});
    EXPECT_NEAR(topLeft.x, 400, 1e-9);
    EXPECT_NEAR(topLeft.y, 200, 1e-9);
}

TEST(Services, RenderingAskedOfACropBoxShowsOnlyThatBox)
{
    auto engine = pdf::test::installFakeEngine();
    Services::instance().init(Services::inProcessEngine, "");
    FakeDocument document({fakePage({0, 0, 600, 800}).with(ePageBoxType::CropBox, {100, 200, 300, 600})});

    Services::renderPage(firstPage(document), {100, 200}, ePageBoxType::CropBox);
    // The crop box is 200 by 400 and the bitmap 100 by 200, so the scale is 0.5 and the box's
    // corner at 100, 200 moves to 0, 0. The larger media box has no influence.
    const RectTemplate<double> covered = engine->drawing->matrix.mapBounds({100, 200, 300, 600});
    EXPECT_EQ(covered, (RectTemplate<double>{0, 0, 100, 200}));
}

TEST(Services, RasterPageKeepsTheFiveBoxesAndTheRotation)
{
    // Each box is inset by a different amount, so a box written under the wrong type shows up in
    // the comparison.
    FakePageSpec spec = fakePage({0, 0, 600, 800}, eRotation::Rotation270);
    spec.with(ePageBoxType::CropBox, {5, 5, 595, 795})
        .with(ePageBoxType::BleedBox, {10, 10, 590, 790})
        .with(ePageBoxType::TrimBox, {20, 20, 580, 780})
        .with(ePageBoxType::ArtBox, {30, 30, 570, 770});
    FakeDocument document({spec});
    auto output = std::make_shared<pdf::test::RasterPageRecorder>();
    output->bytesPerBitmap = 4321;
    const IPDFBitmapPtr bitmap = std::make_shared<PDFBitmapQt>(QImage(80, 60, QImage::Format_RGB32));

    // The result is what the output returned for the bitmap, here the recorder's preset number.
    EXPECT_EQ(Services::writeRasterPage(output, firstPage(document), bitmap), 4321);
    EXPECT_EQ(output->mediaBox, (RectTemplate<double>{0, 0, 600, 800}));
    EXPECT_EQ(output->rotation, eRotation::Rotation270);
    // The comparison includes the order in which the boxes are written. The media box is missing
    // here because it is handed over separately, together with the rotation.
    const std::vector<std::pair<ePageBoxType, RectTemplate<double>>> boxes{
        {ePageBoxType::CropBox, {5, 5, 595, 795}},
        {ePageBoxType::BleedBox, {10, 10, 590, 790}},
        {ePageBoxType::TrimBox, {20, 20, 580, 780}},
        {ePageBoxType::ArtBox, {30, 30, 570, 770}},
    };
    EXPECT_EQ(output->boxes, boxes);
    ASSERT_EQ(output->bitmaps.size(), 1u);
    EXPECT_EQ(output->bitmaps[0].bitmap, bitmap);
    EXPECT_EQ(output->pagesEnded, 1);

    // The image shows the crop box and covers it, turned back against the page's
    // rotation: the image's top-left corner lands where the shown page's top-left is.
    const Transform2D& matrix = output->bitmaps[0].matrix;
    // In PDF an image fills the unit square, so mapping that square shows where the image lands on
    // the page.
    const RectTemplate<double> covered = matrix.mapBounds({0, 0, 1, 1});
    EXPECT_NEAR(covered.x0, 5, 1e-9);
    EXPECT_NEAR(covered.y0, 5, 1e-9);
    EXPECT_NEAR(covered.x1, 595, 1e-9);
    EXPECT_NEAR(covered.y1, 795, 1e-9);
    // In the unit square y points up, so the image's top-left corner is 0, 1.
    const PointTemplate<double> imageTopLeft = matrix.map({0, 1});
    // Turned 270 clockwise, the shown top-left is the unrotated crop box's top-right.
    EXPECT_NEAR(imageTopLeft.x, 595, 1e-9);
    EXPECT_NEAR(imageTopLeft.y, 795, 1e-9);
}

TEST(Dispatcher, StopEndsEveryLoopAndEmptiesThePool)
{
    Dispatcher dispatcher;
    EXPECT_EQ(dispatcher.pool.maxThreadCount(), 0);
    // Atomic because both loops and the test's own thread use the counters.
    std::atomic_int running{0};
    std::atomic_int ended{0};
    const auto loop = [&] {
        ++running;
        // A loop has to poll this itself, since stop() waits for the loops and does not break them
        // off.
        while (!dispatcher.stopRequested())
            QThread::msleep(1);
        ++ended;
    };
    dispatcher.startLoop(loop);
    dispatcher.startLoop(loop);
    // Each started loop raises the pool's limit by one, from 0 to 2, so that no loop waits for
    // another one to end.
    EXPECT_EQ(dispatcher.pool.maxThreadCount(), 2);
    // Waits until both loops are really running, so that stop() is tested on active loops and not
    // on ones still about to start.
    while (running < 2)
        QThread::msleep(1);

    dispatcher.stop();
    EXPECT_TRUE(dispatcher.stopRequested());
    // Checked without waiting: stop() returns after the loops have ended, so nothing they use is
    // touched afterwards.
    EXPECT_EQ(ended.load(), 2);
    EXPECT_EQ(dispatcher.pool.maxThreadCount(), 0);
}

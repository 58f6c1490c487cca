#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Preview/PhaseImage.h"
#include "PDF/Preview/Preview.h"
#include "PDF/Preview/PreviewServices.h"

#include "tests/PDF/Jobs/JobFixture.h"
#include "tests/PDF/Objects/Eventually.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf;

// A 1-up job of six sheets in the interface, the loops on the registry's pool.
class PreviewLoops : public test::JobOnMuPDF
{
protected:
    void SetUp() override
    {
        ServiceHooks::instance().runMode = ServiceHooks::eRunMode::Interface;
        registerPreviewServices();
        JobOnMuPDF::SetUp();
        setOneUp(100, 150);
        openSource(6);
    }

    static Preview::Request request(std::int32_t sheet, std::int64_t width)
    {
        Preview::Request asked;
        asked.index = sheet;
        asked.width = width;
        asked.height = width * 3 / 2;
        return asked;
    }

    static bool isCurrent(Preview& preview, std::int32_t sheet, std::int64_t width)
    {
        const std::shared_ptr<PhaseImage> picture = preview.requestSheet(request(sheet, width));
        return picture && picture->isCurrent() && picture->generation() == preview.generation();
    }
};

TEST_F(PreviewLoops, TheRegistryMakesThePreviewAndReleasesItOnceItsLoopsHaveStopped)
{
    const std::weak_ptr<Preview> made = Services::preview();
    ASSERT_FALSE(made.expired());
    EXPECT_EQ(Services::preview(), made.lock());
    EXPECT_TRUE(test::eventually([] { return isCurrent(*Services::preview(), 0, 200); }));
    Services::instance().finalize();
    EXPECT_TRUE(made.expired());
}

// Run under ThreadSanitizer too: the public operations race with every loop.
TEST_F(PreviewLoops, RequestsHintsAndNewGenerationsWhileEveryLoopRuns)
{
    // Everything happens at once: no quiet time, pictures off screen compressed
    // as soon as they are made, and restored when asked for again.
    Services::Tuning eager = Services::tuning();
    eager.quietTimeMs = 0;
    eager.idleSleepMs = 1;
    eager.compressAfterBaseMs = 0;
    eager.thumbnailSide = 64;
    Preview preview(eager, 2, Services::dispatcher());

    for (int round = 0; round < 20; ++round) {
        preview.visibleRangeHint(round % 4, round % 4 + 1);
        if (round % 5 == 4)
            preview.nextGeneration();
        if (round % 7 == 6)
            preview.clear();
        const std::int32_t sheet = round % 6;
        const std::int64_t width = 100 + 90 * (round % 3);
        EXPECT_TRUE(test::eventually([&] {
            for (std::int32_t other = 0; other < 6; ++other)
                if (const std::shared_ptr<PhaseImage> picture = preview.requestSheet(request(other, 120)))
                    picture->image();
            return isCurrent(preview, sheet, width);
        })) << "round "
            << round;
    }
}

} // namespace

/*
 * Runs the preview's loops on the dispatcher's threads and checks that they deliver pictures, cope
 * with concurrent calls and stop when asked. A request may bring no picture yet or an outdated
 * one, so the tests repeat it until the picture is current. The parameterised test blocks a render
 * through a hook while another party closes the document, exports, drops the preview or quits; the
 * render has to notice and let go without reporting an error.
 */
#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Jobs/Streamer.h"
#include "PDF/Objects/Dispatcher.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "PDF/Preview/PhaseImage.h"
#include "PDF/Preview/Preview.h"
#include "PDF/Preview/PreviewServices.h"
#include "toolbox/error/event.h"
#include "toolbox/qt/ui/ThreadWork.h"

#include "tests/PDF/Jobs/JobFixture.h"
#include "tests/PDF/Objects/Eventually.h"

#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace {

using namespace pdf;

// A 1-up job of six sheets in the interface, the loops on the registry's pool.
class PreviewLoops : public test::JobOnMuPDF
{
protected:
    void SetUp() override
    {
        // Set before the services are registered, so that what the registry makes finds the
        // interface mode.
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
        // Same proportions as the 100 x 150 sheet: a width of 200 asks for a height of 300.
        asked.height = width * 3 / 2;
        return asked;
    }

    static bool isCurrent(Preview& preview, std::int32_t sheet, std::int64_t width)
    {
        // Every call asks anew and may get nothing yet. The generation is compared as well, since
        // a picture can satisfy the request it last saw and still belong to a generation that has
        // since been replaced.
        const std::shared_ptr<PhaseImage> picture = preview.requestSheet(request(sheet, width));
        return picture && picture->isCurrent() && picture->generation() == preview.generation();
    }
};

TEST_F(PreviewLoops, TheRegistryMakesThePreviewAndReleasesItOnceItsLoopsHaveStopped)
{
    // Weak, so that the test does not keep the preview alive itself; it expires once the last
    // owner has let go.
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
        // The periods differ, so hints, new generations (rounds 4, 9, 14 and 19), clears (rounds 6
        // and 13), sheets and sizes meet in changing combinations.
        preview.visibleRangeHint(round % 4, round % 4 + 1);
        if (round % 5 == 4)
            preview.nextGeneration();
        if (round % 7 == 6)
            preview.clear();
        const std::int32_t sheet = round % 6;
        const std::int64_t width = 100 + 90 * (round % 3);
        EXPECT_TRUE(test::eventually([&] {
            // Each poll also asks for all six sheets at width 120 and reads the images, in
            // competition with the loops. The wanted width is asked for last, so it is this
            // thread's latest request for that sheet.
            for (std::int32_t other = 0; other < 6; ++other)
                if (const std::shared_ptr<PhaseImage> picture = preview.requestSheet(request(other, 120)))
                    picture->image();
            return isCurrent(preview, sheet, width);
        })) << "round "
            << round;
    }
}

// A render that waits for the host editor while it holds the source: the
// editor stays silent, so the render waits as the link does, asking between
// slices whether its work is given up, until it is or a generous limit passes.
struct GivingUpCase
{
    const char* name;
    // What another party does meanwhile; returns once it has what it wanted.
    std::function<void(std::unique_ptr<Preview>& preview)> act;
};

class APreviewRenderWaitingForTheEditor : public PreviewLoops, public ::testing::WithParamInterface<GivingUpCase>
{
protected:
    void SetUp() override
    {
        PreviewLoops::SetUp();
        // Called from within the render. After 20 seconds it returns the page without setting
        // gaveUp, so a render that is never told to stop makes the test fail instead of hang; the
        // exception is how a wait that was given up ends the render.
        ServiceHooks::instance().previewPageSubstitute = [this](const IPDFPagePtr& page) {
            waiting = true;
            QElapsedTimer silence;
            silence.start();
            while (!toolbox::qt::ui::ThreadWork::givenUp()) {
                if (silence.elapsed() > 20000)
                    return page;
                QThread::msleep(1);
            }
            gaveUp = true;
            throw toolbox::qt::ui::OperationCanceled("Stopped waiting for the editor.");
        };
        toolbox::error::dispatcher::instance().addCourier([this](const toolbox::error::event& event) {
            // Events can come from threads other than the test's, hence the lock here and where
            // the list is read.
            const std::lock_guard<std::mutex> lock(reportedMutex);
            reported.push_back(event.message());
        });
    }

    void TearDown() override
    {
        // The substitute captures this fixture, so it is removed before the base tears the job
        // down.
        ServiceHooks::instance().previewPageSubstitute = nullptr;
        PreviewLoops::TearDown();
    }

    // Set from the render and read by the test on its own thread, so both flags are atomic.
    std::atomic<bool> waiting{false};
    std::atomic<bool> gaveUp{false};
    std::mutex reportedMutex;
    std::vector<std::string> reported;
};

TEST_P(APreviewRenderWaitingForTheEditor, GivesTheWaitAndTheDocumentUp)
{
    Services::Tuning eager = Services::tuning();
    eager.quietTimeMs = 0;
    eager.idleSleepMs = 1;
    auto preview = std::make_unique<Preview>(eager, 1, Services::dispatcher());
    preview->requestSheet(request(0, 200));
    // The action must not begin before the render is inside its wait, or there would be nothing to
    // give up.
    ASSERT_TRUE(test::eventually([this] { return waiting.load(); }));

    GetParam().act(preview);

    // Read without polling: the action may return only after the render has let go, so the flag
    // has to be set by now.
    EXPECT_TRUE(gaveUp);
    const std::lock_guard<std::mutex> lock(reportedMutex);
    EXPECT_EQ(reported, std::vector<std::string>()) << "a given-up render is no failure";
}

void closeTheDocument(std::unique_ptr<Preview>&)
{
    Services::sourceManager()->openSource(QString());
}

void exportTheJob(std::unique_ptr<Preview>&)
{
    const imposition::SheetPtr sheet = Services::impositionManager()->sheet(0, eImpositionType::ImpositionExport);
    Services::streamer()->exportJobToDestination(QDir::temp().filePath(QStringLiteral("imposed.pdf")), {sheet});
}

void dropThePreview(std::unique_ptr<Preview>& preview)
{
    // Destroying the preview has to end the waiting render first, which is why the test holds it
    // by a pointer that the action can empty.
    preview.reset();
}

// The registry's end, which first stops the pool and waits for its loops.
void quit(std::unique_ptr<Preview>&)
{
    Services::dispatcher()->stop();
}

INSTANTIATE_TEST_SUITE_P(PreviewLoops, APreviewRenderWaitingForTheEditor,
                         ::testing::Values(GivingUpCase{"WhenTheDocumentIsClosed", closeTheDocument},
                                           GivingUpCase{"WhenAnExportReadsIt", exportTheJob},
                                           GivingUpCase{"WhenThePreviewIsDropped", dropThePreview},
                                           GivingUpCase{"WhenTheProgramQuits", quit}),
                         [](const ::testing::TestParamInfo<GivingUpCase>& info) {
                             // Becomes part of the test's name, where GoogleTest accepts letters,
                             // digits and underscores; each case needs a name of its own.
                             return std::string(info.param.name);
                         });

} // namespace

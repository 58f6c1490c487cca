/*
 * Shows that drawing any of the listed GS1 kinds needs the global encoder lock. One thread per
 * kind starts while the test holds the lock and must not finish; once it is released, each must
 * complete and have drawn bars.
 */
#include "barcodes/GeneratorsFactory.h"
#include "barcodes/Mutex.h"

#include "tests/barcodes/support/FixedTextMeasurement.h"
#include "tests/barcodes/support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

using namespace BarcodesLib;

namespace {

const char* const kGS1Kinds[] = {
    "gs1-128",           "gs1-datamatrix",          "databar-expanded", "databar-expanded-stacked",
    "databar-limited",   "databar-omnidirectional", "databar-stacked",  "databar-stacked-omnidirectional",
    "databar-truncated",
};

} // namespace

TEST(GS1EncodingLock, DrawingsOnOtherThreadsWaitForTheEncoderLock)
{
    const GeneratorsFactory factory;
    const BarcodesTest::FixedTextMeasurement measurement(1.5, 3);
    const auto drawnRects = [&](const std::string& id) {
        BarcodesTest::RecordingCanvas canvas;
        factory.create(id)->draw(&canvas, &measurement, {});
        return canvas.rects.size();
    };

    // Declared outside the locked block: the destructor of a std::async future waits for its task,
    // which cannot end while the lock is held.
    std::vector<std::future<std::size_t>> drawings;
    {
        const GlobalLockGuard lock;
        for (const char* id : kGS1Kinds)
            drawings.push_back(std::async(std::launch::async, drawnRects, id));
        // None can encode while the lock is held here.
        EXPECT_EQ(drawings.front().wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
        // The 100 ms above served all threads, so a look without waiting is enough.
        for (auto& drawing : drawings)
            EXPECT_EQ(drawing.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    }
    for (auto& drawing : drawings) {
        ASSERT_EQ(drawing.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        EXPECT_GT(drawing.get(), 0u);
    }
}

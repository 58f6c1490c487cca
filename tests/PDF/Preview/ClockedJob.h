#pragma once

#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Preview/Clock.h"
#include "PDF/Preview/PreviewServices.h"
#include "PDF/Preview/RasterCache.h"

#include "tests/PDF/Jobs/JobFixture.h"

#include <chrono>
#include <memory>

namespace pdf::test {

// Time that the test moves. Every reading also moves it on by `step`, so a
// step of 80 ms makes everything timed between two readings take 80 ms. For
// one thread only.
struct TestClock
{
    Clock reader()
    {
        return [this] {
            const auto reading = now;
            now += step;
            return reading;
        };
    }
    void advance(std::chrono::milliseconds time) { now += time; }

    std::chrono::steady_clock::time_point now;
    std::chrono::milliseconds step{0};
};

// The registry on MuPDF with this layer's services; the raster cache works at
// 72 dpi and reads the test's clock.
class ClockedJob : public JobOnMuPDF
{
protected:
    void SetUp() override
    {
        registerPreviewServices();
        ServiceHooks::instance().rasterCache = [this] { return std::make_shared<RasterCache>(72.0, clock.reader()); };
        JobOnMuPDF::SetUp();
    }

    TestClock clock;
};

} // namespace pdf::test

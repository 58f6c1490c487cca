#pragma once

#include "PDF/Preview/Clock.h"

#include <chrono>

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

} // namespace pdf::test

#pragma once

#include <QSize>

#include <cstdint>

// Facts about the machine, gathered once when the record is made.
struct sSystemInfo
{
    sSystemInfo();

    int idealThreadCount = 0;
    std::int64_t physicalMemory = 0; // bytes; 0 when unknown
    // The screen with the largest width + height, in device pixels.
    QSize largestScreen{-1, -1};
    double screenDpiX = 0;
    double screenDpiY = 0;
};

#pragma once

#include "toolbox/LockRank.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <utility>

namespace pdf {

// One cached sheet picture, shared by the preview's cache, its loops and the
// sheets on screen. Off screen it is held as a JPEG of the full render plus a
// thumbnail, and restored from the JPEG when it is needed again. Any thread may
// use it; every field is read and written under its mutex.
class PhaseImage
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // A full render for that preview generation, accepted at `time`.
    PhaseImage(std::int32_t generation, QImage image, TimePoint time);

    std::int32_t generation() const;
    // The size of the full render.
    QSize fullSize() const;
    // Whether the picture answered the latest request: right generation, wide enough.
    bool isCurrent() const;
    // A copy of the picture as held, and whether that is a thumbnail.
    std::pair<QImage, bool> image() const;
    // The held picture differs from the full render in size.
    bool isReduced() const;
    TimePoint lastUse() const;
    // Bytes held: the picture as full render (else as reduced copy) and the JPEG.
    struct Bytes
    {
        std::int64_t full = 0;
        std::int64_t reduced = 0;
        std::int64_t jpeg = 0;
    };
    Bytes bytes() const;

    // Notes whether the picture answers a request of that generation and size
    // (steps already applied), and when it has a JPEG to return to, scales a
    // picture clearly larger than asked for down to the asked size.
    void adjustToRequest(std::int32_t generation, const QSize& requested, double rescaleTolerance, TimePoint now);
    // A full picture off screen is compressed when it is larger than a thumbnail
    // or has not been used for `compressAfterMs`.
    bool dueForCompression(std::int64_t thumbnailSide, std::int64_t compressAfterMs, TimePoint now) const;
    // Keeps a JPEG of the full render (made once) and holds a thumbnail whose
    // longer side is `side`, or nothing for 0.
    void compress(std::int64_t side);
    // The full render again, decoded from the JPEG.
    void restore(TimePoint now);

private:
    mutable toolbox::RankedMutex<std::mutex> m_mutex{toolbox::LockRank::PreviewPicture, "PhaseImage"};
    std::int32_t m_generation;
    QImage m_image;
    QByteArray m_jpeg;
    QSize m_fullSize;
    bool m_isCurrent = false;
    TimePoint m_lastUse;
    // The picture is a scaled-down copy for a smaller request, not a thumbnail.
    bool m_downscaled = false;
};

} // namespace pdf

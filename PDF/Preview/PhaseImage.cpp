/*
 * Holds one rendered picture in full, scaled down, as a thumbnail or not at all, with a JPEG to go
 * back to. `compress` makes the JPEG before it shrinks the picture, and `restore` decodes it
 * again. Whether the picture is reduced is not stored but follows from comparing its size with
 * `m_fullSize`. Slow encoding and decoding run outside the mutex.
 */
#include "PDF/Preview/PhaseImage.h"

#include <QBuffer>

#include <cmath>

namespace pdf {

namespace {

using Lock = std::lock_guard<toolbox::RankedMutex<std::mutex>>;

QByteArray encodedJpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 100);
    return bytes;
}

} // namespace

// `m_fullSize` reads the member, since `image` has been moved from by then; this relies on
// `m_image` being declared before it.
PhaseImage::PhaseImage(std::int32_t generation, QImage image, TimePoint time)
    : m_generation(generation)
    , m_image(std::move(image))
    , m_fullSize(m_image.size())
    , m_lastUse(time)
{
}

std::int32_t PhaseImage::generation() const
{
    Lock lock(m_mutex);
    return m_generation;
}

QSize PhaseImage::fullSize() const
{
    Lock lock(m_mutex);
    return m_fullSize;
}

bool PhaseImage::isCurrent() const
{
    Lock lock(m_mutex);
    return m_isCurrent;
}

std::pair<QImage, bool> PhaseImage::image() const
{
    Lock lock(m_mutex);
    return {m_image, m_image.size() != m_fullSize && !m_downscaled};
}

bool PhaseImage::isReduced() const
{
    Lock lock(m_mutex);
    return m_image.size() != m_fullSize;
}

PhaseImage::TimePoint PhaseImage::lastUse() const
{
    Lock lock(m_mutex);
    return m_lastUse;
}

PhaseImage::Bytes PhaseImage::bytes() const
{
    Lock lock(m_mutex);
    Bytes bytes;
    (m_image.size() == m_fullSize ? bytes.full : bytes.reduced) = m_image.sizeInBytes();
    bytes.jpeg = m_jpeg.size();
    return bytes;
}

void PhaseImage::adjustToRequest(std::int32_t generation, const QSize& requested, double rescaleTolerance,
                                 TimePoint now)
{
    Lock lock(m_mutex);
    // One pixel of width is allowed for: a render 1000 wide still answers a request for 1001, but
    // not for 1002.
    m_isCurrent = m_generation == generation && requested.width() <= m_fullSize.width() + 1;
    const bool larger = m_image.width() > requested.width() || m_image.height() > requested.height();
    // Scaling discards pixels, so it waits until a JPEG exists from which `restore` can bring them
    // back.
    if (m_isCurrent && !m_jpeg.isEmpty() && larger) {
        const double widthRatio = double(m_image.width()) / requested.width();
        const double heightRatio = double(m_image.height()) / requested.height();
        // With a tolerance of 0.1 and a request for 1000 by 1000, a picture of 1200 by 1200 is
        // scaled (0.2 over) and one of 1050 by 1050 is kept.
        if (std::abs(widthRatio - 1) > rescaleTolerance || std::abs(heightRatio - 1) > rescaleTolerance) {
            m_image = m_image.scaled(requested, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_downscaled = true;
        }
    }
    m_lastUse = now;
}

bool PhaseImage::dueForCompression(std::int64_t thumbnailSide, std::int64_t compressAfterMs, TimePoint now) const
{
    Lock lock(m_mutex);
    // A size other than the full one means the picture has already been reduced.
    if (m_image.isNull() || m_image.size() != m_fullSize)
        return false;
    const auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_lastUse).count();
    return m_image.width() > thumbnailSide || m_image.height() > thumbnailSide || idle >= compressAfterMs;
}

void PhaseImage::compress(std::int64_t side)
{
    QImage full;
    {
        Lock lock(m_mutex);
        // Once a JPEG exists the held picture may be a reduced one, so it must not be encoded in
        // its place.
        if (m_jpeg.isEmpty())
            full = m_image;
    }
    // Encoding takes long; the sheets on screen keep reading meanwhile.
    if (!full.isNull()) {
        const QByteArray jpeg = encodedJpeg(full);
        Lock lock(m_mutex);
        m_jpeg = jpeg;
    }

    Lock lock(m_mutex);
    if (side == 0)
        m_image = QImage();
    else if (m_image.width() > m_image.height())
        m_image = m_image.scaledToWidth(int(side), Qt::FastTransformation);
    else
        m_image = m_image.scaledToHeight(int(side), Qt::FastTransformation);
}

void PhaseImage::restore(TimePoint now)
{
    QByteArray jpeg;
    {
        Lock lock(m_mutex);
        m_downscaled = false;
        m_lastUse = now;
        jpeg = m_jpeg;
    }
    const QImage decoded = QImage::fromData(jpeg);
    // Without a JPEG that decodes, the held picture stays, though its last use has been renewed.
    if (decoded.isNull())
        return;
    Lock lock(m_mutex);
    m_image = decoded;
    m_fullSize = decoded.size();
    m_downscaled = false;
}

} // namespace pdf

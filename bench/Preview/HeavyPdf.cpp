/*
 * Builds a PDF whose pages are costly to draw, entirely in memory, and writes it to disk in one
 * go. For each page, a seeded generator drives both a painted picture, stored as JPEG, and a
 * content stream that places that picture and strokes thousands of curves below it. The writer
 * first lists page entries that point to object numbers not yet filled, then appends the content
 * and photo objects in just that order. Changing either the numbering or the order of appending
 * breaks the references between them.
 */
#include "bench/Preview/HeavyPdf.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {
namespace {

// The 4:3 shape matches the 500 x 375 point area that content() gives the photo, so it is not
// distorted.
constexpr int kPhotoWidth = 1200;
constexpr int kPhotoHeight = 900;
constexpr int kCurves = 4000;
// How far a curve reaches from its start, in points.
constexpr double kReach = 30;

// Deterministic numbers, so every run writes the same file.
class Numbers
{
public:
    // The product wraps modulo 2^32. As the multiplier is odd, different seeds give different
    // starting states.
    explicit Numbers(std::uint32_t seed)
        : m_state(seed * 2654435761u + 1)
    {
    }
    // In [0, range).
    double next(double range)
    {
        m_state = m_state * 1664525u + 1013904223u;
        // Only the upper 24 bits are used, because the low bits of such a generator repeat after
        // short periods. The shifted value is at most 2^24 - 1, so the result stays below range.
        return range * double(m_state >> 8) / double(1u << 24);
    }

private:
    std::uint32_t m_state;
};

QByteArray photo(int page)
{
    Numbers numbers(std::uint32_t(page) + 7);
    QImage image(kPhotoWidth, kPhotoHeight, QImage::Format_RGB888);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, kPhotoWidth, kPhotoHeight);
    // The hue moves by 37 degrees per page: page 10 gives 370 % 360 = 10 here and 160 at the other
    // end.
    sky.setColorAt(0, QColor::fromHsv(page * 37 % 360, 120, 230));
    sky.setColorAt(1, QColor::fromHsv((page * 37 + 150) % 360, 200, 90));
    // The fill covers every pixel, which is needed because a new QImage starts with undefined
    // contents.
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int shape = 0; shape < 400; ++shape) {
        painter.setBrush(QColor::fromHsv(int(numbers.next(360)), 160, int(80 + numbers.next(170))));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(numbers.next(kPhotoWidth), numbers.next(kPhotoHeight)), 4 + numbers.next(60),
                            4 + numbers.next(60));
    }
    // Painting must be finished before the image is encoded.
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return jpeg;
}

QByteArray content(int page)
{
    Numbers numbers(std::uint32_t(page) + 1);
    // The matrix centres the photo, as (595 - 500) / 2 = 47.5, and puts it between y 420 and 795.
    // The q and Q pair keeps it from applying to the curves.
    QByteArray text = "q 500 0 0 375 47.5 420 cm /Photo Do Q\n0.4 w 1 J\n";
    // Short curves, like contour lines, over the lower half of the page.
    const auto number = [](double figure) { return QByteArray::number(figure, 'f', 1); };
    const auto point = [&](double x, double y) {
        return number(x + numbers.next(kReach)) + " " + number(y + numbers.next(kReach));
    };
    for (int curve = 0; curve < kCurves; ++curve) {
        // A new stroke colour every 40 curves makes 100 colours per page.
        if (curve % 40 == 0)
            text += QByteArray::number(numbers.next(1), 'f', 2) + " " + QByteArray::number(numbers.next(1), 'f', 2) +
                    " " + QByteArray::number(numbers.next(1), 'f', 2) + " RG\n";
        // Taking the reach off the range keeps all four points inside: x stays below 40 + 485 + 30
        // = 555 and y below 400, under the photo.
        const double x = 40 + numbers.next(515 - kReach);
        const double y = 40 + numbers.next(360 - kReach);
        text += point(x, y) + " m " + point(x, y) + " " + point(x, y) + " " + point(x, y) + " c S\n";
    }
    return text;
}

} // namespace

void writeHeavyPdf(const QString& path, int pages)
{
    // Pages are objects 3 .. pages + 2; each page's content and photo follow them.
    std::vector<std::string> entries;
    for (int page = 0; page < pages; ++page) {
        // With 500 pages, page 0 has its content in object 503 and its photo in 504; page 499 has
        // 1501 and 1502.
        const int contents = pages + 3 + 2 * page;
        entries.push_back("/MediaBox [0 0 595 842] /Resources << /XObject << /Photo " + std::to_string(contents + 1) +
                          " 0 R >> >> /Contents " + std::to_string(contents) + " 0 R");
    }
    std::vector<std::string> objects = mupdf::test::pageTree(entries);
    for (int page = 0; page < pages; ++page) {
        objects.push_back(mupdf::test::flateStreamObject("", content(page)));
        const std::string image = "/Type /XObject /Subtype /Image /Width " + std::to_string(kPhotoWidth) + " /Height " +
                                  std::to_string(kPhotoHeight) +
                                  " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode";
        // The JPEG bytes go in unchanged, since DCTDecode is the filter that reads them.
        objects.push_back(mupdf::test::streamObject(image, photo(page)));
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(mupdf::test::buildPdf(objects)) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace bench

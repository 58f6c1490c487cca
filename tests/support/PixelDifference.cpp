/*
 * Gives the share of pixels, from 0 to 1, whose colours differ clearly. The first image sets the
 * range: it must not be empty, and the second must be at least as large.
 */
#include "tests/support/PixelDifference.h"

#include <QColor>
#include <QImage>

#include <cstdlib>

namespace folvane::test {

double shareOfDifferentPixels(const QImage& a, const QImage& b)
{
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            // Differences are summed over the channels, alpha left out: 20 in each makes 60 and
            // still passes as equal, 21, 20 and 20 does not.
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 60)
                ++different;
        }
    }
    return double(different) / (a.width() * a.height());
}

} // namespace folvane::test

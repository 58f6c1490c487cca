#pragma once

class QImage;

namespace folvane::test {

// The share of pixels of two pictures of one size whose colours differ by more
// than anti-aliasing and a JPEG's rounding make them differ.
double shareOfDifferentPixels(const QImage& a, const QImage& b);

} // namespace folvane::test

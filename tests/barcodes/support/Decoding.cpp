/*
 * Reads a rendered symbol back with zxing-cpp, using options from hintsFor, and returns its
 * content as bytes.
 */
#include "tests/barcodes/support/Decoding.h"

#include <ZXing/ReadBarcode.h>

namespace BarcodesTest {

ZXing::DecodeHints hintsFor(ZXing::BarcodeFormat format)
{
    return ZXing::DecodeHints().setFormats(format).setTryHarder(true).setTryRotate(false);
}

std::optional<std::string> decodedBytes(const RenderedSymbol& symbol, const ZXing::DecodeHints& hints)
{
    const QImage& image = symbol.image;
    // The view only points into the image's pixels. The stride is passed because QImage pads its
    // rows to four bytes, so it can exceed the width.
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(image.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    const ZXing::ByteArray& bytes = result.bytes();
    return std::string(bytes.begin(), bytes.end());
}

} // namespace BarcodesTest

#pragma once

#include "tests/barcodes/support/PdfRendering.h"

#include <ZXing/BarcodeFormat.h>
#include <ZXing/DecodeHints.h>

#include <optional>
#include <string>

namespace BarcodesTest {

// Hints that look for one format only and try hard; callers add the format's
// own switches (Code 39 extended mode, EAN add-ons, ...).
ZXing::DecodeHints hintsFor(ZXing::BarcodeFormat format);

// The bytes zxing-cpp decodes from the rendered symbol; nothing when it finds
// no valid symbol.
std::optional<std::string> decodedBytes(const RenderedSymbol& symbol, const ZXing::DecodeHints& hints);

} // namespace BarcodesTest

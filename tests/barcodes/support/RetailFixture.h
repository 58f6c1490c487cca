#pragma once

#include "barcodes/IGenerator.h"
#include "tests/barcodes/support/ProportionalTextMeasurement.h"
#include "tests/barcodes/support/RecordingCanvas.h"

// What the EAN/UPC layout tests draw with.
namespace BarcodesTest::Retail {

// The module width of every EAN/UPC kind.
constexpr double lw = 0.33;
// Where the drawings start.
inline const BarcodesLib::Point P{5, 7};
// At size 10 a byte is 2 mm wide and a line 4 mm high.
inline const ProportionalTextMeasurement kMeasurement(2, 4);

// The calls the symbol makes drawing itself at P.
RecordingCanvas drawn(const BarcodesLib::IDrawable& symbol);

} // namespace BarcodesTest::Retail

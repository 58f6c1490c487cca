/*
 * Runs a symbol's draw on a fresh RecordingCanvas and returns the recorded calls.
 */
#include "tests/barcodes/support/RetailFixture.h"

namespace BarcodesTest::Retail {

RecordingCanvas drawn(const BarcodesLib::IDrawable& symbol)
{
    RecordingCanvas canvas;
    symbol.draw(&canvas, &kMeasurement, P);
    return canvas;
}

} // namespace BarcodesTest::Retail

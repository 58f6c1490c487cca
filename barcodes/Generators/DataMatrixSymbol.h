#pragma once

#include "barcodes/Types.h"
#include "barcodes/ZintBridge.h"

#include <string>

// What the Data Matrix kinds share: the fixed sizes, zint's set-up and the
// symbol's size in millimetres.
namespace BarcodesLib::dataMatrix {

// Rows x columns; index i is zint's size i + 1, the 24 square ones first.
std::string sizeValues();

// The fixed size unless automatic; automatic choice only among square sizes
// when `squareOnly`.
ZintOptions zintOptions(int inputMode, bool automaticSetup, int sizeIndex, bool squareOnly);

// As wide as `symbolWidth` with square modules; 10 x 10 mm when nothing was encoded.
Size symbolSize(const BarcodeData& data, double symbolWidth);

} // namespace BarcodesLib::dataMatrix

#pragma once

#include "barcodes/Generators/BaseQRGenerator.h"

namespace BarcodesLib {

// The plain QR kind: the main text as it is.
class QRGenerator : public BaseQRGenerator
{
public:
    QRGenerator();

    static const char* uniqueId() { return "qr-code"; }
    static const char* uniqueName() { return "QR Code"; }
};

} // namespace BarcodesLib

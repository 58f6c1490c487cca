#pragma once

#include "barcodes/Generators/USPSTwoHeightGenerator.h"

namespace BarcodesLib {

// USPS POSTNET: a ZIP code of 5, 9 or 11 digits and the check digit; short
// bars stand for ones.
class USPSPostnetGenerator : public USPSTwoHeightGenerator
{
public:
    USPSPostnetGenerator()
        : USPSTwoHeightGenerator({5, 9, 11}, "123456789014")
    {
    }

    static const char* uniqueId() { return "postnet"; }
    static const char* uniqueName() { return "USPS Postnet"; }

    int symbology() const override { return BARCODE_POSTNET; }
};

} // namespace BarcodesLib

#pragma once

#include "barcodes/Generators/USPSTwoHeightGenerator.h"

namespace BarcodesLib {

// USPS PLANET: 11 or 13 digits and the check digit; tall bars stand for ones.
class USPSPlanetGenerator : public USPSTwoHeightGenerator
{
public:
    USPSPlanetGenerator()
        : USPSTwoHeightGenerator({11, 13}, "123456789014")
    {
    }

    static const char* uniqueId() { return "planet"; }
    static const char* uniqueName() { return "USPS Planet"; }

    int symbology() const override { return BARCODE_PLANET; }
};

} // namespace BarcodesLib

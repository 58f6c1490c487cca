#pragma once

#include "barcodes/Generators/HeightModulatedGenerator.h"

namespace BarcodesLib {

// Royal Mail's four-state customer code of digits and upper-case letters.
class RM4SCCRoyalMailGenerator : public HeightModulatedGenerator
{
public:
    RM4SCCRoyalMailGenerator();

    static const char* uniqueId() { return "royalmail"; }
    static const char* uniqueName() { return "Royal Mail (RM4SCC)"; }

    // The character rules only: no length limit (zint refuses what is too long).
    int Validate() const override;
    int symbology() const override { return BARCODE_RM4SCC; }
    // Digits and upper-case letters kept (lower case is dropped); "0" when none.
    std::string DoFixData(const std::string& text) const override;
};

} // namespace BarcodesLib

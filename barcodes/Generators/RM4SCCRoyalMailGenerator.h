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

    int symbology() const override { return BARCODE_RM4SCC; }
    // Digits and upper-case letters kept (lower case is dropped); "0" when none.
    std::string DoFixData(const std::string& text) const override;

protected:
    // No length limit of its own: zint refuses what is too long.
    int validateText(const std::string& text) const override;
};

} // namespace BarcodesLib

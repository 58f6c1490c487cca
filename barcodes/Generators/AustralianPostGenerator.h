#pragma once

#include "barcodes/Generators/HeightModulatedGenerator.h"

namespace BarcodesLib {

// The Australia Post customer barcode: an 8-digit sorting code and optional
// customer information, in lengths of 8, 13, 16, 18 or 23 characters.
class AustralianPostGenerator : public HeightModulatedGenerator
{
public:
    AustralianPostGenerator();

    static const char* uniqueId() { return "australian-post"; }
    static const char* uniqueName() { return "Australian Post"; }

    int symbology() const override { return BARCODE_AUSPOST; }
    // Digits in the first 8 places of the input and characters of the set
    // after them, padded to the next length the code allows.
    std::string DoFixData(const std::string& text) const override;

protected:
    int validateText(const std::string& text) const override;
};

} // namespace BarcodesLib

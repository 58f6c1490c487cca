#pragma once

#include "barcodes/Generators/HeightModulatedGenerator.h"

namespace BarcodesLib {

// USPS Intelligent Mail: a 20-digit tracking code and a routing code of 0,
// 5, 9 or 11 digits.
class USPSOneCodeGenerator : public HeightModulatedGenerator
{
public:
    USPSOneCodeGenerator();

    static const char* uniqueId() { return "onecode"; }
    static const char* uniqueName() { return "USPS OneCode"; }

    int symbology() const override { return BARCODE_USPS_IMAIL; }
    // The digits, padded with '0' to the next allowed length, at most 31; a
    // second digit above 4 becomes 4.
    std::string DoFixData(const std::string& text) const override;

protected:
    int validateText(const std::string& text) const override;
    // Tracking code, "-", routing code.
    std::string zintText(const std::string& fixedText) const override;
};

} // namespace BarcodesLib

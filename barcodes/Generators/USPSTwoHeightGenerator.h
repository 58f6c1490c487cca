#pragma once

#include "barcodes/Generators/HeightModulatedGenerator.h"

#include <vector>

namespace BarcodesLib {

// USPS PLANET and POSTNET: tall and short bars of digits in a few allowed
// lengths, ending in a modulo-10 check digit.
class USPSTwoHeightGenerator : public HeightModulatedGenerator
{
public:
    // The digits, padded with '0' to an allowed length, the last one replaced
    // by the right check digit or the check digit appended.
    std::string DoFixData(const std::string& text) const override;

protected:
    // `dataLengths`: the allowed counts of digits without the check digit, ascending.
    USPSTwoHeightGenerator(std::vector<std::size_t> dataLengths, const std::string& sampleText);

    int validateText(const std::string& text) const override;
    // zint appends the check digit itself.
    std::string zintText(const std::string& fixedText) const override;

private:
    bool isDataLength(std::size_t length) const;
    bool isCheckedLength(std::size_t length) const;

    std::vector<std::size_t> m_dataLengths;
};

} // namespace BarcodesLib

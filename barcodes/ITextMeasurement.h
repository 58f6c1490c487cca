#pragma once

#include "barcodes/Types.h"

#include <string>

namespace BarcodesLib {

// The client's text measurement; widths and heights in millimetres, font sizes
// in the client's unit. The library passes 0 as `flag`.
class ITextMeasurement
{
public:
    // The metrics at the font size that makes the text `width` wide.
    virtual TextMetrics fitTextToWidth(const std::string& text, const std::string& fontFamily,
                                       const std::string& fontStyle, int flag, double width) const = 0;
    virtual TextMetrics measureText(const std::string& text, const std::string& fontFamily,
                                    const std::string& fontStyle, int flag, double fontSize) const = 0;

protected:
    ~ITextMeasurement() = default;
};

} // namespace BarcodesLib

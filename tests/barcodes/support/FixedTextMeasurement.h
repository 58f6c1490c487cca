#pragma once

#include "barcodes/ITextMeasurement.h"

namespace BarcodesTest {

// Text metrics without fonts: at font size 10 every byte of a text is
// `charWidth` mm wide, widths grow in proportion to the size, and every line
// is `lineHeight` mm high.
class FixedTextMeasurement final : public BarcodesLib::ITextMeasurement
{
public:
    FixedTextMeasurement(double charWidth, double lineHeight)
        : m_charWidth(charWidth)
        , m_lineHeight(lineHeight)
    {
    }

    BarcodesLib::TextMetrics fitTextToWidth(const std::string& text, const std::string& fontFamily,
                                            const std::string& fontStyle, int flag, double width) const override;
    BarcodesLib::TextMetrics measureText(const std::string& text, const std::string& fontFamily,
                                         const std::string& fontStyle, int flag, double fontSize) const override;

private:
    double m_charWidth;
    double m_lineHeight;
};

} // namespace BarcodesTest

#pragma once

#include "barcodes/ITextMeasurement.h"

namespace BarcodesTest {

// Text metrics without fonts in which heights follow the font size too: at
// size 10 every byte of a text is `charWidth` mm wide and a line `lineHeight`
// mm high, both in proportion to the size. Layouts that stack texts of
// different sizes show their alignment with it.
class ProportionalTextMeasurement final : public BarcodesLib::ITextMeasurement
{
public:
    ProportionalTextMeasurement(double charWidth, double lineHeight)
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

/*
 * Computes text metrics from the byte count alone, ignoring font family, style and flag.
 */
#include "tests/barcodes/support/FixedTextMeasurement.h"

namespace BarcodesTest {

BarcodesLib::TextMetrics FixedTextMeasurement::fitTextToWidth(const std::string& text, const std::string&,
                                                              const std::string&, int, double width) const
{
    const double widthAtTen = m_charWidth * static_cast<double>(text.size());
    // With charWidth 2, four bytes are 8 mm wide at size 10, so a width of 16 gives size 20. An
    // empty text gets size 0 instead of a division by zero.
    const double fontSize = widthAtTen > 0 ? 10 * width / widthAtTen : 0;
    return {width, m_lineHeight, fontSize, 1.0};
}

BarcodesLib::TextMetrics FixedTextMeasurement::measureText(const std::string& text, const std::string&,
                                                           const std::string&, int, double fontSize) const
{
    return {m_charWidth * static_cast<double>(text.size()) * fontSize / 10, m_lineHeight, fontSize, 1.0};
}

} // namespace BarcodesTest

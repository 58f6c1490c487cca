/*
 * Computes text metrics from byte count and font size. fitTextToWidth only solves for the size and
 * leaves the metrics to measureText, so the two agree.
 */
#include "tests/barcodes/support/ProportionalTextMeasurement.h"

namespace BarcodesTest {

BarcodesLib::TextMetrics ProportionalTextMeasurement::fitTextToWidth(const std::string& text,
                                                                     const std::string& fontFamily,
                                                                     const std::string& fontStyle, int flag,
                                                                     double width) const
{
    const double widthAtTen = m_charWidth * static_cast<double>(text.size());
    return measureText(text, fontFamily, fontStyle, flag, widthAtTen > 0 ? 10 * width / widthAtTen : 0);
}

BarcodesLib::TextMetrics ProportionalTextMeasurement::measureText(const std::string& text, const std::string&,
                                                                  const std::string&, int, double fontSize) const
{
    return {m_charWidth * static_cast<double>(text.size()) * fontSize / 10, m_lineHeight * fontSize / 10, fontSize,
            1.0};
}

} // namespace BarcodesTest

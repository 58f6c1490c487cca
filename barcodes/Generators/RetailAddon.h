#pragma once

#include "barcodes/ICanvas.h"
#include "barcodes/ITextMeasurement.h"
#include "barcodes/Properties/Addon.h"
#include "barcodes/Types.h"

#include <optional>
#include <string>

namespace BarcodesLib {

// The 2- or 5-digit add-on right of an EAN-13 or UPC-A symbol, its digits
// above its bars and the bottoms of its bars level with the guard bars.
class RetailAddon
{
public:
    // Encodes the cleaned add-on digits, after the main symbol has released
    // the global lock; absent when the digits are empty or refused.
    explicit RetailAddon(const std::string& digits);

    bool present() const { return m_data.result == 0 && !m_data.data.empty(); }
    // 0 when absent.
    int modules() const { return present() ? m_data.width : 0; }

    // Its digits in the add-on font: the add-on size, or 0.8 of the main
    // digits' size while that is automatic.
    static TextMetrics metrics(const ITextMeasurement* measurement, const IAddon& settings,
                               const TextMetrics& mainDigits);

    // `digits` are the metrics of its digits when the text is shown: they
    // then stand at `at.y` and the bars start under them; the bars always end
    // `guardHeight` below `at.y`.
    void draw(ICanvas* canvas, const IAddon& settings, const std::optional<TextMetrics>& digits, const Point& at,
              double guardHeight, double moduleWidth, double widthAdjustment) const;

private:
    std::string m_digits;
    BarcodeData m_data;
};

} // namespace BarcodesLib

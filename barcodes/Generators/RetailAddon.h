#pragma once

#include "barcodes/Generators/RetailLayout.h"
#include "barcodes/ICanvas.h"
#include "barcodes/ITextMeasurement.h"
#include "barcodes/Properties/Addon.h"
#include "barcodes/Types.h"

#include <algorithm>
#include <functional>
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
    // `guardHeight` below `at.y`, and are left out when the digits reach that low.
    void draw(ICanvas* canvas, const IAddon& settings, const std::optional<TextMetrics>& digits, const Point& at,
              double guardHeight, double moduleWidth, double widthAdjustment) const;

private:
    std::string m_digits;
    BarcodeData m_data;
};

// The add-on settings the EAN-13 and UPC-A kinds start with.
void setDefaultAddonSettings(IAddon& settings);

// Right of an EAN-13 or UPC-A main symbol (`Kind` is either generator): the
// add-on from `addonX` when present, then the light margin indicator ">" when
// it is on, right of the add-on or else from `symbolEnd`. The indicator is
// bottom-aligned with the add-on's digits when those are drawn, level with
// the guard bars' bottom without the text, else at `topBesideDigits` of its
// height.
template <class Kind>
void drawAddonAndIndicator(const Kind& kind, ICanvas* canvas, const ITextMeasurement* measurement,
                           const RetailAddon& addon, const Point& origin, double symbolEnd, double addonX,
                           const std::function<double(double markHeight)>& topBesideDigits)
{
    const double lw = kind.lineWidth();
    const double guardHeight = kind.borderLineHeight();
    std::optional<TextMetrics> addonDigits;
    double indicatorX = symbolEnd;
    if (addon.present()) {
        if (kind.showHumanReadableText())
            addonDigits = kind.addonFontProperties(measurement);
        addon.draw(canvas, kind, addonDigits, {addonX, origin.y}, guardHeight, lw, kind.widthAdjustment());
        indicatorX = addonX + addon.modules() * lw;
    }
    if (!kind.lightMarginIndicator())
        return;

    const TextMetrics mark = RetailLayout::measureAtTextSize(measurement, kind, ">");
    double top = origin.y + guardHeight - mark.height;
    if (addonDigits)
        top = origin.y + std::max(0.0, addonDigits->height - mark.height);
    else if (kind.showHumanReadableText())
        top = topBesideDigits(mark.height);
    canvas->drawText(">", {indicatorX, top}, RetailLayout::humanReadableFont(kind, mark), RetailLayout::kSideZone * lw,
                     1, ICanvas::AlignRight);
}

} // namespace BarcodesLib

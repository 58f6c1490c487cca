#pragma once

#include "barcodes/Generators/RetailConstants.h"
#include "barcodes/IGenerator.h"
#include "barcodes/Properties/Addon.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/HumanReadableText.h"
#include "barcodes/Properties/IDistanceToAddon.h"
#include "barcodes/Properties/LightMarginIndicator.h"

#include <string>

namespace BarcodesLib {

// The layout of every kind that prints an EAN-13 symbol: 95 modules whose
// guard bars reach below the data bars, the 13 digits in three groups under
// them, an optional add-on to the right with its digits above, and an
// optional light margin indicator ">". The kind supplies the two texts.
class EAN13Impl : public IGenerator,
                  public BaseHumanReadableText,
                  public Generator1D,
                  public BarHeight,
                  public LightMarginIndicator,
                  public IDistanceToAddon,
                  public Addon,
                  public RetailConstants
{
public:
    // Published for clients (millimetres) with the family's shared lengths.
    static constexpr double sdDefWidth = 37.29;
    static constexpr double sdDefHeight = 25.93;
    static constexpr double sdDefLineHeight = 22.85;

    EAN13Impl();

    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;

    // The 13 digits to encode and print.
    virtual std::string eanMainText() const = 0;
    // The add-on digits; empty for none.
    virtual std::string eanAddonText() const = 0;

    int distanceToAddon() const override { return m_distanceToAddon; }
    void setDistanceToAddon(int modules) override { m_distanceToAddon = modules; }

    // The guard bars' height.
    double borderLineHeight() const;
    TextMetrics mainFontProperties(const ITextMeasurement* measurement) const;
    TextMetrics addonFontProperties(const ITextMeasurement* measurement) const;
    // The main symbol; the add-on is encoded apart.
    BarcodeData makeMain() const;
    BarcodeData make() const { return makeMain(); }

private:
    int m_distanceToAddon = 7;
};

} // namespace BarcodesLib

#pragma once

#include "barcodes/IGenerator.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/IFix.h"
#include "barcodes/Properties/MainText.h"
#include "barcodes/Properties/SimpleText.h"

namespace BarcodesLib {

// BC412: 7 to 18 digits and upper-case letters other than 'O', with fixed
// narrow modules and the repaired text printed below.
class BC412Generator : public IGenerator,
                       public Generator1D,
                       public BaseSimpleText,
                       public MainText,
                       public BarHeight,
                       public IFix
{
public:
    BC412Generator();

    static const char* uniqueId() { return "bc412"; }
    static const char* uniqueName() { return "BC412"; }

    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int Validate() const override;
    BarcodeData make() const;

    std::string fixedMainText() const override { return DoFixData(mainText()); }
    void Fix() override;
    std::string simpleText() const override { return fixedMainText(); }

    // Upper case, 'O' read as '0', other characters dropped, '0' put in front
    // up to 7 characters, at most 18.
    std::string DoFixData(const std::string& text) const;
};

} // namespace BarcodesLib

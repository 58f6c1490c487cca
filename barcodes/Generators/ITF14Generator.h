#pragma once

#include "barcodes/IGenerator.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/IBorderType.h"
#include "barcodes/Properties/IBorderWidth.h"
#include "barcodes/Properties/IFix.h"
#include "barcodes/Properties/IHumanReadableTextFormat.h"
#include "barcodes/Properties/MainText.h"
#include "barcodes/Properties/Ratio.h"
#include "barcodes/Properties/SimpleText.h"

#include <string>

namespace BarcodesLib {

// ITF-14: a 14-digit shipping-container number ending in its GS1 check
// digit, between side spaces of fixed width, with optional bearer bars and a
// text line grouped as the number's parts.
class ITF14Generator : public IGenerator,
                       public BaseSimpleText,
                       public Generator1D,
                       public MainText,
                       public BarHeight,
                       public IFix,
                       public IBorderType,
                       public IBorderWidth,
                       public IHumanReadableTextFormat,
                       public Ratio
{
public:
    enum eBorderType : int { BorderNone = 0, BorderBind = 1, BorderBox = 2 };
    enum eHrtFormat : int { HrtNoSeparators = 0, HrtSpaces = 1, HrtDashes = 2 };

    // Published for clients (millimetres); the generator does not enforce the
    // custom heights.
    static constexpr double sdDefLineWidth = 1.02;
    static constexpr double sdDefLineHeight = 32.0;
    static constexpr double sdMinCustomHeight = 6.6;
    static constexpr double sdMaxCustomHeight = 99.0;
    static constexpr double sdDefSideSpace = 10.16;

    ITF14Generator();

    static const char* uniqueId() { return "itf-14"; }
    static const char* uniqueName() { return "ITF-14"; }

    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int Validate() const override;
    BarcodeData make() const;

    std::string fixedMainText() const override { return fixedText(); }
    void Fix() override;
    std::string borderTypeValues() const override { return "None,Bind,Box"; }
    int borderType() const override { return m_borderType; }
    void setBorderType(int type) override;
    double borderWidth() const override { return m_borderWidth; }
    void setBorderWidth(double width) override;
    std::string hrtFormats() const override { return "No Separators,Spaces,Dashes"; }
    int hrtFormat() const override { return m_hrtFormat; }
    void setHrtFormat(int format) override;
    // The repaired number, grouped 1 2 5 5 1 by the chosen separator.
    std::string simpleText() const override;

    // The digits of `text`, padded with '0' or cut to 13, and the GS1 check digit.
    std::string DoFixData(const std::string& text) const;
    std::string fixedText() const { return DoFixData(mainText()); }
    // The symbol with side spaces and bearer bars, without the text line;
    // from the settings alone.
    Size barcodeSize() const;
    double getSideSpace() const { return sdDefSideSpace; }

private:
    int m_borderType = BorderBind;
    int m_hrtFormat = HrtNoSeparators;
    double m_borderWidth = 4.8;
};

} // namespace BarcodesLib

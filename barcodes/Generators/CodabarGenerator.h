#pragma once

#include "barcodes/IGenerator.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/IFix.h"
#include "barcodes/Properties/IPrefSuffCharacters.h"
#include "barcodes/Properties/IStartStopCharacters.h"
#include "barcodes/Properties/LightMarginIndicator.h"
#include "barcodes/Properties/MainText.h"
#include "barcodes/Properties/Ratio.h"
#include "barcodes/Properties/SimpleTextWithLightMargins.h"

#include <string>

namespace BarcodesLib {

// Codabar: zint encodes the text between a chosen start and stop character,
// and the bars are drawn with the chosen wide-to-narrow ratio, so the
// symbol's width follows the ratio. The start and stop characters show in
// the text line only when asked.
class CodabarGenerator : public IGenerator,
                         public BaseSimpleTextWithLightMargins,
                         public Generator1D,
                         public MainText,
                         public LightMarginIndicator,
                         public BarHeight,
                         public IFix,
                         public Ratio,
                         public IPrefSuffCharacters,
                         public IStartStopCharacters
{
public:
    // Published for clients (millimetres); the generator does not enforce them.
    static constexpr double sdDefLineWidth = 0.254;
    static constexpr double sdDefLineHeight = 5.0;
    static constexpr double sdMinCustomHeight = 6.6;
    static constexpr double sdMaxCustomHeight = 99.0;

    CodabarGenerator();

    static const char* uniqueId() { return "codabar"; }
    static const char* uniqueName() { return "Codabar"; }

    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int Validate() const override;
    BarcodeData make() const;

    std::string fixedMainText() const override { return fixedData(mainText(), m_startStopShown); }
    // Keeps the data characters only: start and stop never enter the main text.
    void Fix() override;
    bool isEnabledStartStopCharacters() const override { return m_startStopShown; }
    void setEnabledStartStopCharacters(bool enabled) override { m_startStopShown = enabled; }
    std::string getPrefCharacters() const override { return "ABCD"; }
    std::string getSuffCharacters() const override { return "ABCD"; }
    int getPref() const override { return m_startIndex; }
    int getSuff() const override { return m_stopIndex; }
    void setPref(int index) override;
    void setSuff(int index) override;
    std::string simpleText() const override { return fixedData(mainText(), isEnabledStartStopCharacters()); }

    // The data characters of `text` ("0" when none), framed by the start and
    // stop characters when asked.
    std::string fixedData(std::string text, bool withStartStop) const;
    // The width of the bars drawn at the current ratio; 0 without rows.
    double barcodeWidth(const BarcodeData& data) const;
    // Whether the character is not one of "0123456789-$:/.+".
    bool isBadChar(char c) const;

private:
    bool m_startStopShown = false;
    int m_startIndex = 3;
    int m_stopIndex = 3;
};

} // namespace BarcodesLib

#pragma once

#include "barcodes/Generators/Code128Tables.h"
#include "barcodes/IGenerator.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/ICodeSet.h"
#include "barcodes/Properties/IFix.h"
#include "barcodes/Properties/LightMarginIndicator.h"
#include "barcodes/Properties/MainText.h"
#include "barcodes/Properties/SimpleTextWithLightMargins.h"

#include <string>
#include <vector>

namespace BarcodesLib {

// Code 128. In the automatic set zint chooses and switches the code sets; in
// a fixed set A, B or C the whole text is encoded here in that one set, with
// no set changes and no shifts, as is the symbol of an empty text.
class Code128Generator : public IGenerator,
                         public BaseSimpleTextWithLightMargins,
                         public Generator1D,
                         public MainText,
                         public LightMarginIndicator,
                         public BarHeight,
                         public IFix,
                         public ICodeSet
{
public:
    // Published for clients (millimetres); the generator does not enforce them.
    static constexpr double sdDefLineWidth = 0.254;
    static constexpr double sdDefLineHeight = 8.0;
    static constexpr double sdMinCustomHeight = 6.6;
    static constexpr double sdMaxCustomHeight = 99.0;

    Code128Generator();

    static const char* uniqueId() { return "code-128"; }
    static const char* uniqueName() { return "Code-128"; }

    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int Validate() const override;
    BarcodeData make() const;

    std::string fixedMainText() const override { return DoFixData(mainText()); }
    void Fix() override;
    int getCodeSet() const override;
    std::string getCodeSetValues() const override { return "Auto,A,B,C"; }
    void setCodeSet(int index) override;
    std::string simpleText() const override { return fixedMainText(); }

    // The characters the code set accepts, an even count in set C, at most 80.
    std::string DoFixData(const std::string& text) const;
    // Whether the current code set refuses the character.
    bool isBadChar(char c) const;
    static bool isSetA(char c);
    static bool isSetB(char c);
    static bool isSetC(char c);

    // The row of `text` in the one set of `start` (a start symbol): start,
    // data, check symbol, stop; no quiet zone. Characters the set has no
    // symbol for are left out.
    static std::vector<bool> encodeLines(eCODE128 start, const std::string& text);
    // Appends the bars of one symbol value.
    static void encodeLines(std::vector<bool>& modules, unsigned char value);
    // The check symbol of `text` in the set of `start`.
    static unsigned char crc(eCODE128 start, const std::string& text);

    // The symbol value at `position` in set 0 (A), 1 (B) or 2 (C); set C
    // reads two digits and moves `position` on by one. 255 when the set has
    // no symbol for it, or `position` is past the text.
    static unsigned char fromAllSetToChar(const std::string& text, int set, std::size_t& position);
    static unsigned char fromSetAToChar(const std::string& text, std::size_t index);
    static unsigned char fromSetBToChar(const std::string& text, std::size_t index);
    static unsigned char fromSetCToChar(const std::string& text, std::size_t index);

private:
    eCODE128 startSymbol() const;
    static std::vector<unsigned char> dataValues(eCODE128 start, const std::string& text);

    eCODE128 m_codeSet = C128_AUTO;
};

} // namespace BarcodesLib

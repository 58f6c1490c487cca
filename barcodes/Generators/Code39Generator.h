#pragma once

#include "barcodes/IGenerator.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/ICheckDigit.h"
#include "barcodes/Properties/IFix.h"
#include "barcodes/Properties/IFullASCIICharSet.h"
#include "barcodes/Properties/IStartStopCharacters.h"
#include "barcodes/Properties/MainText.h"
#include "barcodes/Properties/SimpleText.h"

#include <string>

namespace BarcodesLib {

// Code 39, basic or full ASCII, with an optional modulo-43 check character
// computed here. Texts it cannot encode are repaired; when zint gives no
// rows an empty symbol is drawn in their place.
class Code39Generator : public IGenerator,
                        public BaseSimpleText,
                        public MainText,
                        public Generator1D,
                        public BarHeight,
                        public IFix,
                        public ICheckDigit,
                        public IStartStopCharacters,
                        public IFullASCIICharSet
{
public:
    // Published for clients (millimetres).
    static constexpr double sdDefLineWidth = 0.254;
    static constexpr double sdDefLineHeight = 8.799;
    static constexpr double sdDefWidth = 12.954;
    static constexpr double sdDefHeight = 8.0;
    static constexpr double sdMinCustomHeight = 6.6;
    static constexpr double sdMaxCustomHeight = 99.0;

    Code39Generator();

    static const char* uniqueId() { return "code-39"; }
    static const char* uniqueName() { return "Code-39"; }

    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int Validate() const override;
    BarcodeData make() const;

    std::string fixedMainText() const override { return fixedText(); }
    void Fix() override;
    bool isEnabledStartStopCharacters() const override { return m_startStopShown; }
    void setEnabledStartStopCharacters(bool enabled) override { m_startStopShown = enabled; }
    bool addCheckDigit() const override { return m_checkDigit; }
    void setAddCheckDigit(bool add) override { m_checkDigit = add; }
    bool fullASCII() const override { return m_fullASCII; }
    void setFullASCII(bool full) override { m_fullASCII = full; }
    // The repaired text with "*" around it while the start/stop characters are shown.
    std::string simpleText() const override;

    // The repaired main text with its check character when that is on.
    std::string fixedText() const;
    // Refused characters dropped (upper-cased in the basic set when that
    // helps), cut to 73 length units counted on the text as given.
    std::string DoFixData(const std::string& text) const;
    // Whether the current set refuses the character.
    bool isBadChar(char c) const;
    // Length units: 1 for a digit or an upper-case letter, else 2 (1 for a
    // lower-case letter in the basic set, which upper-cases it).
    int sizeOfChar(char c) const;
    // The modulo-43 check character.
    char crc(const std::string& text) const;

private:
    bool m_startStopShown = true;
    bool m_checkDigit = false;
    bool m_fullASCII = false;
};

} // namespace BarcodesLib

#pragma once

#include "barcodes/IGenerator.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/IFix.h"
#include "barcodes/Properties/IFullASCIICharSet.h"
#include "barcodes/Properties/MainText.h"
#include "barcodes/Properties/SimpleText.h"

#include <string>

namespace BarcodesLib {

// Code 93 through zint, basic or full ASCII. Texts it cannot encode are
// repaired; when there is nothing to encode the empty symbol of Code 39 is
// drawn in its place.
class Code93Generator : public IGenerator,
                        public BaseSimpleText,
                        public MainText,
                        public Generator1D,
                        public BarHeight,
                        public IFix,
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

    Code93Generator();

    static const char* uniqueId() { return "code-93"; }
    static const char* uniqueName() { return "Code-93"; }

    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int Validate() const override;
    BarcodeData make() const;

    std::string fixedMainText() const override { return DoFixData(mainText()); }
    void Fix() override;
    bool fullASCII() const override { return m_fullASCII; }
    void setFullASCII(bool full) override { m_fullASCII = full; }
    std::string simpleText() const override { return fixedMainText(); }

    // Refused characters dropped (upper-cased in the basic set when that
    // helps), cut to 104 length units counted on the text as given.
    std::string DoFixData(const std::string& text) const;
    bool isBadChar(char c) const;
    // 1 for a digit or an upper-case letter (and a lower-case letter in the
    // basic set), else 2.
    int sizeOfChar(char c) const;

private:
    bool m_fullASCII = false;
};

} // namespace BarcodesLib

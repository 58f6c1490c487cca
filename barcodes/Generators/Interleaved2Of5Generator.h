#pragma once

#include "barcodes/IGenerator.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/ICheckDigit.h"
#include "barcodes/Properties/IFix.h"
#include "barcodes/Properties/MainText.h"
#include "barcodes/Properties/Ratio.h"
#include "barcodes/Properties/SimpleText.h"

#include <string>

namespace BarcodesLib {

// Interleaved 2 of 5: an even number of digits, with an optional check digit
// computed here, its bars drawn with the chosen wide-to-narrow ratio.
class Interleaved2Of5Generator : public IGenerator,
                                 public BaseSimpleText,
                                 public Generator1D,
                                 public MainText,
                                 public BarHeight,
                                 public IFix,
                                 public ICheckDigit,
                                 public Ratio
{
public:
    // Published for clients (millimetres); the generator does not enforce them.
    static constexpr double sdDefLineWidth = 0.254;
    static constexpr double sdDefLineHeight = 5.0;
    static constexpr double sdMinCustomHeight = 6.6;
    static constexpr double sdMaxCustomHeight = 99.0;

    Interleaved2Of5Generator();

    static const char* uniqueId() { return "i25"; }
    static const char* uniqueName() { return "Interleaved 2 of 5"; }

    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int Validate() const override;
    BarcodeData make() const;

    std::string fixedMainText() const override { return simpleText(); }
    // With the check digit on, stores the digits without a check digit, so
    // that fixing again, or encoding, gives the same symbol.
    void Fix() override;
    bool addCheckDigit() const override { return m_checkDigit; }
    void setAddCheckDigit(bool add) override { m_checkDigit = add; }
    // The encoded digits: the repaired text, with its check digit when on.
    std::string simpleText() const override;

    // The digits of `text`, at most 88; "00" when none, a leading '0' when odd.
    std::string DoFixData(const std::string& text) const;
    // The width of the bars drawn at the current ratio; 0 without rows.
    double barcodeWidth(const BarcodeData& data) const;

private:
    // The digits of `text`, at most 88.
    static std::string keptDigits(const std::string& text);
    // The repaired digits without the '0' the repair put in front of an odd count.
    std::string checkedDigits() const;

    bool m_checkDigit = false;
};

} // namespace BarcodesLib

#pragma once

#include "barcodes/Generators/RetailConstants.h"
#include "barcodes/Generators/RetailDigits.h"
#include "barcodes/IGenerator.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/HumanReadableText.h"
#include "barcodes/Properties/IFix.h"
#include "barcodes/Properties/INumberSystem.h"
#include "barcodes/Properties/MainText.h"

#include <string>

namespace BarcodesLib {

// The zero-suppressed UPC-E: 51 modules for six digits that stand for a UPC-A
// number, the number system digit (0 or 1) printed left of the bars and the
// check digit of that UPC-A number right of them.
class UPCEGenerator : public IGenerator,
                      public BaseHumanReadableText,
                      public Generator1D,
                      public MainText,
                      public BarHeight,
                      public IFix,
                      public INumberSystem,
                      public RetailConstants
{
public:
    // Published for clients (millimetres) with the family's shared lengths.
    static constexpr double sdDefWidth = 22.11;
    static constexpr double sdDefHeight = 25.93;
    static constexpr double sdDefLineHeight = 22.85;

    UPCEGenerator();

    static const char* uniqueId() { return "upc-e"; }
    static const char* uniqueName() { return "UPC-E"; }

    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int Validate() const override;
    // Takes an eight-digit text's number system, then keeps a six-digit text
    // at six digits.
    void Fix() override;
    // The six digits and their check digit.
    std::string fixedMainText() const override { return fixedContent(mainText(), true); }
    std::string numberSystems() const override { return "0,1"; }
    int numberSystem() const override { return m_numberSystem; }
    // 1 for any value above 0, else 0.
    void setNumberSystem(int system) override { m_numberSystem = system > 0 ? 1 : 0; }
    std::string numberSystemString() const { return std::to_string(m_numberSystem); }

    // The ten digits between the number system and the check digit of the
    // UPC-A number that six digits stand for.
    static std::string toUPCA(const std::string& six);
    // The check digit of that UPC-A number under a number system.
    static char crc(int numberSystem, const std::string& six);
    // Whether the text is six digits that zero suppression can make.
    static bool checkAgainstUPCERequirements(const std::string& text);
    // The text's digits padded with "0" to 6 and cut to 7; a 7th digit is
    // replaced by the check digit, a missing one appended when asked for.
    std::string fixedContent(const std::string& text, bool addCheckDigit) const;
    // An eight-digit text of number system, six digits and their right check
    // digit moves its first digit into the number system.
    void checkForFullLengthContent();
    BarcodeData make() const;
    TextMetrics fontProperties(const ITextMeasurement* measurement) const;
    // The guard bars' height.
    double borderLineHeight() const;

private:
    // The check digit of six digits under the current number system.
    CheckDigitRule checkDigitRule() const;

    int m_numberSystem = 0;
};

} // namespace BarcodesLib

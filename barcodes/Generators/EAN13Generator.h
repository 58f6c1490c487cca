#pragma once

#include "barcodes/Generators/EAN13Impl.h"
#include "barcodes/Properties/EanAddonText.h"
#include "barcodes/Properties/IFix.h"
#include "barcodes/Properties/MainText.h"

#include <string>

namespace BarcodesLib {

// EAN-13 with an optional 2- or 5-digit add-on. Any text is cleaned into 12
// digits and the right check digit before it is encoded.
class EAN13Generator : public EAN13Impl, public MainText, public EanAddonText, public IFix
{
public:
    EAN13Generator();

    static const char* uniqueId() { return "ean-13"; }
    static const char* uniqueName() { return "EAN-13"; }

    int Validate() const override;
    std::string eanMainText() const override { return fixedMainText(); }
    std::string eanAddonText() const override { return fixedAddonText(); }
    // Always 13 digits.
    std::string fixedMainText() const override { return fixedMain(mainText(), true); }
    // Keeps a 12-digit text at 12 digits.
    void Fix() override;

    // The text's digits padded with "0" to 12 and cut to 13; a 13th digit is
    // replaced by the check digit, a missing one appended when asked for.
    static std::string fixedMain(const std::string& text, bool addCheckDigit);
};

} // namespace BarcodesLib

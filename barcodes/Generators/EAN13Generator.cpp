/*
 * Supplies EAN13Impl with a main text repaired to 12 data digits and a check digit, and validates
 * the text as typed.
 */
#include "barcodes/Generators/EAN13Generator.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/Generators/RetailDigits.h"
#include "barcodes/Validation.h"

namespace BarcodesLib {

EAN13Generator::EAN13Generator()
{
    // The final 8 is the check digit: 1+3+5+7+9+1 = 26 plus 3 * (2+4+6+8+0+2) = 66 gives 92, which
    // needs 8 to reach 100.
    setMainText("1234567890128");
    setAddonText("12345");
}

std::string EAN13Generator::fixedMain(const std::string& text, bool addCheckDigit)
{
    return repairedDigits(text, 12, computeCrcEAN13, addCheckDigit);
}

void EAN13Generator::Fix()
{
    setMainText(fixedMain(mainText(), false));
    setAddonText(fixedAddonText());
}

int EAN13Generator::Validate() const
{
    const int code = validateDigitText(mainText(), 12, computeCrcEAN13);
    return code != Validation::Ok ? code : validate();
}

} // namespace BarcodesLib

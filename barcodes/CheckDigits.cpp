/*
 * Computes barcode check digits: each function forms a sum of the digits, weighted or plain, and
 * returns the character that raises it to a multiple of ten.
 */
#include "barcodes/CheckDigits.h"

namespace BarcodesLib {

namespace {

char complementToTen(int sum)
{
    // Non-digits can make the sum negative; the answer stays a digit.
    const int rest = (sum % 10 + 10) % 10;
    return static_cast<char>('0' + (rest == 0 ? 0 : 10 - rest));
}

} // namespace

// Weights alternate 3, 1, 3 from the right, so the last digit weighs 3 at any length. "123" gives
// 9 + 2 + 3 = 14, hence '6'.
char computeCrcGS1(const std::string& digits)
{
    int sum = 0;
    int weight = 3;
    for (auto c = digits.rbegin(); c != digits.rend(); ++c) {
        sum += weight * (*c - '0');
        weight = 4 - weight;
    }
    return complementToTen(sum);
}

char computeCrcUPCA(const std::string& digits)
{
    return computeCrcGS1(digits);
}

char computeCrcEAN13(const std::string& digits)
{
    return computeCrcGS1(digits);
}

// Unweighted: "123" sums to 6, hence '4'.
char computeCrcModulo10(const std::string& digits)
{
    int sum = 0;
    for (char c : digits)
        sum += c - '0';
    return complementToTen(sum);
}

} // namespace BarcodesLib

#pragma once

#include <string>

// Check characters of digit texts (without their check digit). Characters
// that are not digits enter the sums with their code minus that of '0'.
namespace BarcodesLib {

// Weights 3, 1, 3, ... from the last digit; '0' when the sum ends in 0, else
// 10 minus its last digit. The three names are one rule.
char computeCrcGS1(const std::string& digits);
char computeCrcUPCA(const std::string& digits);
char computeCrcEAN13(const std::string& digits);
// The same on the plain sum; '0' for an empty text.
char computeCrcModulo10(const std::string& digits);

} // namespace BarcodesLib

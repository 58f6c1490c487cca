#pragma once

#include <string>
#include <vector>

// Small number helpers several kinds share.
namespace BarcodesLib {

// Reads an int as a stream extraction does: leading white space, an optional
// sign, then decimal digits up to the first other character. Nothing read
// gives 0; a number beyond int gives INT_MAX (INT_MIN when negative). `ok`,
// when given, tells whether a number within int was read.
int stringToInt(const std::string& text, bool* ok = nullptr);

// Appends start, start + step, start + 2 step, ... and stops after the first
// value that is not below `end`; nothing when start >= end or the step is not
// positive.
void fillRange(std::vector<double>& values, double start, double end, double step);

// Hundredths (0 or more) as "12.05", whatever the C locale's decimal mark.
std::string hundredthsText(long long hundredths);

} // namespace BarcodesLib

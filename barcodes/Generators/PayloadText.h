#pragma once

#include <string>

// Text helpers of the QR payload writers.
namespace BarcodesLib {

// Every line break (CR LF, CR or LF) replaced by `replacement`.
std::string replaceLineBreaks(const std::string& text, const std::string& replacement);

} // namespace BarcodesLib

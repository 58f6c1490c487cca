#pragma once

#include "barcodes/gs1/AITable.h"

#include <string>
#include <vector>

// The short notation the AI table is written in, so that it reads like the
// GS1 tables it comes from.
namespace BarcodesLib::gs1 {

// Blank-separated items, each N, Y or X (kind 0, 1, 2) and a length: "n"
// exactly n characters, "..m" up to m, "n..m" n to m; "+cd" marks a check
// digit. "N13+cd X..17" is 13 digits ending in a check digit, then up to 17
// characters of set 82.
std::vector<PatternItem> parsePattern(const std::string& notation);

// Comma-separated keys and ranges: "3100-3105, 4326" gives 3100 to 3105 and
// 4326. A range keeps the width of its first key.
std::vector<std::string> expandKeys(const std::string& keys);

} // namespace BarcodesLib::gs1

#pragma once

#include "barcodes/gs1/AITable.h"

#include <string>
#include <vector>

// Checking and repairing one AI's data against its pattern: character sets,
// lengths and check digits only, no dates, codes or other meanings.
namespace BarcodesLib::gs1 {

// A `Validation::eCode`: 0 when the data fits; else the first failing item
// decides, with 14 for an unknown kind, 1 for missing characters, 4 for a
// character outside the item's set, 2 for a wrong check digit, in that order,
// and 3 for characters left after the last item.
int matchPattern(const std::string& data, const std::vector<PatternItem>& pattern);

// The data made to fit: each item takes up to its maximum length of the data,
// keeping characters of its set (lower-case letters upper-cased where that
// helps) and dropping the others; short items get leading zeros and check
// digits are set. An empty pattern or one with an unknown kind leaves the data
// as it is.
std::string fixByPattern(const std::string& data, const std::vector<PatternItem>& pattern);

} // namespace BarcodesLib::gs1

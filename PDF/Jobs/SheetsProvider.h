#pragma once

#include "PDF/Imposition/Sheet.h"

#include <functional>

namespace pdf {

// The sheets of one purpose as an export writes them: how many, and the sheet at
// each place from 0 to count - 1.
struct SheetsProvider
{
    int count = 0;
    std::function<imposition::SheetPtr(int place)> sheet;
};

} // namespace pdf

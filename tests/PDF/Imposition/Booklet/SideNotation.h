#pragma once

#include "PDF/Imposition/LayoutPageDescriptor.h"

#include <string>

namespace booklet_test {

// A side written row by row from the top, rows separated by " / ": booklet page
// numbers (page + 1), "-" for a blank, a trailing "r" for a page turned by 180 degrees.
inline std::string sideNotation(const pdf::imposition::LayoutSheetDescriptor& cells)
{
    std::string text;
    std::int64_t row = cells.empty() ? 0 : cells.front().bookletPosition.first;
    for (const pdf::imposition::LayoutPageDescriptor& cell : cells) {
        if (!text.empty())
            text += cell.bookletPosition.first != row ? " / " : " ";
        row = cell.bookletPosition.first;
        text += cell.page < 0 ? std::string("-") : std::to_string(cell.page + 1);
        if (cell.rotation == 180)
            text += "r";
    }
    return text;
}

} // namespace booklet_test

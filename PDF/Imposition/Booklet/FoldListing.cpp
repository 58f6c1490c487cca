/*
 * Prints the state of the folding as plain text: the fold axes in the order of their set, and each
 * working plate as a grid of page numbers under its size and origin. Both printers only read what
 * they are given.
 */
#include "PDF/Imposition/Booklet/SignatureBender.h"

namespace pdf::imposition::booklet {
namespace {

const char* const kBlockRule = "=============";

// A page as booklet page number, "-" for a blank, "r" when turned.
std::string cellText(const book::sCell& cell)
{
    // Page indexes start at 0, so index 7 in a turned cell prints as "8r", and a turned blank as
    // "-r".
    std::string text = cell.page < 0 ? "-" : std::to_string(cell.page + 1);
    if (cell.rotation == 180)
        text += "r";
    return text;
}

} // namespace

void SignatureBender::printAxises(const std::set<book::sFoldAxis>& axes, std::ostream& out)
{
    out << kBlockRule << "\n";
    for (const book::sFoldAxis& axis : axes) {
        // The position is the first row or column after the fold: 2 means between 1 and 2.
        out << (axis.horizontal ? "horizontal fold at row " : "vertical fold at column ") << axis.position;
        if (axis.final)
            out << ", final";
        out << "\n";
    }
}

void SignatureBender::printPlates(const std::vector<book::WorkingPlate>& plates, std::ostream& out)
{
    for (const book::WorkingPlate& plate : plates) {
        out << kBlockRule << "\n"
            << plate.rows() << " x " << plate.columns() << " at column " << plate.columnOrigin() << ", row "
            << plate.rowOrigin() << "\n";
        for (std::size_t row = 0; row < plate.rows(); ++row) {
            for (std::size_t column = 0; column < plate.columns(); ++column)
                out << (column > 0 ? " " : "") << cellText(plate.cell(row, column));
            out << "\n";
        }
    }
}

} // namespace pdf::imposition::booklet

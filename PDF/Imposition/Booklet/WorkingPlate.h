#pragma once

#include "PDF/Imposition/Booklet/BookSheet.h"

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

namespace pdf::imposition::booklet::book {

// One fold line: between grid row (horizontal) or column (vertical) position - 1
// and position. A final line folds two single pages: it is a spine.
struct sFoldAxis
{
    std::int32_t position = 0;
    bool horizontal = false;
    bool final = false;

    bool operator<(const sFoldAxis& other) const
    {
        return std::tie(position, horizontal, final) < std::tie(other.position, other.horizontal, other.final);
    }
};

// A part of a printed side as it lies in the folded stack: rows of references
// to the cells of the sheets, with the position of its first cell in the sheet grid.
class WorkingPlate
{
public:
    // What one fold leaves of a plate: the half that stays in place, the half
    // turned over onto it, and the line it was folded along.
    struct sFold;

    // A front as printed.
    static WorkingPlate front(sPlate& plate);
    // A back as seen through the paper from the front: each row reversed.
    static WorkingPlate back(sPlate& plate);

    std::int32_t columnOrigin() const { return m_columnOrigin; }
    std::int32_t rowOrigin() const { return m_rowOrigin; }
    std::size_t columns() const { return m_columns; }
    std::size_t rows() const { return m_rows; }
    sCell& cell(std::size_t row, std::size_t column) const { return *m_cells[row * m_columns + column]; }
    bool isSingleCell() const { return m_cells.size() == 1; }

    // Halves the rows; the upper half is turned over, its cells turned by 180 degrees.
    sFold foldHorizontally() const;
    // Halves the columns; the left half is turned over.
    sFold foldVertically() const;

private:
    WorkingPlate(std::int32_t columnOrigin, std::int32_t rowOrigin, std::size_t columns, std::size_t rows);

    std::int32_t m_columnOrigin;
    std::int32_t m_rowOrigin;
    std::size_t m_columns;
    std::size_t m_rows;
    std::vector<sCell*> m_cells; // row by row
};

struct WorkingPlate::sFold
{
    WorkingPlate staying;
    WorkingPlate turnedOver;
    sFoldAxis axis;
};

} // namespace pdf::imposition::booklet::book

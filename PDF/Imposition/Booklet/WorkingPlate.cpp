/*
 * Views one side of a sheet as a grid of cell pointers and splits such a grid in two at each fold.
 * Front and back views both count columns as seen from the front, so equal positions lie back to
 * back and a fold gets the same line on both. The views own no cells: the plate must outlive them,
 * and a rotation changed while folding changes the sheet itself.
 */
#include "PDF/Imposition/Booklet/WorkingPlate.h"

namespace pdf::imposition::booklet::book {

// Only reserves room; the caller must push exactly columns * rows cells, row by row, because
// cell() computes its index from that order.
WorkingPlate::WorkingPlate(std::int32_t columnOrigin, std::int32_t rowOrigin, std::size_t columns, std::size_t rows)
    : m_columnOrigin(columnOrigin)
    , m_rowOrigin(rowOrigin)
    , m_columns(columns)
    , m_rows(rows)
{
    m_cells.reserve(columns * rows);
}

WorkingPlate WorkingPlate::front(sPlate& plate)
{
    WorkingPlate view(0, 0, static_cast<std::size_t>(plate.columns()), static_cast<std::size_t>(plate.rows()));
    for (int row = 0; row < plate.rows(); ++row)
        for (int column = 0; column < plate.columns(); ++column)
            view.m_cells.push_back(&plate.cell(row, column));
    return view;
}

WorkingPlate WorkingPlate::back(sPlate& plate)
{
    WorkingPlate view(0, 0, static_cast<std::size_t>(plate.columns()), static_cast<std::size_t>(plate.rows()));
    for (int row = 0; row < plate.rows(); ++row)
        for (int column = plate.columns() - 1; column >= 0; --column)
            view.m_cells.push_back(&plate.cell(row, column));
    return view;
}

// Four rows give an upper half of rows 1, 0 and a lower half of rows 2, 3, so row 1 lands on row
// 2. Although const, this turns the sheet's own cells, so repeating the call on the same view
// would turn them back.
WorkingPlate::sFold WorkingPlate::foldHorizontally() const
{
    const std::size_t half = m_rows / 2;
    WorkingPlate upper(m_columnOrigin, m_rowOrigin, m_columns, half);
    WorkingPlate lower(m_columnOrigin, m_rowOrigin + static_cast<std::int32_t>(half), m_columns, m_rows - half);
    // The turned-over half lies with the row nearest the fold on top.
    for (std::size_t row = half; row-- > 0;)
        for (std::size_t column = 0; column < m_columns; ++column) {
            sCell& turned = cell(row, column);
            turned.rotation = (turned.rotation + 180) % 360;
            upper.m_cells.push_back(&turned);
        }
    for (std::size_t row = half; row < m_rows; ++row)
        for (std::size_t column = 0; column < m_columns; ++column)
            lower.m_cells.push_back(&cell(row, column));
    // The line lies at the lower half's origin. With a single row the upper half is empty, so the
    // line is not final.
    return {lower,
            upper,
            {m_rowOrigin + static_cast<std::int32_t>(half), true, upper.isSingleCell() && lower.isSingleCell()}};
}

// Turning over sideways keeps the head of a page up, so no rotation changes. The left half keeps
// its origin though its columns are reversed; with an even count its middle is the same line from
// either end.
WorkingPlate::sFold WorkingPlate::foldVertically() const
{
    const std::size_t half = m_columns / 2;
    WorkingPlate left(m_columnOrigin, m_rowOrigin, half, m_rows);
    WorkingPlate right(m_columnOrigin + static_cast<std::int32_t>(half), m_rowOrigin, m_columns - half, m_rows);
    for (std::size_t row = 0; row < m_rows; ++row) {
        for (std::size_t column = half; column-- > 0;)
            left.m_cells.push_back(&cell(row, column));
        for (std::size_t column = half; column < m_columns; ++column)
            right.m_cells.push_back(&cell(row, column));
    }
    return {right,
            left,
            {m_columnOrigin + static_cast<std::int32_t>(half), false, left.isSingleCell() && right.isSingleCell()}};
}

} // namespace pdf::imposition::booklet::book

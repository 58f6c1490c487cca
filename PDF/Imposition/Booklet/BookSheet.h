#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The paper of one signature while it is being folded: sheets of two printed
// sides, each side a grid of page positions.
namespace pdf::imposition::booklet::book {

// An edge of a page position; also used as an index into the edge displacements.
enum eEdge : std::int32_t { Left = 0, Bottom = 1, Right = 2, Top = 3, NoEdge = 4 };

// One page position of a printed side.
struct sCell
{
    std::int32_t page = 0;     // booklet page index across the job, -1 for a blank
    std::int32_t rotation = 0; // degrees, 0 or 180
    double xShift = 0;         // fold offsets
    double yShift = 0;
    std::array<double, 4> edgeDisplacement{}; // creep, indexed by eEdge
    double creepFactor = 0;                   // 0 at the centre of the signature, 1 at its outside
    std::int32_t spineEdge = NoEdge;
    const sCell* partner = nullptr; // the facing outside page across the spine of the outer sheet
};

// One printed side, stored as seen when looking at that side.
class sPlate
{
public:
    sPlate(int rows, int columns)
        : m_rows(rows)
        , m_columns(columns)
        , m_cells(static_cast<std::size_t>(rows) * columns)
    {
    }

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    sCell& cell(int row, int column) { return m_cells[static_cast<std::size_t>(row) * m_columns + column]; }
    const sCell& cell(int row, int column) const { return m_cells[static_cast<std::size_t>(row) * m_columns + column]; }

private:
    int m_rows;
    int m_columns;
    std::vector<sCell> m_cells;
};

struct sSheet
{
    sSheet(int rows, int columns)
        : front(rows, columns)
        , back(rows, columns)
    {
    }

    sPlate front;
    sPlate back;
};

} // namespace pdf::imposition::booklet::book

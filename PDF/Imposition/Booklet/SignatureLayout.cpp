// Reading the folded sides of a signature back as cell descriptors.
#include "PDF/Imposition/Booklet/SignatureBender.h"
#include "PDF/Imposition/GridGeometry.h"

#include <algorithm>

namespace pdf::imposition::booklet {

using book::sCell;
using book::sPlate;
using book::sSheet;

namespace {

// Crop marks are not drawn along a spine; indexed by the spine edge.
constexpr std::uint32_t kCropMarksBySpineEdge[] = {0x78, 0xE1, 0x87, 0x1E, 0xFF};

// A half turn carries each edge to the one across from it. A value that is none of the four comes
// back unchanged, so it picks the same crop mark entry whether or not the plate is turned.
std::int32_t oppositeEdge(std::int32_t edge)
{
    switch (edge) {
    case book::Left:
        return book::Right;
    case book::Right:
        return book::Left;
    case book::Bottom:
        return book::Top;
    case book::Top:
        return book::Bottom;
    default:
        return edge;
    }
}

// Rounds to float and widens again, so 0.1 comes back as about 0.1000000015: the descriptors carry
// float precision, not the exact doubles of the cells.
double singlePrecision(double value)
{
    return static_cast<float>(value);
}

} // namespace

// The folding has to come first because the generators read *m_sheets. They append cells plate by
// plate and collect anchors in m_anchors on the way, which is why the anchors are picked up only
// at the end.
SignatureBender::sLayout SignatureBender::makeLayout(std::size_t side, PlatePostProcessing plates)
{
    process();
    sLayout layout;
    switch (plates) {
    case PlatePostProcessing::SinglePlate:
        generatePureSheetwiseLayout(*m_sheets, side, layout.cells);
        break;
    case PlatePostProcessing::BackBeside:
        generatePureWorkAndTurnLayout(*m_sheets, side, layout.cells);
        break;
    case PlatePostProcessing::BackBelowRotated:
        generatePureWorkAndTumbleLayout(*m_sheets, side, layout.cells);
        break;
    }
    // With plates side by side, the whole front is appended before the whole back. For two plates
    // of 2 columns, sorting interleaves them so that row 0 runs through columns 0 to 3 before row
    // 1 starts.
    std::stable_sort(layout.cells.begin(), layout.cells.end(),
                     [](const LayoutPageDescriptor& a, const LayoutPageDescriptor& b) {
                         return a.bookletPosition < b.bookletPosition;
                     });
    // The swap empties the member, so the anchors of one side do not turn up again in the layout
    // of the next.
    layout.anchors.swap(m_anchors);
    m_anchors.clear();
    return layout;
}

void SignatureBender::generatePureSheetwiseLayout(const std::vector<sSheet>& sheets, std::size_t side,
                                                  LayoutSheetDescriptor& layout)
{
    // Two sides share a sheet: side 5 is the back of sheet 2. The index is not checked here, so
    // side must be below twice the number of sheets.
    const sSheet& sheet = sheets[side / 2];
    layoutFromPlate(side % 2 == 0 ? sheet.front : sheet.back, layout, {0, 0}, false);
}

void SignatureBender::generatePureWorkAndTurnLayout(const std::vector<sSheet>& sheets, std::size_t side,
                                                    LayoutSheetDescriptor& layout)
{
    // Both sides of a sheet give the same cells here: 4 and 5 each select sheet 2.
    const sSheet& sheet = sheets[side / 2];
    layoutFromPlate(sheet.front, layout, {0, 0}, false);
    layoutFromPlate(sheet.back, layout, {sheet.front.columns(), 0}, false);
}

void SignatureBender::generatePureWorkAndTumbleLayout(const std::vector<sSheet>& sheets, std::size_t side,
                                                      LayoutSheetDescriptor& layout)
{
    const sSheet& sheet = sheets[side / 2];
    layoutFromPlate(sheet.front, layout, {0, 0}, false);
    // The offset is (columns, rows), the reverse of the order in bookletPosition; here it starts
    // the back in the row after the front's last.
    layoutFromPlate(sheet.back, layout, {0, sheet.front.rows()}, true);
}

void SignatureBender::layoutFromPlate(const sPlate& plate, LayoutSheetDescriptor& layout,
                                      std::pair<int, int> gridOffset, bool turned)
{
    struct sMet
    {
        const sCell* cell;
        std::int64_t row;
        std::int64_t column;
    };
    // Lives for one call, so an anchor joins two partners of the same plate only.
    std::vector<sMet> outsidePagesMet;
    const int rows = plate.rows();
    const int columns = plate.columns();
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Reading from the far corner turns the plate: with 2 rows and 3 columns, position (0,
            // 0) takes cell (1, 2).
            const sCell& cell = turned ? plate.cell(rows - 1 - row, columns - 1 - column) : plate.cell(row, column);
            const std::int32_t spineEdge = turned ? oppositeEdge(cell.spineEdge) : cell.spineEdge;
            const std::int64_t gridRow = row + gridOffset.second;
            const std::int64_t gridColumn = column + gridOffset.first;

            LayoutPageDescriptor descriptor(cell.page);
            descriptor.rotation = turned ? (cell.rotation + 180) % 360 : cell.rotation;
            descriptor.cropMarks = kCropMarksBySpineEdge[spineEdge];
            // The position goes in without the grid offset, so the flags refer to this plate and
            // not to the combined grid.
            descriptor.edgeFlags = grid::edgeFlags(row, column, rows, columns);
            descriptor.bookletPosition = {gridRow, gridColumn};
            descriptor.offset = {singlePrecision(cell.xShift), singlePrecision(cell.yShift)};
            descriptor.contentShift = {singlePrecision(cell.edgeDisplacement[book::Left]),
                                       singlePrecision(cell.edgeDisplacement[book::Bottom]),
                                       singlePrecision(cell.edgeDisplacement[book::Right]),
                                       singlePrecision(cell.edgeDisplacement[book::Top])};
            layout.push_back(descriptor);

            if (!m_jobInfo.perfectBinding || cell.partner == nullptr)
                continue;
            const auto partner = std::find_if(outsidePagesMet.begin(), outsidePagesMet.end(),
                                              [&](const sMet& met) { return met.cell == cell.partner; });
            // Of two cells that name each other as partner, the first one met waits here and the
            // second makes the anchor, so the pair yields one anchor and not two.
            if (partner == outsidePagesMet.end()) {
                outsidePagesMet.push_back({&cell, gridRow, gridColumn});
                continue;
            }
            // With 4 sides per signature, sides 8 to 11 all give 2; the max keeps a count of 0
            // from dividing by zero.
            const std::int64_t signature = m_jobInfo.sheetIndex / std::max(m_jobInfo.sidesPerSignature, 1);
            m_anchors.push_back({signature, {gridRow, gridColumn, partner->row, partner->column}});
        }
}

} // namespace pdf::imposition::booklet

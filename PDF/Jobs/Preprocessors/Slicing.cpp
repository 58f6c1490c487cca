/*
 * Cuts each entry into a grid of cells, each a copy of the entry with smaller inner boxes. The
 * grid is laid out as the page is displayed, while boxes are stored in unrotated page space, so
 * positions travel as distances from the media box: the reference box is turned into displayed
 * insets, the cell is placed there, and its insets are turned back into a box. A cell outside the
 * crop box fails the whole item, and the input list is replaced only after every entry has been
 * cut.
 */
#include "PDF/Jobs/Preprocessors/Kinds.h"

#include "PDF/Jobs/Preprocessors/EntryOperations.h"
#include "PDF/Jobs/Preprocessors/PreprocessorFailure.h"
#include "app/model/preprocessors/SlicingParameters.h"

#include <algorithm>

namespace pdf::preprocessor {

namespace {

// Rounding noise of the grid's sums: a cell meant to end on the crop box's edge may miss it by this much.
constexpr double edgeTolerance = 1e-6;

// Lengths are in points along the displayed page. The start is measured from the reference box's
// displayed left and top edges, and the gap lies between neighbouring cells.
struct Grid
{
    std::int64_t columns = 0;
    std::int64_t rows = 0;
    SizeTemplate<double> cell;
    SizeTemplate<double> start;
    SizeTemplate<double> gap;
};

// How far each edge of the box lies inside the media box, per displayed side.
SideValues insets(const PageEntry& entry, const RectTemplate<double>& box)
{
    const RectTemplate<double>& media = entry.box(ePageBoxType::MediaBox);
    // The order x0, y0, x1, y1 is the edge numbering that displayedSideAt is given, here and in
    // boxAtInsets; both must keep to it or a box would not survive the way there and back.
    const SideValues edges{box.x0 - media.x0, box.y0 - media.y0, media.x1 - box.x1, media.y1 - box.y1};
    SideValues sides{};
    for (std::size_t edge = 0; edge < edges.size(); ++edge)
        sides[displayedSideAt(edge, entry.angle)] = edges[edge];
    return sides;
}

// The box in unrotated page space whose edges lie `sides` inside the media box as displayed.
RectTemplate<double> boxAtInsets(const PageEntry& entry, const SideValues& sides)
{
    const RectTemplate<double>& media = entry.box(ePageBoxType::MediaBox);
    const auto inset = [&](std::size_t edge) { return sides[displayedSideAt(edge, entry.angle)]; };
    // The far edges are subtracted because an inset always points into the media box.
    return {media.x0 + inset(0), media.y0 + inset(1), media.x1 - inset(2), media.y1 - inset(3)};
}

bool holds(const RectTemplate<double>& outer, const RectTemplate<double>& inner)
{
    return inner.x0 >= outer.x0 - edgeTolerance && inner.y0 >= outer.y0 - edgeTolerance &&
           inner.x1 <= outer.x1 + edgeTolerance && inner.y1 <= outer.y1 + edgeTolerance;
}

// The cells of one entry, rows from the displayed top, columns from the displayed
// left, columns varying fastest.
void appendCells(std::vector<PageEntry>& cells, const PageEntry& entry, ePageBoxType reference, const Grid& grid,
                 const QString& label)
{
    const SideValues origin = insets(entry, entry.box(reference));
    const SizeTemplate<double> displayed = displayedSize(entry, ePageBoxType::MediaBox);
    for (std::int64_t row = 0; row < grid.rows; ++row) {
        for (std::int64_t column = 0; column < grid.columns; ++column) {
            // With an origin of 10, a start of 5, cells 100 wide and gaps of 4, column 2 begins at
            // 10 + 5 + 2 * 104 = 223.
            const double left = origin[0] + grid.start.width + double(column) * (grid.cell.width + grid.gap.width);
            const double top = origin[3] + grid.start.height + double(row) * (grid.cell.height + grid.gap.height);
            // The insets go left, bottom, right, top. On a page displayed 300 high, a cell 100
            // high that starts 20 from the top has a bottom inset of 300 - 20 - 100 = 180.
            const RectTemplate<double> cell = boxAtInsets(entry, {left, displayed.height - top - grid.cell.height,
                                                                  displayed.width - left - grid.cell.width, top});
            if (!holds(entry.box(ePageBoxType::CropBox), cell))
                throw failure(QT_TRANSLATE_NOOP("Preprocessor",
                                                "%1: the cell at column %2 and row %3 goes outside of the crop box"),
                              label, QString::number(column + 1), QString::number(row + 1));
            // The media box, the crop box and the angle stay those of the whole page. The next
            // cells depend on that too, as they are measured from the unchanged entry.
            PageEntry piece = entry;
            for (ePageBoxType type : {ePageBoxType::BleedBox, ePageBoxType::TrimBox, ePageBoxType::ArtBox})
                piece.box(type) = cell;
            cells.push_back(piece);
        }
    }
}

} // namespace

void slicePages(std::vector<PageEntry>& entries, const app::model::SlicingParameters& item)
{
    const QString label = item.label();
    const int reference = int(item.referenceBox());
    // Must come before the value is used as a box type to look up a box.
    checkBoxChoice(reference, int(ePageBoxType::PageBoxCount), label);
    // A negative count becomes 0, since its product would turn into a huge number when made
    // unsigned below. Two int counts multiplied in 64 bits cannot overflow.
    const Grid grid{std::max(item.cols(), 0),
                    std::max(item.rows(), 0),
                    {points(item.pageWidth()), points(item.pageHeight())},
                    {points(item.startx()), points(item.starty())},
                    {points(item.gapx()), points(item.gapy())}};
    const std::uint64_t cellsPerEntry = std::uint64_t(grid.columns * grid.rows);
    checkEntryCount(entries.size(), cellsPerEntry, label);

    std::vector<PageEntry> cells;
    cells.reserve(entries.size() * cellsPerEntry);
    for (const PageEntry& entry : entries)
        appendCells(cells, entry, ePageBoxType(reference), grid, label);
    entries = std::move(cells);
}

} // namespace pdf::preprocessor

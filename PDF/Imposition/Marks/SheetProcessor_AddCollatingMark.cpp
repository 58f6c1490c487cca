/*
 * Marks the spine of each booklet block on a sheet with a filled square whose height depends on
 * the signature index. Process takes the block's rows and columns from the saddle-stitch generator
 * and uses them to find two anchor cells in the sheet's flat page list. The union of their trim
 * boxes stands for the spine, and the square is placed relative to its centre. The pages must
 * therefore already be placed, with their trim targets set, when this runs.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddCollatingMark.h"

#include "PDF/Imposition/Booklet/GeneratorSaddleStitch.h"
#include "PDF/Objects/ColorUtility.h"

#include <cmath>
#include <stdexcept>

namespace pdf::imposition {

namespace {

// The negative check has to come first, because the cast to unsigned would turn a negative index
// into a huge one and the message would still need the signed value.
const sPlacedPage& placedAt(const Sheet& sheet, std::int64_t index)
{
    if (index < 0 || static_cast<std::uint64_t>(index) >= sheet.pages.size())
        throw std::out_of_range("Collating mark anchor " + std::to_string(index) + " is outside the sheet's " +
                                std::to_string(sheet.pages.size()) + " cells");
    return sheet.pages[static_cast<std::size_t>(index)];
}

} // namespace

// The label counts from 1, and the index is widened before adding so that the largest 32-bit value
// does not overflow.
SheetProcessor_AddCollatingMark::SheetProcessor_AddCollatingMark(const sCollateMarkAnchors& anchors, double size,
                                                                 double step, std::int32_t signatureIndex, eColor color,
                                                                 bool addNumbers)
    : m_anchors(anchors)
    , m_size(size)
    , m_step(step)
    , m_signatureIndex(signatureIndex)
    , m_color(color)
    , m_addNumbers(addNumbers)
    , m_label(std::to_string(static_cast<std::int64_t>(signatureIndex) + 1))
{
}

void SheetProcessor_AddCollatingMark::Process(Sheet& sheet, const sImpositionStatus&,
                                              const SheetImpositionParameters& parameters) const
{
    // The cast gives null for an empty generator as well as for one of another type, and both end
    // in the exception.
    const auto* booklet = dynamic_cast<const booklet::GeneratorSaddleStitch*>(parameters.generator.get());
    if (!booklet)
        throw std::logic_error("Collating marks are only drawn on booklet sheets");
    const std::int64_t rows = booklet->GetTargetRows();
    const std::int64_t cols = booklet->GetTargetColumns();
    const std::int64_t cells = rows * cols;
    const std::string color = ColorUtility::standardColorToString(m_color);

    for (std::int64_t i = 0; i < parameters.grid.columns; ++i) {
        for (std::int64_t j = 0; j < parameters.grid.rows; ++j) {
            // The page list holds each block's cells together, with blocks running along a grid
            // row first. For blocks of 2 by 4 cells in a grid 3 columns wide, i = 1 and j = 1 give
            // 8 + 24 = 32.
            const std::int64_t base = i * cells + j * cells * parameters.grid.columns;
            const RectTemplate<double> spine =
                placedAt(sheet, base + m_anchors.rowA * cols + m_anchors.colA)
                    .rcTrimTarget.united(placedAt(sheet, base + m_anchors.rowB * cols + m_anchors.colB).rcTrimTarget);
            // A tenth of the spine's height is kept free in total, half of it at each end.
            const double margin = 0.1 * spine.height();
            const RectTemplate<double> inner(spine.x0, spine.y0 + margin / 2, spine.x1, spine.y1 - margin / 2);
            const PointTemplate<double> centre = inner.center();
            const PointTemplate<double> corner(centre.x - m_size / 2, centre.y - m_size / 2);
            // Once the step reaches half the spine less the square, the staircase starts
            // again from the middle; without any difference to wrap at, every square stays there.
            const double room = inner.height() / 2 - m_size;
            // For a spine 200 high and a square of 10, room is 90 - 10 = 80. With a step of 15,
            // signature index 5 drops by 75 and index 6 by 90 mod 80 = 10. A zero room must bypass
            // fmod, which would return NaN.
            const double drop = room != 0 ? std::fmod(m_signatureIndex * m_step, room) : 0;

            RectParameters square;
            square.rect = {corner.x, corner.y - drop, corner.x + m_size, corner.y + m_size - drop};
            square.strokeColor = ColorUtility::Constants::kColorNull;
            square.strokeWidth = 0;
            square.fillColor = color;
            sheet.rects.push_back(std::move(square));

            if (m_addNumbers) {
                TextParameters number;
                number.text = m_label;
                number.font = eFont::Times;
                number.fontSize = m_size;
                // The number is placed from the corner without the drop, so it stays put while the
                // square moves. For a size of 10 it spans 16 to 26 above the corner, clear of an
                // undropped square that ends at 10.
                number.rectTarget = {corner.x, corner.y + 1.5 * m_size + 1, corner.x + m_size,
                                     corner.y + 2.5 * m_size + 1};
                number.angle = 270;
                number.align = eTextAlign::Center;
                number.color = ColorUtility::Constants::kColorSeparationAllEmpty;
                number.backgroundColor = color;
                number.backgroundMargin = 1;
                number.centerAcross = true;
                number.overprint = false;
                sheet.texts.push_back(std::move(number));
            }
        }
    }
}

} // namespace pdf::imposition

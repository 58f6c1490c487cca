#include "PDF/Imposition/PageProcessor_AddPage.h"

#include "PDF/Imposition/CellRotation.h"
#include "PDF/Types/Transform2D.h"

#include <cmath>
#include <optional>

namespace pdf::imposition {

namespace {

// Source boxes this small are placed unscaled.
constexpr double kMinimalScalableSize = 0.01;

// A clockwise turn, exact for the quarter turns.
Transform2D clockwiseTurn(std::int32_t angle)
{
    double cosine = 0;
    double sine = 0;
    switch (angle) {
    case 0:
        cosine = 1;
        break;
    case 90:
        sine = 1;
        break;
    case 180:
        cosine = -1;
        break;
    case 270:
        sine = -1;
        break;
    default: {
        const double radians = angle * M_PI / 180;
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    }
    // (X, Y) -> (X cos + Y sin, -X sin + Y cos)
    return {cosine, -sine, sine, cosine, 0, 0};
}

} // namespace

PageProcessor_AddPage::PageProcessor_AddPage(std::uint64_t count, const RectTemplate<double>& trim,
                                             const RectTemplate<double>& bleed)
    : m_count(count)
    , m_sourceTrim(trim)
    , m_sourceBleed(bleed)
{
}

PageProcessor_AddPage::PageProcessor_AddPage(std::uint64_t count, std::shared_ptr<IAddPageProcessorDelegate> delegate,
                                             bool rotate90)
    : m_count(count)
    , m_rotate90(rotate90)
    , m_delegate(std::move(delegate))
{
}

void PageProcessor_AddPage::Process(Sheet& sheet, const LayoutPageDescriptor& descriptor,
                                    const RectTemplate<double>& trim, const RectTemplate<double>& bleed) const
{
    // A blank cell is placed like a page, with the first page's boxes, so that marks can use it.
    if (descriptor.page >= 0 && static_cast<std::uint64_t>(descriptor.page) >= m_count)
        return;

    RectTemplate<double> sourceTrim = m_sourceTrim;
    RectTemplate<double> sourceBleed = m_sourceBleed;
    if (m_delegate)
        m_delegate->getPageBoxes(descriptor.page, sourceTrim, sourceBleed);

    const std::int32_t angle = m_rotate90 ? turnedClockwise(descriptor.rotation, 90) : descriptor.rotation;

    // Both directions are scaled on their own, so the page's trim covers the cell's trim exactly.
    double sx = 1;
    double sy = 1;
    if (sourceTrim.width() > kMinimalScalableSize && sourceTrim.height() > kMinimalScalableSize) {
        if (angle == 0 || angle == 180) {
            sx = trim.width() / sourceTrim.width();
            sy = trim.height() / sourceTrim.height();
        } else if (angle == 90 || angle == 270) {
            sx = trim.height() / sourceTrim.width();
            sy = trim.width() / sourceTrim.height();
        }
    }

    const PointTemplate<double> sourceCentre = sourceTrim.center();
    const PointTemplate<double> targetCentre = trim.center();
    const Transform2D placement = Transform2D::translation(-sourceCentre.x, -sourceCentre.y) *
                                  Transform2D::scaling(sx, sy) * clockwiseTurn(angle) *
                                  Transform2D::translation(targetCentre.x, targetCentre.y);
    // A cell without width or height shows nothing of the page.
    const std::optional<Transform2D> inverse = placement.inverted();
    if (!inverse)
        return;

    RectTemplate<double> target = placement.mapBounds(sourceBleed);
    // A bleed box wholly beyond the limit stays uncut.
    if (target.touches(bleed))
        target = target.clippedTo(bleed);

    RectTemplate<double> source = inverse->mapBounds(target);
    const RectTemplate<double>& shift = descriptor.contentShift;
    if (angle == 0) {
        source.x0 -= shift.x0;
        source.x1 -= shift.x1;
    } else if (angle == 180) {
        source.x0 += shift.x0;
        source.x1 += shift.x1;
    }

    sheet.pages.push_back({descriptor.page, target, trim, source, angle});
}

} // namespace pdf::imposition

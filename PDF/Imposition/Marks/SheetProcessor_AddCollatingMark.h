#pragma once

#include "PDF/Imposition/Booklet/CollateMarkAnchors.h"
#include "PDF/Imposition/ISheetProcessor.h"
#include "PDF/Types/Enums.h"

#include <cstdint>
#include <string>

namespace pdf::imposition {

// The square printed on the spine of a perfect-bound signature; the squares of
// successive signatures step down the spine, so gathered signatures out of order show
// a break in the staircase. Only for sheets of the booklet layout.
class SheetProcessor_AddCollatingMark : public ISheetProcessor
{
public:
    // anchors: the two cells on either side of the signature's spine; addNumbers adds
    // the signature's number above the middle of the spine.
    SheetProcessor_AddCollatingMark(const sCollateMarkAnchors& anchors, double size, double step,
                                    std::int32_t signatureIndex, eColor color, bool addNumbers);

    void Process(Sheet& sheet, const sImpositionStatus& status,
                 const SheetImpositionParameters& parameters) const override;

private:
    sCollateMarkAnchors m_anchors;
    double m_size;
    double m_step;
    std::int32_t m_signatureIndex;
    eColor m_color;
    bool m_addNumbers;
    std::string m_label;
};

} // namespace pdf::imposition

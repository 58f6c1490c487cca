/*
 * Bounds the bar-width setting, so 1.5 is stored as 1.
 */
#include "barcodes/Properties/Generator1D.h"

#include <algorithm>

namespace BarcodesLib {

void Generator1D::setWidthAdjustment(double adjustment)
{
    m_widthAdjustment = std::clamp(adjustment, -1.0, 1.0);
}

} // namespace BarcodesLib

/*
 * Starts the user's height at the kind's default and bounds later ones; setting a height does not
 * switch automatic mode off.
 */
#include "barcodes/Properties/BarHeight.h"

#include <algorithm>

namespace BarcodesLib {

BarHeight::BarHeight(double lineWidth, double defaultHeight)
    : m_lineWidth(lineWidth)
    , m_defaultHeight(defaultHeight)
    , m_barHeight(defaultHeight)
{
}

void BarHeight::setBarHeight(double height)
{
    m_barHeight = std::clamp(height, 1.0, 100.0);
}

} // namespace BarcodesLib

/*
 * Scales an encoded symbol to the set width: 20 mm over 40 columns gives modules of 0.5 mm.
 */
#include "barcodes/Properties/Generator2D.h"

#include "barcodes/Drawer.h"

namespace BarcodesLib {

void Generator2D::drawModules(ICanvas* canvas, const BarcodeData& data, const Point& origin, int rowModules) const
{
    if (data.data.empty())
        return;
    const double module = m_symbolWidth / data.width;
    Drawer(canvas, module).drawBarcodeData(data.data, origin.x, origin.y, {rowModules * module}, 0);
}

} // namespace BarcodesLib

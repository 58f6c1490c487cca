#pragma once

namespace BarcodesLib {

// The lengths every EAN/UPC kind publishes, in millimetres. The guard bars'
// extension and the gap above the digits are fixed: they do not scale with
// the module width.
struct RetailConstants
{
    static constexpr double sdDefLineWidth = 0.33;
    // How far guard bars reach below the data bars.
    static constexpr double sdDefBorderLineHeightDelta = 1.65;
    // Between the bars and the digits under them.
    static constexpr double sdDefTextDelta = 0.33;
    static constexpr double sdMinCustomHeight = 6.6;
    static constexpr double sdMaxCustomHeight = 99.0;
};

} // namespace BarcodesLib

#pragma once

#include <string>

namespace BarcodesLib {

// How many segments a row of a stacked DataBar Expanded symbol holds.
class IDataBarExpandedStacked
{
public:
    // "Auto" and 2 to 20 segments; a value's position is its row width.
    virtual std::string rowWidthValues() const = 0;
    // Pairs of segments per row; 0 leaves the choice to zint.
    virtual int rowWidth() const = 0;
    // Stored as given; zint applies its own rules to values it does not know.
    virtual void setRowWidth(int width) = 0;

protected:
    ~IDataBarExpandedStacked() = default;
};

} // namespace BarcodesLib

#pragma once

#include <string>

namespace BarcodesLib {

// The bearer bars around a symbol: 0 none, 1 above and below, 2 a box.
class IBorderType
{
public:
    virtual std::string borderTypeValues() const = 0;
    virtual int borderType() const = 0;
    // Clamped to the list.
    virtual void setBorderType(int type) = 0;

protected:
    ~IBorderType() = default;
};

} // namespace BarcodesLib

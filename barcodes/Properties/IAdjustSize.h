#pragma once

#include <string>

namespace BarcodesLib {

// A fixed symbol size, as an index into the comma-separated list of sizes.
class IAdjustSize
{
public:
    virtual std::string adjustSizeValues() const = 0;
    virtual int adjustSize() const = 0;
    virtual void setAdjustSize(int index) = 0;

protected:
    ~IAdjustSize() = default;
};

} // namespace BarcodesLib

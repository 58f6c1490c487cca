#pragma once

#include <string>

namespace BarcodesLib {

// The number system digit of a UPC symbol, as an index into its choices.
class INumberSystem
{
public:
    virtual std::string numberSystems() const = 0;
    virtual int numberSystem() const = 0;
    virtual void setNumberSystem(int system) = 0;

protected:
    ~INumberSystem() = default;
};

} // namespace BarcodesLib

#pragma once

namespace BarcodesLib {

// A 2-D symbol drawn as wide as the symbol width (millimetres); automatic
// set-up ignores the fixed size and level settings.
class IGenerator2D
{
public:
    virtual void setSymbolWidth(double width) = 0;
    virtual double symbolWidth() const = 0;
    virtual bool automaticSetup() const = 0;
    virtual void setAutomaticSetup(bool automatic) = 0;

protected:
    ~IGenerator2D() = default;
};

} // namespace BarcodesLib

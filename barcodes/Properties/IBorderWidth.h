#pragma once

namespace BarcodesLib {

// The thickness of the bearer bars, in millimetres.
class IBorderWidth
{
public:
    virtual double borderWidth() const = 0;
    // Clamped to [0.01, 10].
    virtual void setBorderWidth(double width) = 0;

protected:
    ~IBorderWidth() = default;
};

} // namespace BarcodesLib

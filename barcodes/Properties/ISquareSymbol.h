#pragma once

namespace BarcodesLib {

// Whether only square symbol sizes may be chosen.
class ISquareSymbol
{
public:
    virtual bool squareSymbol() const = 0;
    virtual void setSquareSymbol(bool square) = 0;

protected:
    ~ISquareSymbol() = default;
};

} // namespace BarcodesLib

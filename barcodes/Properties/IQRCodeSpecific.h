#pragma once

#include <string>

namespace BarcodesLib {

// The QR mask pattern and the empty space kept in the symbol's centre for a
// picture laid over it.
class IQRCodeSpecific
{
public:
    // "Auto" and the eight patterns; index 0 leaves the choice to zint.
    virtual std::string bitMaskValues() const = 0;
    virtual int bitMaskIndex() const = 0;
    // Clamped to 0..8.
    virtual void setBitMaskIndex(int index) = 0;
    virtual bool reserveEmptySpace() const = 0;
    virtual void setReserveEmptySpace(bool reserve) = 0;
    // Exactly centred (odd side) or half a module towards the bottom right (even side).
    virtual bool centerEmptySpace() const = 0;
    virtual void setCenterEmptySpace(bool center) = 0;
    // Each step makes the space's side 2 modules shorter; negative values store 0.
    virtual int reduceEmptySpace() const = 0;
    virtual void setReduceEmptySpace(int reduction) = 0;

protected:
    ~IQRCodeSpecific() = default;
};

} // namespace BarcodesLib

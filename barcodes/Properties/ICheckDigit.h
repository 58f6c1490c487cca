#pragma once

namespace BarcodesLib {

// Whether the generator appends a check character it computes itself.
class ICheckDigit
{
public:
    virtual bool addCheckDigit() const = 0;
    virtual void setAddCheckDigit(bool add) = 0;

protected:
    ~ICheckDigit() = default;
};

} // namespace BarcodesLib

#pragma once

namespace BarcodesLib {

// Whether the kind's extended set of all ASCII characters is used.
class IFullASCIICharSet
{
public:
    virtual bool fullASCII() const = 0;
    virtual void setFullASCII(bool full) = 0;

protected:
    ~IFullASCIICharSet() = default;
};

} // namespace BarcodesLib

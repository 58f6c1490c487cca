#pragma once

namespace BarcodesLib {

// Repairs the generator's text in place: it becomes `fixedMainText`.
class IFix
{
public:
    virtual void Fix() = 0;

protected:
    ~IFix() = default;
};

} // namespace BarcodesLib

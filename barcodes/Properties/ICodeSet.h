#pragma once

#include <string>

namespace BarcodesLib {

// The Code 128 code set: 0 automatic, 1 A, 2 B, 3 C.
class ICodeSet
{
public:
    virtual int getCodeSet() const = 0;
    virtual std::string getCodeSetValues() const = 0;
    // Any value other than 1, 2 and 3 selects the automatic set.
    virtual void setCodeSet(int index) = 0;

protected:
    ~ICodeSet() = default;
};

} // namespace BarcodesLib

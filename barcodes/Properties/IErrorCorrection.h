#pragma once

#include <string>

namespace BarcodesLib {

// The error-correction level, as an index into the comma-separated list of levels.
class IErrorCorrection
{
public:
    virtual std::string errorCorrectionValues() const = 0;
    virtual int errorCorrection() const = 0;
    virtual void setErrorCorrection(int index) = 0;

protected:
    ~IErrorCorrection() = default;
};

} // namespace BarcodesLib

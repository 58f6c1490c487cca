#pragma once

#include <string>

namespace BarcodesLib {

// The number of data columns, as an index into the comma-separated list.
class ICols
{
public:
    virtual std::string GetColsValues() const = 0;
    virtual int GetCols() const = 0;
    virtual void SetCols(int index) = 0;

protected:
    ~ICols() = default;
};

} // namespace BarcodesLib

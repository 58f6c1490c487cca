#pragma once

#include <string>

namespace BarcodesLib {

// How the human-readable digits are grouped, as an index into the named formats.
class IHumanReadableTextFormat
{
public:
    virtual std::string hrtFormats() const = 0;
    virtual int hrtFormat() const = 0;
    virtual void setHrtFormat(int format) = 0;

protected:
    ~IHumanReadableTextFormat() = default;
};

} // namespace BarcodesLib

#pragma once

#include <string>

namespace BarcodesLib {

// How the text line groups its digits, as an index into the kind's named formats.
class IHumanReadableTextFormat
{
public:
    virtual std::string hrtFormats() const = 0;
    virtual int hrtFormat() const = 0;
    // Clamped to the list.
    virtual void setHrtFormat(int format) = 0;

protected:
    ~IHumanReadableTextFormat() = default;
};

} // namespace BarcodesLib

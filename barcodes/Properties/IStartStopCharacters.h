#pragma once

namespace BarcodesLib {

// Whether the human-readable text shows the start and stop characters.
class IStartStopCharacters
{
public:
    virtual bool isEnabledStartStopCharacters() const = 0;
    virtual void setEnabledStartStopCharacters(bool enabled) = 0;

protected:
    ~IStartStopCharacters() = default;
};

} // namespace BarcodesLib

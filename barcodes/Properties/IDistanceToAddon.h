#pragma once

namespace BarcodesLib {

// The gap between the main symbol's right guard and its add-on, in modules.
class IDistanceToAddon
{
public:
    virtual int distanceToAddon() const = 0;
    // Stored as given.
    virtual void setDistanceToAddon(int modules) = 0;

protected:
    ~IDistanceToAddon() = default;
};

} // namespace BarcodesLib

#pragma once

#include <string>

namespace BarcodesLib {

// The start and stop characters, each an index into its list of characters.
class IPrefSuffCharacters
{
public:
    virtual std::string getPrefCharacters() const = 0;
    virtual std::string getSuffCharacters() const = 0;
    virtual int getPref() const = 0;
    virtual int getSuff() const = 0;
    // Both clamped to the list.
    virtual void setPref(int index) = 0;
    virtual void setSuff(int index) = 0;

protected:
    ~IPrefSuffCharacters() = default;
};

} // namespace BarcodesLib

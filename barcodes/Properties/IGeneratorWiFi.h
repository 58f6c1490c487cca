#pragma once

#include <string>

namespace BarcodesLib {

// The credentials of a wireless network.
struct sWiFiParameters
{
    std::string ssid;
    std::string passphrase;
    // An index into "None,WEP,WPA,WPA2".
    int encryption = 0;
    bool hidden = false;
};

class IGeneratorWiFi
{
public:
    virtual sWiFiParameters wifi() const = 0;
    // Also makes the main text the record's payload; a record whose
    // encryption is not in the list is ignored.
    virtual void setWifi(const sWiFiParameters& parameters) = 0;
    virtual std::string encryptions() const = 0;

protected:
    ~IGeneratorWiFi() = default;
};

} // namespace BarcodesLib

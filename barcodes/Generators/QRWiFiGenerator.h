#pragma once

#include "barcodes/Generators/BaseQRGenerator.h"
#include "barcodes/Properties/IGeneratorWiFi.h"

#include <string>

namespace BarcodesLib {

// A QR Code of a wireless network's credentials in the "WIFI:" payload:
// setting the record rewrites the main text.
class QRWiFiGenerator : public BaseQRGenerator, public IGeneratorWiFi
{
public:
    QRWiFiGenerator();

    static const char* uniqueId() { return "qr-wifi-code"; }
    static const char* uniqueName() { return "Wi-Fi QR Code"; }

    sWiFiParameters wifi() const override { return m_wifi; }
    void setWifi(const sWiFiParameters& parameters) override;
    std::string encryptions() const override { return "None,WEP,WPA,WPA2"; }

    // Without encryption (or with one outside the list) no passphrase is written.
    static std::string formatWiFiParams(const sWiFiParameters& parameters);
    // A backslash before each backslash, ";", ",", ":" and double quote.
    static std::string escapeWiFiText(const std::string& text);

private:
    sWiFiParameters m_wifi;
};

} // namespace BarcodesLib

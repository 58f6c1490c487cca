/*
 * Writes a network record as a text payload into the main text. An encryption outside the list
 * makes setWifi keep the old record and text, while formatWiFiParams falls back to no encryption.
 */
#include "barcodes/Generators/QRWiFiGenerator.h"

#include "barcodes/TextFunctions.h"

namespace BarcodesLib {

namespace {

// The encryption number is the index here, so the order must match encryptions() and the count
// below.
constexpr const char* kEncryptionNames[] = {"nopass", "WEP", "WPA", "WPA2"};
constexpr unsigned kEncryptions = 4;

bool isListed(int encryption)
{
    // The cast turns a negative number into a huge one, so one comparison covers both ends.
    return static_cast<unsigned>(encryption) < kEncryptions;
}

} // namespace

QRWiFiGenerator::QRWiFiGenerator()
{
    setWifi({"Network Name", "brimvale", 2, false});
}

void QRWiFiGenerator::setWifi(const sWiFiParameters& parameters)
{
    if (!isListed(parameters.encryption))
        return;
    m_wifi = parameters;
    setMainText(formatWiFiParams(m_wifi));
}

std::string QRWiFiGenerator::escapeWiFiText(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        if (contains("\\;,:\"", c))
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string QRWiFiGenerator::formatWiFiParams(const sWiFiParameters& parameters)
{
    const int encryption = isListed(parameters.encryption) ? parameters.encryption : 0;
    const std::string passphrase = encryption == 0 ? "" : escapeWiFiText(parameters.passphrase);
    return "WIFI:S:" + escapeWiFiText(parameters.ssid) + ";T:" + kEncryptionNames[encryption] + ";P:" + passphrase +
           ";H:" + (parameters.hidden ? "true" : "false") + ";;";
}

} // namespace BarcodesLib

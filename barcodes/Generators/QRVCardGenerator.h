#pragma once

#include "barcodes/Generators/BaseQRGenerator.h"
#include "barcodes/Properties/IGeneratorVCard.h"

#include <string>
#include <vector>

namespace BarcodesLib {

// A QR Code of a business card in vCard 3.0: setting the record rewrites the
// main text.
class QRVCardGenerator : public BaseQRGenerator, public IGeneratorVCard
{
public:
    static const char* uniqueId() { return "qr-vcard-code"; }
    static const char* uniqueName() { return "QR Code with vCard"; }

    sVCardContent vCard() const override { return m_vCard; }
    void setVCard(const sVCardContent& content) override;

private:
    sVCardContent m_vCard;
};

// The vCard 3.0 text of a record, one line per non-empty value, joined by LF.
// Values are escaped as vCard text: backslash, ";" and "," get a backslash,
// a line break becomes "\n".
std::string vcardContentToVCard_V3(const sVCardContent& content);

// The value of an ADR line: the seven parts joined by ";", or empty when all are.
std::string formatVCardAddress(const sVCardAddress& address);

// `texts` joined by `separator`; with `skipEmpty`, empty texts are left out
// instead of keeping their place.
std::string joinStrings(const std::vector<std::string>& texts, const std::string& separator, bool skipEmpty);

} // namespace BarcodesLib

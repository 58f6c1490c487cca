#pragma once

#include <string>

namespace BarcodesLib {

struct sVCardAddress
{
    std::string poBox;
    std::string extendedAddress;
    std::string street;
    std::string locality;
    std::string region;
    std::string postalCode;
    std::string country;
};

// A business card.
struct sVCardContent
{
    std::string prefix;
    std::string givenName;
    std::string familyName;
    std::string suffix;
    std::string email;
    std::string url;
    std::string organization;
    std::string title;
    std::string workPhone;
    sVCardAddress workAddress;
    std::string homePhone;
    sVCardAddress homeAddress;
    // Carried with the record; written into no line.
    std::string reserved;
};

class IGeneratorVCard
{
public:
    virtual sVCardContent vCard() const = 0;
    // Also makes the main text the record's vCard.
    virtual void setVCard(const sVCardContent& content) = 0;

protected:
    ~IGeneratorVCard() = default;
};

} // namespace BarcodesLib

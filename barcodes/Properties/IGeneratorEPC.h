#pragma once

#include <string>

namespace BarcodesLib {

// A SEPA credit transfer as the EPC payment QR code carries it.
struct sEPCParameters
{
    std::string beneficiaryName;
    std::string iban;
    std::string bic;
    // Euros.
    double amount = 1.0;
    std::string purpose;
    // Structured.
    std::string remittanceReference;
    // Unstructured.
    std::string remittanceText;
    // From the beneficiary to the originator.
    std::string information;
};

class IGeneratorEPC
{
public:
    virtual sEPCParameters epc() const = 0;
    // Also makes the main text the record's payload.
    virtual void setEpc(const sEPCParameters& parameters) = 0;

protected:
    ~IGeneratorEPC() = default;
};

} // namespace BarcodesLib

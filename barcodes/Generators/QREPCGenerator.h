#pragma once

#include "barcodes/Generators/BaseQRGenerator.h"
#include "barcodes/Properties/IGeneratorEPC.h"

#include <string>

namespace BarcodesLib {

// A QR Code of a SEPA credit transfer in the EPC payment payload (version
// 001): setting the record rewrites the main text.
class QREPCGenerator : public BaseQRGenerator, public IGeneratorEPC
{
public:
    QREPCGenerator();

    static const char* uniqueId() { return "qr-epc-code"; }
    static const char* uniqueName() { return "EPC QR Code"; }

    sEPCParameters epc() const override { return m_epc; }
    void setEpc(const sEPCParameters& parameters) override;

    // Twelve lines joined by LF; a line break inside a field becomes a blank,
    // so every field stays on its own line. Nothing else is checked.
    static std::string formatEPCParams(const sEPCParameters& parameters);
    // Rounded to whole cents; an amount below 0 (or not a number) gives 0.
    static long long amount2cents(double amount);
    static double cents2amount(long long cents);

private:
    sEPCParameters m_epc;
};

} // namespace BarcodesLib

/*
 * Keeps a payment record and writes it as a text payload into the main text. The conversion runs
 * one way, through setEpc: changing the main text directly leaves the record as it was.
 */
#include "barcodes/Generators/QREPCGenerator.h"

#include "barcodes/Generators/PayloadText.h"
#include "barcodes/NumberFunctions.h"

#include <climits>

namespace BarcodesLib {

namespace {

std::string field(const std::string& text)
{
    return replaceLineBreaks(text, " ");
}

} // namespace

QREPCGenerator::QREPCGenerator()
{
    // Passes the record to itself so that the main text starts as the default record's payload.
    setEpc(m_epc);
}

void QREPCGenerator::setEpc(const sEPCParameters& parameters)
{
    m_epc = parameters;
    setMainText(formatEPCParams(m_epc));
}

long long QREPCGenerator::amount2cents(double amount)
{
    // The added half makes the cutting cast round: 0.129 becomes 13.4, then 13 cents.
    const double cents = amount * 100 + 0.5;
    // Negated so that a NaN, which fails every comparison, also ends here.
    if (!(cents >= 0))
        return 0;
    // Beyond every real amount, and beyond what a long long holds.
    if (cents >= static_cast<double>(LLONG_MAX))
        return LLONG_MAX;
    return static_cast<long long>(cents);
}

double QREPCGenerator::cents2amount(long long cents)
{
    return cents / 100.0;
}

std::string QREPCGenerator::formatEPCParams(const sEPCParameters& parameters)
{
    return "BCD\n"
           "001\n"
           "1\n"
           "SCT\n" +
           field(parameters.bic) + "\n" + field(parameters.beneficiaryName) + "\n" + field(parameters.iban) + "\n" +
           "EUR" + hundredthsText(amount2cents(parameters.amount)) + "\n" + field(parameters.purpose) + "\n" +
           field(parameters.remittanceReference) + "\n" + field(parameters.remittanceText) + "\n" +
           field(parameters.information);
}

} // namespace BarcodesLib
